#pragma once

#include <engine/Renderer.h>

#include <optional>
#include <vector>

namespace engine {

// Window pixels, from the top-left, whole.
struct PixelArea {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelArea&) const = default;
};

// The picture last put on screen, and whether a frame's quads would show a child anything new
// against it: a quad that moved by at least half a window pixel, or changed its image, its part
// of the image, its opacity or its colour. Less than half a pixel of movement is no change, but
// it adds up: each frame is held against the picture presented, not the frame before, so a slow
// drift is drawn once it has gone half a pixel.
class PresentedPicture {
public:
    static constexpr float kVisibleShiftPixels = 0.5f;

    PresentedPicture() { quads_.reserve(RenderQueue::kQuadRoom); }

    // True until a picture is remembered, and whenever the viewport or the quads' count,
    // order, images or colours differ, or a corner lies half a pixel or more from where it was.
    bool changes(const RenderQueue& queue, const Viewport& viewport) const;
    // Where the window's pixels could differ once the frame is drawn (every quad not exactly as
    // presented, where it was and where it is, with room for filtering), when that is at most
    // half the window; nothing when the whole frame is best drawn again.
    std::optional<PixelArea> changedArea(const RenderQueue& queue, const Viewport& viewport) const;
    // Copied into kept room.
    void remember(const RenderQueue& queue, const Viewport& viewport);

private:
    std::vector<Quad> quads_;
    Viewport viewport_;
    bool remembered_ = false;
};

} // namespace engine
