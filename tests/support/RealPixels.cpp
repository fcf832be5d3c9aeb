#include "RealPixels.h"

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

std::optional<Pixel> pixelAt(const std::filesystem::path& png, int x, int y) {
    engine::sdl::SurfacePtr loaded(IMG_Load(png.c_str()));
    if (!loaded) return std::nullopt;
    engine::sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || x < 0 || y < 0 || x >= rgba->w || y >= rgba->h) return std::nullopt;
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    const Uint8* p = row + x * 4;
    return Pixel{p[0], p[1], p[2], p[3]};
}

std::optional<engine::Rect> opaqueShare(const std::filesystem::path& png) {
    // Below this the edge of a soft shadow: nothing a child sees as the button.
    constexpr Uint8 kFaint = 32;
    engine::sdl::SurfacePtr loaded(IMG_Load(png.c_str()));
    if (!loaded) return std::nullopt;
    engine::sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] <= kFaint) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    const auto w = static_cast<float>(rgba->w), h = static_cast<float>(rgba->h);
    return engine::Rect{static_cast<float>(left) / w, static_cast<float>(rgba->h - 1 - bottom) / h,
                        static_cast<float>(right + 1 - left) / w, static_cast<float>(bottom + 1 - top) / h};
}

} // namespace harness
