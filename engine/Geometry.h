/*
 * Defines the small value types for points, sizes, rectangles, colours and 2D transforms. They own
 * no resources and copy freely, and most of their operations are constexpr and inline; those
 * needing more work are only declared here. Rect is built from Vec2 and Size, and AffineTransform
 * maps both points and rectangles. Colours come as bytes or as floats, with a one-way conversion
 * from Color4B to Color4F.
 */
#pragma once

#include <cstdint>

namespace engine {

// A point or vector in points (design space unless said otherwise).
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // `s` is not checked; a zero divisor gives infinities or NaN under IEEE floats.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison of both floats. Use fuzzyEquals for computed positions, where rounding can
    // make equal-looking values differ.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const;
    float distance(Vec2 other) const;
    // Equal within `tolerance` on both axes.
    bool fuzzyEquals(Vec2 other, float tolerance) const;
};

using Point = Vec2;

// Lets the scalar stand on the left as well, so 2 * v equals v * 2.
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size&) const = default;
};

// Stored as the origin and the size; the middle and far edges are computed on each call, so they
// follow when either member changes. Rect(10, 20, 4, 6) has its middle at (12, 23) and its far
// corner at (14, 26). A negative size is kept as given and puts the max edge below the min edge.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr bool operator==(const Rect&) const = default;

    // Edges included.
    bool containsPoint(Vec2 point) const;
    // True when the rectangles overlap or touch.
    bool intersectsRect(const Rect& other) const;
    // The smallest rectangle holding both.
    Rect unionWithRect(const Rect& other) const;
};

// Opaque colour with one byte per channel; a default one is white.
struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}
    constexpr bool operator==(const Color3B&) const = default;

    // Declared here without a value because Color3B is still incomplete inside its own body; the
    // definitions follow the struct.
    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;
    static const Color3B GRAY;
};

// `inline` lets every source file that includes this header share one definition instead of
// clashing at link time.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Adds an alpha to an opaque colour and leaves the channels unscaled, so the result is not
    // premultiplied.
    constexpr Color4B(Color3B c, std::uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    constexpr bool operator==(const Color4B&) const = default;
};

// Float channels where 1 is full intensity. Nothing clamps them, so values outside 0 to 1 are
// stored as given.
struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Maps 0..255 to 0..1, so 255 becomes 1 and 51 becomes 0.2. It is explicit so that a byte
    // colour never turns into a float one unnoticed.
    constexpr explicit Color4F(Color4B c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    constexpr bool operator==(const Color4F&) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity, so a default-constructed transform leaves points where they
    // are.
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static AffineTransform translation(float x, float y);
    static AffineTransform scale(float sx, float sy);
    // Counter-clockwise by `radians`.
    static AffineTransform rotation(float radians);

    // Treats the argument as a position: the translation is added, so a pure direction would be
    // shifted too.
    Vec2 apply(Vec2 point) const;
    // The bounding box of the transformed rectangle.
    Rect apply(const Rect& rect) const;
    // this applied after `first`: result(p) == this->apply(first.apply(p)).
    AffineTransform after(const AffineTransform& first) const;
    // Undoes this transform; when the determinant a*d - b*c is zero the result is the identity.
    AffineTransform inverted() const;
};

}  // namespace engine
