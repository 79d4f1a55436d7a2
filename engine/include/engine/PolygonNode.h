// A node that draws filled shapes in its own space: polygons and rectangles.
//
// Shapes accumulate until clear(). Polygons are filled as a fan from their
// first point, which covers convex ones and any shape every point of which
// the first point sees (stars drawn from their centre, for example).
#pragma once

#include "engine/Node.h"
#include "engine/RenderDevice.h"

#include <vector>

namespace engine {

class PolygonNode : public Node {
public:
    static PolygonNode* create();

    /// Adds a polygon of `count` points (3 or more; fewer is ignored) in this node's space.
    void drawPolygon(const Vec2* points, size_t count, const Color4B& fillColor);
    /// Adds the rectangle between two opposite corners.
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color);
    /// Removes every shape.
    void clear();

    void draw(Renderer& renderer, const DrawState& own) override;

private:
    std::vector<Vertex> shapes;    // local positions and fill colours
    std::vector<int> indices;
    std::vector<Vertex> world;     // scratch: shapes placed and tinted for one draw
};

}  // namespace engine
