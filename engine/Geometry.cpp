/*
 * Implements the geometry that is not inline in the header: distances, rectangle tests and affine
 * transforms. The rectangle code works on the min and max edges, so it expects sizes that are not
 * negative.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const { return std::hypot(x, y); }

float Vec2::distance(Vec2 other) const { return (*this - other).length(); }

bool Vec2::fuzzyEquals(Vec2 other, float tolerance) const {
    return std::fabs(x - other.x) <= tolerance && std::fabs(y - other.y) <= tolerance;
}

bool Rect::containsPoint(Vec2 point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& other) const {
    // Two rectangles are apart only if a gap separates them on some axis; the strict `<` makes
    // shared edges count as touching.
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY() ||
             other.getMaxY() < getMinY());
}

// An empty rectangle still counts as a point at its origin: Rect() joined with (10, 10, 5, 5)
// gives (0, 0, 15, 15).
Rect Rect::unionWithRect(const Rect& other) const {
    float minX = std::min(getMinX(), other.getMinX());
    float minY = std::min(getMinY(), other.getMinY());
    float maxX = std::max(getMaxX(), other.getMaxX());
    float maxY = std::max(getMaxY(), other.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

AffineTransform AffineTransform::scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

AffineTransform AffineTransform::rotation(float radians) {
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {c, s, -s, c, 0, 0};
}

Vec2 AffineTransform::apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

Rect AffineTransform::apply(const Rect& rect) const {
    // Rotation or a negative scale can make any corner the extreme one, so all four are
    // transformed before taking the bounds.
    Vec2 corners[] = {apply(Vec2(rect.getMinX(), rect.getMinY())), apply(Vec2(rect.getMaxX(), rect.getMinY())),
                      apply(Vec2(rect.getMinX(), rect.getMaxY())), apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Order matters: translation(10, 0).after(scale(2, 2)) takes (1, 1) to (12, 2), while the reverse
// composition takes it to (22, 2).
AffineTransform AffineTransform::after(const AffineTransform& f) const {
    return {a * f.a + c * f.b,           b * f.a + d * f.b,           a * f.c + c * f.d,
            b * f.c + d * f.d,           a * f.tx + c * f.ty + tx,    b * f.tx + d * f.ty + ty};
}

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; the identity is returned instead, which
    // the caller cannot tell from a real result.
    if (det == 0) return {};
    float inv = 1 / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace engine
