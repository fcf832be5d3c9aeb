#pragma once

#include "Harness.h"

#include <filesystem>
#include <optional>

namespace harness {

// Real textures and a real renderer for a harness (SDL's dummy video driver, no display), so
// that screenshots hold the game's pixels.
PlatformAdjustment realPixels();

struct Pixel {
    int r, g, b, a;
    bool operator==(const Pixel&) const = default;
};
// The pixel of a PNG file at (x, y), counted from the top-left; nullopt when unreadable.
std::optional<Pixel> pixelAt(const std::filesystem::path& png, int x, int y);

} // namespace harness
