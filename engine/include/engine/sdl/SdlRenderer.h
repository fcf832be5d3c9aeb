#pragma once

#include <engine/PresentedPicture.h>
#include <engine/Renderer.h>
#include <engine/sdl/SdlHandles.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::sdl {

// Draws every quad as two triangles at the window's real pixel size, through the quads' own
// corners (so rotation inside a non-uniformly scaled parent shears correctly), with opacity
// in the vertex alpha and untextured quads as solid colour. A run of quads that share a
// texture is one call, on every renderer (the software one copies an upright rectangle
// itself). Uses SdlVideo::renderer().
class SdlRenderer : public Renderer {
public:
    enum class Presenting {
        // A window nobody sees (a headless run): render() does nothing, only screenshots draw.
        Never,
        EveryFrame,
        // A frame that would show nothing new against the picture last presented
        // (PresentedPicture) is not drawn, so an idle screen costs next to nothing; a frame in
        // which a few quads changed draws only the rectangle they cover, over the picture kept
        // from the last frame (the software renderer's window keeps it; on the others it is a
        // texture of ours, copied onto the window). The whole picture is still drawn every
        // `kRedrawFrames` frames, in case the window or the texture lost it.
        WhenChanged,
    };
    static constexpr int kRedrawFrames = 30;

    explicit SdlRenderer(SDL_Renderer* renderer, Presenting presenting = Presenting::EveryFrame);

    // Clears to black, draws and presents.
    void render(const RenderQueue& queue, const Viewport& viewport) override;
    // Draws onto transparency in a target texture and saves it with straight alpha.
    bool savePng(const RenderQueue& queue, const Viewport& viewport, const std::filesystem::path& file) override;

    // The SDL draw calls (triangle batches) the last frame or screenshot made.
    int drawCalls() const { return drawCalls_; }
    // Frames presented so far.
    std::uint64_t presentedFrames() const { return presentedFrames_; }

private:
    // Draws the quads, only inside `within` when given.
    void draw(const RenderQueue& queue, const Viewport& viewport, const std::optional<SDL_Rect>& within);
    void flush(SDL_Texture* texture);
    // The texture the picture is kept in between frames of small changes, at the window's
    // size; null when none can be made (the picture then goes straight to the window, whole).
    SDL_Texture* keptPicture(const Viewport& viewport);

    SDL_Renderer* renderer_;
    Presenting presenting_;
    PresentedPicture presented_;
    TexturePtr kept_;
    bool keptHoldsPicture_ = false;
    int framesSinceWhole_ = 0;
    // The software renderer: the window keeps its pixels between frames (it draws into the
    // window's surface), and it copies what it takes for an upright rectangle.
    bool software_ = false;
    int drawCalls_ = 0;
    std::uint64_t presentedFrames_ = 0;
    // Kept between frames so that drawing allocates nothing once warmed up.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine::sdl
