#pragma once

#include <algorithm>
#include <cstdint>

namespace assetgen {

struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static constexpr Colour hex(std::uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }

    // Mixes towards black; used for outlines and shade so every object keeps its own hue.
    Colour darker(double amount) const {
        return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
    }
    Colour lighter(double amount) const {
        return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
    }
    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    Colour mix(const Colour& other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
};

}  // namespace assetgen
