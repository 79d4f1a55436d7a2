/*
 * Holds the plane geometry that nodes and drawing share: rectangles, 2D affine transforms and
 * colour constants. A transform maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty), and products and
 * inverses follow from that layout.
 */
#include "engine/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::GRAY{166, 166, 166};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::TRANSPARENT{0, 0, 0, 0};

float Vec2::length() const { return std::sqrt(x * x + y * y); }

bool Rect::containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

// Rectangles that only touch still intersect: x ranges 0..10 and 10..20 give true.
bool Rect::intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
}

Rect Rect::unionWithRect(const Rect& r) const {
    // A rectangle is ignored only when neither side has a length; one with zero width but a real
    // height still extends the union.
    if (size.width <= 0 && size.height <= 0) return r;
    if (r.size.width <= 0 && r.size.height <= 0) return *this;
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Disjoint rectangles give a zero size, never a negative one: x ranges 0..10 and 20..30 start at
// 20 with width max(0, 10 - 20) = 0.
Rect Rect::intersection(const Rect& r) const {
    const float minX = std::max(getMinX(), r.getMinX()), maxX = std::min(getMaxX(), r.getMaxX());
    const float minY = std::max(getMinY(), r.getMinY()), maxY = std::min(getMaxY(), r.getMaxY());
    return Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
}

AffineTransform AffineTransform::translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

AffineTransform AffineTransform::scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

// For 90 degrees, c is 0 and s is -1, so the point (1, 0) goes to (0, -1), a quarter turn
// clockwise with y up.
AffineTransform AffineTransform::rotationClockwise(float degrees) {
    // Clockwise in a y-up space is a negative mathematical angle.
    float r = -degrees * 3.14159265358979323846f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};
}

// The right-hand transform acts first: translation(10, 0) * scaling(2, 2) sends (1, 0) to (12, 0),
// while the swapped product sends it to (22, 0).
AffineTransform AffineTransform::operator*(const AffineTransform& o) const {
    return {a * o.a + c * o.b,       b * o.a + d * o.b,       a * o.c + c * o.d,
            b * o.c + d * o.d,       a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    // A transform that flattens the plane, such as a scale of 0, has no inverse; a
    // default-constructed transform is returned instead of dividing by zero.
    if (det == 0) return {};
    float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Vec2 AffineTransform::apply(const Vec2& p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

// Gives the upright box around the four moved corners, so a turned rectangle gets a larger box
// than its own area.
Rect AffineTransform::apply(const Rect& r) const {
    Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                       apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

float clampf(float value, float lo, float hi) { return std::min(std::max(value, lo), hi); }

}  // namespace engine
