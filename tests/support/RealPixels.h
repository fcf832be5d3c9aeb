#pragma once

#include "Harness.h"

#include <engine/Rect.h>

#include <filesystem>
#include <optional>
#include <string>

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
// The smallest rectangle holding every pixel of an image more than faintly opaque, as shares
// of its width and height counted from the bottom-left (as node content is); nullopt when
// unreadable or wholly transparent. The image is found as the game finds it in the assets
// folder: its rectangle on an atlas page, else its own file.
std::optional<engine::Rect> opaqueShare(const std::filesystem::path& assets, const std::string& image);

} // namespace harness
