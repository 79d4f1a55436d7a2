/*
 * Collects filled polygons in local coordinates into one vertex list and one index list, then
 * draws them all as a single untextured triangle batch. Shapes accumulate until clear() empties
 * both lists, and each draw rebuilds the transformed, tinted copy.
 */
#include "engine/PolygonNode.h"

#include "engine/Renderer.h"

namespace engine {

PolygonNode* PolygonNode::create() { return createAutoreleased<PolygonNode>(); }

void PolygonNode::drawPolygon(const Vec2* points, size_t count, const Color4B& fillColor) {
    if (!points || count < 3) return;
    int first = int(shapes.size());
    for (size_t i = 0; i < count; ++i) shapes.push_back({points[i], fillColor, Vec2()});
    // A fan around the polygon's first point, which suits convex outlines. Offsetting by first
    // keeps earlier shapes intact: four points added after eight give 8,9,10 and 8,10,11.
    for (int i = 1; i + 1 < int(count); ++i) indices.insert(indices.end(), {first, first + i, first + i + 1});
}

void PolygonNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color) {
    const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawPolygon(corners, 4, color);
}

void PolygonNode::clear() {
    shapes.clear();
    indices.clear();
}

void PolygonNode::draw(Renderer& renderer, const DrawState& own) {
    if (shapes.empty()) return;
    world.resize(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        const Color4B& c = shapes[i].color;
        world[i].position = own.transform.apply(shapes[i].position);
        // Channels multiply as fractions of 255, rounded down: 200 tinted by 128 gives 100.
        world[i].color = Color4B(uint8_t(c.r * own.color.r / 255), uint8_t(c.g * own.color.g / 255),
                                 uint8_t(c.b * own.color.b / 255), uint8_t(c.a * own.opacity / 255));
    }
    renderer.drawTriangles(nullptr, world, indices);
}

}  // namespace engine
