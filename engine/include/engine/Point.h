/*
 * Float pair with componentwise arithmetic that returns new values and leaves its operands
 * unchanged.
 */
#pragma once

#include <cmath>

namespace engine {

// A position or offset in points; y grows upwards.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
    // Compares floats exactly, with no tolerance, so a point holding NaN is unequal even to
    // itself.
    constexpr bool operator==(const Point&) const = default;

    float distanceTo(Point o) const { return std::hypot(x - o.x, y - o.y); }
};

} // namespace engine
