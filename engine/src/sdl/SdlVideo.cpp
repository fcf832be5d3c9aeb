/*
 * Opens an SDL window with its renderer and answers questions about it in two units, window units
 * and drawable pixels. open() tries one video driver after another, and create() builds the
 * subsystem, the window and the renderer in that order, each step needing the one before. The
 * queries ask SDL afresh at every call and keep no copy, so a resize shows in the next answer.
 * They need the window and renderer that a successful open() leaves behind.
 */
#include <engine/sdl/SdlVideo.h>

#include "LeakCheckPause.h"

#include <engine/Log.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine::sdl {

std::unique_ptr<SdlVideo> SdlVideo::open(const VideoOptions& options) {
    // Offscreen OpenGL is about ten times faster than the software renderer and filters
    // rotated quads; the dummy driver needs nothing but SDL.
    std::vector<const char*> drivers{nullptr};
    // A driver named in the environment stays in charge even headless: the list keeps its single
    // null entry, SDL's own choice. The override priority below would otherwise beat the variable.
    if (options.headless && !std::getenv("SDL_VIDEODRIVER")) drivers = {"offscreen", "dummy"};
    std::string errors;
    for (const char* driver : drivers) {
        if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        std::unique_ptr<SdlVideo> video(new SdlVideo);
        if (video->create(options)) return video;
        // Read before the failed video is torn down at the end of this pass, while SDL's message
        // is still about this driver.
        errors += std::string(errors.empty() ? "" : "; ") + (driver ? driver : "default") + ": " + SDL_GetError();
    }
    log("video: no window could be opened (%s)", errors.c_str());
    return nullptr;
}

bool SdlVideo::create(const VideoOptions& options) {
    const LeakCheckPause startUp;
    video_ = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
    if (!video_->isOpen()) return false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) return false;
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                               (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // The software renderer draws where no other works: presenting its pixels through an OpenGL
    // texture (SDL's default on X11 when GL loads, llvmpipe then) costs more than drawing them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, accelerated));
    // The fallback asks for no vsync, so presenting through it does not hold the loop to the
    // display.
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) return false;
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    // A high-DPI screen counts the window in units larger than pixels: ask for the pixels.
    if (!options.sizeInPixels) return true;
    // Asked for 640x960 with a drawable of 1280x1920 behind a 640x960 window, this shrinks the
    // window to 320x480 units, which then cover 640x960 pixels.
    const Size drawable = drawableSize();
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_.get(), &windowW, &windowH);
    const auto w = static_cast<float>(windowW), h = static_cast<float>(windowH);
    if (drawable.width > 0 && drawable.height > 0 && (drawable.width != w || drawable.height != h))
        SDL_SetWindowSize(window_.get(), static_cast<int>(std::lround(static_cast<float>(options.width) * w / drawable.width)),
                          static_cast<int>(std::lround(static_cast<float>(options.height) * h / drawable.height)));
    return true;
}

Size SdlVideo::drawableSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float SdlVideo::pixelsPerWindowUnit() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    const Size drawable = drawableSize();
    // The width alone gives the ratio; a zero size gives 1, so the result is never zero.
    return w > 0 && drawable.width > 0 ? drawable.width / static_cast<float>(w) : 1.0f;
}

Point SdlVideo::windowToDrawable(Point windowPoint) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    const Size drawable = drawableSize();
    if (w <= 0 || h <= 0) return windowPoint;
    return {windowPoint.x * drawable.width / static_cast<float>(w), windowPoint.y * drawable.height / static_cast<float>(h)};
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the mode set by toggleFullscreen() counts
// too and a second toggle leaves it.
bool SdlVideo::isFullscreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlVideo::toggleFullscreen() {
    if (SDL_SetWindowFullscreen(window_.get(), isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log("video: fullscreen could not be toggled (%s)", SDL_GetError());
}

int SdlVideo::refreshRate() const {
    constexpr int kUsualRate = 60;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    // SDL gives a rate of 0 when it does not know it; that and both failures become 60, so the
    // result is always positive.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return kUsualRate;
    return mode.refresh_rate;
}

std::string SdlVideo::driverName() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

} // namespace engine::sdl
