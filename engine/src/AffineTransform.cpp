/*
 * Builds, combines and inverts 2D affine maps in which x' = a*x + c*y + tx and y' = b*x + d*y +
 * ty, and finds the upright box around a transformed rectangle.
 */
#include <engine/AffineTransform.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const auto cs = static_cast<float>(std::cos(radians));
    const auto sn = static_cast<float>(std::sin(radians));
    // With y pointing up, 90 degrees gives a = 0, b = -1, c = 1, d = 0, which takes (1, 0) to (0,
    // -1).
    return {cs, -sn, sn, cs, 0, 0};
}

Rect AffineTransform::apply(const Rect& r) const {
    const Point corners[] = {apply(Point{r.minX(), r.minY()}), apply(Point{r.maxX(), r.minY()}),
                             apply(Point{r.minX(), r.maxY()}), apply(Point{r.maxX(), r.maxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The right-hand operand acts first, so its offset passes through this matrix before tx and ty are
// added; swapping the operands changes the result.
AffineTransform AffineTransform::operator*(const AffineTransform& o) const {
    return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
            b * o.c + d * o.d,         a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

AffineTransform AffineTransform::inverted() const {
    const float det = a * d - b * c;
    // A map that flattens the plane has no inverse; the all-zero result avoids dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

} // namespace engine
