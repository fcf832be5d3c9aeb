#pragma once

#include <engine/Point.h>
#include <engine/Rect.h>

namespace engine {

// 2x3 affine matrix mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise rotation in degrees, the way nodes rotate on screen.
    static AffineTransform rotationClockwise(float degrees);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Bounds of the transformed rectangle, axis-aligned.
    Rect apply(const Rect& r) const;

    // this after other: (this * other)(p) == this(other(p)).
    AffineTransform operator*(const AffineTransform& other) const;
    AffineTransform inverted() const;
};

} // namespace engine
