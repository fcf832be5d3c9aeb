#pragma once

#include <engine/Renderer.h>
#include <engine/sdl/SdlHandles.h>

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
    // A window nobody sees (a headless run) need not be drawn every frame: with `presentsFrames`
    // off, render() does nothing and only screenshots draw.
    explicit SdlRenderer(SDL_Renderer* renderer, bool presentsFrames = true);

    // Clears to black, draws and presents.
    void render(const RenderQueue& queue, const Viewport& viewport) override;
    // Draws onto transparency in a target texture and saves it with straight alpha.
    bool savePng(const RenderQueue& queue, const Viewport& viewport, const std::filesystem::path& file) override;

    // The SDL draw calls (triangle batches and copies) the last frame or screenshot made.
    int drawCalls() const { return drawCalls_; }

private:
    void draw(const RenderQueue& queue, const Viewport& viewport);
    void flush(SDL_Texture* texture);
    // True when the quad (corners already in window pixels) went out as a copy.
    bool copyRectangle(SDL_Texture* texture, const Quad& quad, const SDL_FPoint (&pixels)[4]);

    SDL_Renderer* renderer_;
    bool presentsFrames_;
    bool copiesRectangles_ = false;
    int drawCalls_ = 0;
    // Kept between frames so that drawing allocates nothing once warmed up.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine::sdl
