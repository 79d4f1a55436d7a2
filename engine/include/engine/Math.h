// Plain value types of the 2D layer: points, sizes, rectangles, colours and
// affine transforms. Design space is y-up with the origin at the bottom left.
#pragma once

#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const;
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidY() const { return origin.y + size.height / 2; }
    /// Edges count as inside.
    bool containsPoint(const Vec2& p) const;
    bool intersectsRect(const Rect& r) const;
    /// Smallest rectangle holding both; an empty rectangle counts as nothing.
    Rect unionWithRect(const Rect& r) const;
    /// The part both share; of zero width or height where they do not meet.
    Rect intersection(const Rect& r) const;
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }

    static const Color3B WHITE, BLACK, GRAY, RED, GREEN, BLUE, YELLOW;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    static const Color4B WHITE, BLACK, TRANSPARENT;
};

/// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);
    /// Clockwise rotation by degrees (the scene graph's convention).
    static AffineTransform rotationClockwise(float degrees);

    /// this * o: applies o first, then this.
    AffineTransform operator*(const AffineTransform& o) const;
    AffineTransform inverse() const;
    Vec2 apply(const Vec2& p) const;
    /// Axis-aligned bounds of the transformed rectangle.
    Rect apply(const Rect& r) const;
};

float clampf(float value, float lo, float hi);

}  // namespace engine
