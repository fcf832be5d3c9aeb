/*
 * Stores one corner and a size and works out edges and centres on each call, so changing the
 * origin moves the whole rectangle. Sizes are not checked: with a negative width maxX() falls
 * below minX() and containsPoint() accepts nothing.
 */
#pragma once

#include <engine/Point.h>
#include <engine/Size.h>

namespace engine {

// Axis-aligned rectangle: origin is the lower-left corner.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float midY() const { return origin.y + size.height / 2; }

    // Points on an edge count as inside, so two adjoining rectangles both contain their shared
    // edge.
    constexpr bool containsPoint(Point p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Touching is enough: x spans 0..10 and 10..20 meet, since 10 < 10 is false.
    constexpr bool intersectsRect(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
