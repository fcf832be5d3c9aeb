#pragma once

#include <engine/Point.h>
#include <engine/RenderQueue.h>
#include <engine/Size.h>

#include <filesystem>

namespace engine {

// How world points land on the window's pixels.
struct Viewport {
    Size framePixels;      // the window's drawable size
    float pixelsPerPoint = 1;
    Point originPixels;    // where world (0, 0) lies, from the window's bottom-left
    bool operator==(const Viewport&) const = default;
};

// Puts a frame's quads on screen.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(const RenderQueue& queue, const Viewport& viewport) = 0;
    // Draws the quads off screen into a PNG with straight (not premultiplied) alpha.
    virtual bool savePng(const RenderQueue& queue, const Viewport& viewport, const std::filesystem::path& file) = 0;
};

} // namespace engine
