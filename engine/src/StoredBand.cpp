#include "StoredBand.h"

#include "engine/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace stored_band {

namespace {

uint8_t mix(uint8_t a, uint8_t b, float t) { return uint8_t(std::lround(float(a) + (float(b) - float(a)) * t)); }

Vertex between(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t,
            Color4B(mix(a.color.r, b.color.r, t), mix(a.color.g, b.color.g, t), mix(a.color.b, b.color.b, t),
                    mix(a.color.a, b.color.a, t)),
            a.uv + (b.uv - a.uv) * t};
}

/// Keeps the part of the polygon where sign * (uv[axis] - limit) >= 0 (one side of the band).
void clip(std::vector<Vertex>& polygon, std::vector<Vertex>& scratch, int axis, float limit, float sign) {
    scratch.clear();
    auto distance = [&](const Vertex& v) { return sign * ((axis == 0 ? v.uv.x : v.uv.y) - limit); };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float d0 = distance(from), d1 = distance(to);
        if (d0 >= 0) scratch.push_back(from);
        if ((d0 >= 0) != (d1 >= 0)) scratch.push_back(between(from, to, d0 / (d0 - d1)));
    }
    polygon.swap(scratch);
}

}  // namespace

bool isCut(const Texture& texture) {
    return !(texture.getStoredRect() == Rect(0, 0, float(texture.getPixelsWide()), float(texture.getPixelsHigh())));
}

bool cutQuad(const Texture& texture, Rect& source, Vec2& origin, Size& size, bool flipX, bool flipY) {
    const Rect& band = texture.getStoredRect();
    const float x0 = std::max(source.getMinX(), band.getMinX()), x1 = std::min(source.getMaxX(), band.getMaxX());
    const float y0 = std::max(source.getMinY(), band.getMinY()), y1 = std::min(source.getMaxY(), band.getMaxY());
    if (x1 <= x0 || y1 <= y0) return false;
    // Pixels of the source cut off at each side; the picture's top is the rectangle's top (y up).
    // Scaled as (size * pixels) / source so that whole numbers stay whole.
    float left = x0 - source.getMinX(), right = source.getMaxX() - x1;
    float top = y0 - source.getMinY(), bottom = source.getMaxY() - y1;
    if (flipX) std::swap(left, right);
    if (flipY) std::swap(top, bottom);
    const float w = source.size.width, h = source.size.height;
    origin = Vec2(size.width * left / w, size.height * bottom / h);
    size = Size(size.width * (w - left - right) / w, size.height * (h - top - bottom) / h);
    source = Rect(x0 - band.getMinX(), y0 - band.getMinY(), x1 - x0, y1 - y0);
    return true;
}

void cutTriangles(const Texture& texture, const Vertex* vertices, size_t vertexCount, const int* indices,
                  size_t indexCount, std::vector<Vertex>& out) {
    const Rect& band = texture.getStoredRect();
    const float w = float(texture.getPixelsWide()), h = float(texture.getPixelsHigh());
    const float u0 = band.getMinX() / w, u1 = band.getMaxX() / w, v0 = band.getMinY() / h, v1 = band.getMaxY() / h;
    std::vector<Vertex> polygon, scratch;
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        polygon.clear();
        for (size_t k = 0; k < 3; ++k) {
            const int index = indices[i + k];
            if (index >= 0 && size_t(index) < vertexCount) polygon.push_back(vertices[index]);
        }
        if (polygon.size() < 3) continue;
        clip(polygon, scratch, 0, u0, 1);
        clip(polygon, scratch, 0, u1, -1);
        clip(polygon, scratch, 1, v0, 1);
        clip(polygon, scratch, 1, v1, -1);
        for (Vertex& v : polygon) v.uv = Vec2((v.uv.x - u0) / (u1 - u0), (v.uv.y - v0) / (v1 - v0));
        for (size_t k = 1; k + 1 < polygon.size(); ++k) out.insert(out.end(), {polygon[0], polygon[k], polygon[k + 1]});
    }
}

}  // namespace stored_band
}  // namespace engine
