#include <engine/sdl/SdlRenderer.h>

#include <engine/sdl/SdlTexture.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// The blend leaves premultiplied colour in a transparent target; PNG wants it straight.
void unpremultiply(SDL_Surface& image) {
    for (int y = 0; y < image.h; ++y) {
        Uint8* pixel = static_cast<Uint8*>(image.pixels) + y * image.pitch;
        for (int x = 0; x < image.w; ++x, pixel += 4) {
            const unsigned alpha = pixel[3];
            if (alpha == 0 || alpha == 255) continue;
            for (int c = 0; c < 3; ++c) pixel[c] = static_cast<Uint8>(std::min(255u, (pixel[c] * 255u + alpha / 2) / alpha));
        }
    }
}

} // namespace

void SdlRenderer::render(const RenderQueue& queue, const Viewport& viewport) {
    if (!presentsFrames_) return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    draw(queue, viewport);
    SDL_RenderPresent(renderer_);
}

bool SdlRenderer::savePng(const RenderQueue& queue, const Viewport& viewport, const std::filesystem::path& file) {
    const int w = static_cast<int>(std::lround(viewport.framePixels.width));
    const int h = static_cast<int>(std::lround(viewport.framePixels.height));
    TexturePtr target(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!target || !image || SDL_SetRenderTarget(renderer_, target.get()) != 0) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    draw(queue, viewport);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image->pixels, image->pitch) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!read) return false;
    unpremultiply(*image);
    return IMG_SavePNG(image.get(), file.c_str()) == 0;
}

void SdlRenderer::draw(const RenderQueue& queue, const Viewport& viewport) {
    const float height = viewport.framePixels.height;
    auto toPixels = [&](Point p) {
        return SDL_FPoint{viewport.originPixels.x + p.x * viewport.pixelsPerPoint,
                          height - (viewport.originPixels.y + p.y * viewport.pixelsPerPoint)};
    };
    vertices_.clear();
    indices_.clear();
    SDL_Texture* batch = nullptr;
    const Texture* lastTexture = nullptr;
    SDL_Texture* lastHandle = nullptr;
    for (const Quad& quad : queue.quads()) {
        if (quad.texture != lastTexture) {
            lastTexture = quad.texture;
            const auto* ours = dynamic_cast<const SdlTexture*>(quad.texture);
            lastHandle = ours ? ours->handle() : nullptr;
        }
        // A texture without pixels here (made by another platform) draws nothing.
        if (quad.texture && !lastHandle) continue;
        if (lastHandle != batch && !vertices_.empty()) flush(batch);
        batch = lastHandle;
        const int first = static_cast<int>(vertices_.size());
        const SDL_Color color{quad.color.r, quad.color.g, quad.color.b, quad.color.a};
        for (const Vertex& corner : quad.corners) vertices_.push_back({toPixels(corner.position), color, {corner.u, corner.v}});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
    }
    if (!vertices_.empty()) flush(batch);
}

void SdlRenderer::flush(SDL_Texture* texture) {
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

} // namespace engine::sdl
