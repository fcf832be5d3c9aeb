/*
 * Gives a headless harness SDL-backed textures and drawing, and reads PNG files back for checks on
 * their pixels. The SDL video is opened at first use and shared by every adjustment, while each
 * platform gets its own loader and renderer around it. Both readers convert what the file holds to
 * RGBA bytes, so that channel offsets are fixed, and they answer nullopt when they cannot read it.
 */
#include "RealPixels.h"

#include <engine/AssetCatalog.h>
#include <engine/sdl/SdlHandles.h>
#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlTextureLoader.h>
#include <engine/sdl/SdlVideo.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

namespace harness {

namespace {
// One window for the whole test process: engines come and go, SDL stays.
engine::sdl::SdlVideo& video() {
    static std::unique_ptr<engine::sdl::SdlVideo> opened = [] {
        // The final 0 means no overwrite: a driver already chosen in the environment stays in
        // force.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        return engine::sdl::SdlVideo::open({.headless = true, .vsync = false});
    }();
    return *opened;
}
} // namespace

PlatformAdjustment realPixels() {
    return [](engine::Platform& platform) {
        SDL_Renderer* renderer = video().renderer();
        platform.textures = std::make_unique<engine::sdl::SdlTextureLoader>(renderer, platform.assets);
        platform.renderer = std::make_unique<engine::sdl::SdlRenderer>(renderer);
    };
}

// Decodes the whole file on each call, so checking many pixels of a large image this way is slow.
std::optional<Pixel> pixelAt(const std::filesystem::path& png, int x, int y) {
    engine::sdl::SurfacePtr loaded(IMG_Load(png.c_str()));
    if (!loaded) return std::nullopt;
    engine::sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || x < 0 || y < 0 || x >= rgba->w || y >= rgba->h) return std::nullopt;
    // Rows lie pitch bytes apart, which may be more than width * 4 because of padding.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    const Uint8* p = row + x * 4;
    return Pixel{p[0], p[1], p[2], p[3]};
}

std::optional<engine::Rect> opaqueShare(const std::filesystem::path& assets, const std::string& image) {
    // Below this the edge of a soft shadow: nothing a child sees as the button.
    constexpr Uint8 kFaint = 32;
    const engine::AssetCatalog catalog(assets);
    const engine::AtlasRegion* region = catalog.region(image);
    const auto file = catalog.resolve(region ? region->page : image);
    if (!file) return std::nullopt;
    engine::sdl::SurfacePtr loaded(IMG_Load(file->c_str()));
    if (!loaded) return std::nullopt;
    engine::sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    const int x0 = region ? region->x : 0, y0 = region ? region->y : 0;
    const int w = region ? region->width : rgba->w, h = region ? region->height : rgba->h;
    // A region reaching outside its page would make the loop read beyond the pixel buffer, and an
    // empty one would divide by zero at the end.
    if (x0 < 0 || y0 < 0 || w <= 0 || h <= 0 || x0 + w > rgba->w || y0 + h > rgba->h) return std::nullopt;
    // The edges start inside out, so the first counted pixel sets all four; right stays -1 if none
    // counts.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + (y0 + y) * rgba->pitch + x0 * 4;
        for (int x = 0; x < w; ++x) {
            // Byte 3 is alpha, and a value of exactly 32 still counts as faint.
            if (row[x * 4 + 3] <= kFaint) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Edges are inclusive pixel indices, hence the + 1 in the sizes, and y is flipped to count
    // from the bottom. In a 10 x 10 image with columns 2 to 7 and rows 1 to 4 filled, this gives x
    // 0.2, y 0.5, width 0.6 and height 0.4.
    return engine::Rect{static_cast<float>(left) / fw, static_cast<float>(h - 1 - bottom) / fh,
                        static_cast<float>(right + 1 - left) / fw, static_cast<float>(bottom + 1 - top) / fh};
}

} // namespace harness
