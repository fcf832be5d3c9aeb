#pragma once

#include <engine/Renderer.h>
#include <engine/sdl/SdlHandles.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::sdl {

// Draws every quad as two triangles at the window's real pixel size, through the quads' own
// corners (so rotation inside a non-uniformly scaled parent shears correctly), with opacity
// in the vertex alpha and untextured quads as solid colour. A run of quads that share a
// texture is one call. On the software renderer, where triangles are slow, a textured quad
// that is a rectangle (turned or not, not sheared) is a rotated copy instead, which lands on
// the same pixels. Uses SdlVideo::renderer().
class SdlRenderer : public Renderer {
public:
    enum class Presenting {
        // A window nobody sees (a headless run): render() does nothing, only screenshots draw.
        Never,
        EveryFrame,
        // A frame whose quads and viewport are those last presented is not drawn again, so an
        // idle screen costs next to nothing; on the software renderer a frame in which a few
        // quads changed draws only the rectangle they cover. The whole picture is still drawn
        // every `kRedrawFrames` frames, in case the window lost it.
        WhenChanged,
    };
    static constexpr int kRedrawFrames = 30;

    explicit SdlRenderer(SDL_Renderer* renderer, Presenting presenting = Presenting::EveryFrame);

    // Clears to black, draws and presents.
    void render(const RenderQueue& queue, const Viewport& viewport) override;
    // Draws onto transparency in a target texture and saves it with straight alpha.
    bool savePng(const RenderQueue& queue, const Viewport& viewport, const std::filesystem::path& file) override;

    // The SDL draw calls (triangle batches and copies) the last frame or screenshot made.
    int drawCalls() const { return drawCalls_; }
    // Frames presented so far.
    std::uint64_t presentedFrames() const { return presentedFrames_; }

private:
    void draw(const RenderQueue& queue, const Viewport& viewport);
    void flush(SDL_Texture* texture);
    // True when the quad (corners already in window pixels) went out as a copy.
    bool copyRectangle(SDL_Texture* texture, const Quad& quad, const SDL_FPoint (&pixels)[4]);

    bool showsAlready(const RenderQueue& queue, const Viewport& viewport) const;
    // The window pixels that differ from the frame presented last, when they are few enough to
    // draw alone; nothing when the whole frame is to be drawn.
    std::optional<SDL_Rect> changedArea(const RenderQueue& queue, const Viewport& viewport) const;

    SDL_Renderer* renderer_;
    Presenting presenting_;
    std::vector<Quad> presented_;
    Viewport presentedViewport_;
    int framesSincePresented_ = 0;
    bool copiesRectangles_ = false;
    int drawCalls_ = 0;
    std::uint64_t presentedFrames_ = 0;
    // Kept between frames so that drawing allocates nothing once warmed up.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine::sdl
