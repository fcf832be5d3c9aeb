#pragma once

#include <engine/Point.h>
#include <engine/Size.h>
#include <engine/sdl/SdlHandles.h>
#include <engine/sdl/SdlSubsystem.h>

#include <memory>
#include <string>

namespace engine::sdl {

struct VideoOptions {
    int width = 640; // the window's starting size in real pixels, high-DPI screens included
    int height = 960;
    std::string title;
    // No display: OpenGL on the offscreen driver, else the dummy driver with the software
    // renderer. SDL_VIDEODRIVER, when set, still has the last word.
    bool headless = false;
    bool vsync = true;
    // False where the size is in window units and something else (a page's style sheet) sets
    // the density: the window is then left the size it is given.
    bool sizeInPixels = true;
};

// The window and its renderer. Everything drawn with the renderer (textures, the engine that
// holds them) must be gone before this is.
class SdlVideo {
public:
    // nullptr, with a log line, when no window can be opened.
    static std::unique_ptr<SdlVideo> open(const VideoOptions& options = {});
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    // The size the renderer draws at, in real pixels.
    Size drawableSize() const;
    // Drawable pixels per window unit: the screen's density (a browser's device pixel ratio).
    float pixelsPerWindowUnit() const;
    // From window units (what mouse events report) to drawable pixels.
    Point windowToDrawable(Point windowPoint) const;
    void toggleFullscreen();
    bool isFullscreen() const;
    // Frames a second of the display the window is on; 60 where the display does not say.
    int refreshRate() const;
    // The video driver in use, for example "x11", "offscreen" or "dummy".
    std::string driverName() const;

private:
    SdlVideo() = default;
    bool create(const VideoOptions& options);

    std::unique_ptr<SdlSubsystem> video_;
    WindowPtr window_;
    RendererPtr renderer_;
};

} // namespace engine::sdl
