#include <engine/sdl/SdlRenderer.h>

#include <engine/sdl/SdlTexture.h>

#include <SDL_image.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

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

// Writes the PNG beside the file and renames it over the file only once it is all written, so
// a full disk or a kill leaves the old picture whole. The temporary is made afresh (a link or
// anything else of that name is never written through) and for the user alone.
bool savePngReplacing(SDL_Surface& image, const std::filesystem::path& file) {
    const std::string temporary = file.string() + ".tmp";
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temporary.c_str(), kFlags, 0600);
    struct stat status {};
    // A plain file there is a save of ours cut short.
    if (fd < 0 && errno == EEXIST && ::lstat(temporary.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        ::unlink(temporary.c_str()) == 0)
        fd = ::open(temporary.c_str(), kFlags, 0600);
    if (fd < 0) return false;
    FILE* out = ::fdopen(fd, "wb");
    if (!out) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    SDL_RWops* stream = SDL_RWFromFP(out, SDL_TRUE);
    if (!stream) std::fclose(out);
    const bool saved = stream && IMG_SavePNG_RW(&image, stream, 0) == 0 && std::fflush(out) == 0;
    // Closing reports what the last buffered write met.
    const bool closed = stream && SDL_RWclose(stream) == 0;
    if (saved && closed && ::rename(temporary.c_str(), file.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

// Corners that differ by less than this (in pixels) are taken as equal.
constexpr float kRectangleSlack = 0.01f;

float length(SDL_FPoint v) { return std::sqrt(v.x * v.x + v.y * v.y); }

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Presenting presenting) : renderer_(renderer), presenting_(presenting) {
    SDL_RendererInfo info{};
    copiesRectangles_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderer::render(const RenderQueue& queue, const Viewport& viewport) {
    if (presenting_ == Presenting::Never) return;
    std::optional<SDL_Rect> changed;
    if (presenting_ == Presenting::WhenChanged) {
        const bool due = ++framesSincePresented_ >= kRedrawFrames;
        if (!due && showsAlready(queue, viewport)) return;
        // The software renderer draws straight into the window's pixels, which keep the last
        // frame: only what changed is drawn again.
        if (!due && copiesRectangles_) changed = changedArea(queue, viewport);
        if (!changed) framesSincePresented_ = 0;
        // Copied into kept room: no allocation once it has grown to the busiest frame.
        presented_.assign(queue.quads().begin(), queue.quads().end());
        presentedViewport_ = viewport;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (changed) {
        SDL_RenderSetClipRect(renderer_, &*changed);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &*changed);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    } else {
        SDL_RenderClear(renderer_);
    }
    draw(queue, viewport);
    if (changed) SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
    ++presentedFrames_;
}

bool SdlRenderer::showsAlready(const RenderQueue& queue, const Viewport& viewport) const {
    return presentedFrames_ > 0 && presentedViewport_ == viewport &&
           std::equal(presented_.begin(), presented_.end(), queue.quads().begin(), queue.quads().end());
}

std::optional<SDL_Rect> SdlRenderer::changedArea(const RenderQueue& queue, const Viewport& viewport) const {
    const auto& quads = queue.quads();
    if (presentedFrames_ == 0 || !(presentedViewport_ == viewport) || quads.size() != presented_.size()) return std::nullopt;
    float left = viewport.framePixels.width, top = viewport.framePixels.height, right = 0, bottom = 0;
    auto cover = [&](const Quad& quad) {
        for (const Vertex& corner : quad.corners) {
            const float x = viewport.originPixels.x + corner.position.x * viewport.pixelsPerPoint;
            const float y = viewport.framePixels.height - (viewport.originPixels.y + corner.position.y * viewport.pixelsPerPoint);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    };
    for (std::size_t i = 0; i < quads.size(); ++i)
        if (!(quads[i] == presented_[i])) {
            cover(quads[i]);
            cover(presented_[i]);
        }
    // Filtering and rounding reach a pixel or two past a quad's corners.
    constexpr float kMargin = 3;
    const SDL_Rect area{static_cast<int>(std::max(0.0f, std::floor(left - kMargin))),
                        static_cast<int>(std::max(0.0f, std::floor(top - kMargin))), 0, 0};
    const int w = static_cast<int>(std::min(viewport.framePixels.width, std::ceil(right + kMargin))) - area.x;
    const int h = static_cast<int>(std::min(viewport.framePixels.height, std::ceil(bottom + kMargin))) - area.y;
    // Past half the window a whole frame costs about the same.
    if (w <= 0 || h <= 0 || 2.0f * static_cast<float>(w * h) > viewport.framePixels.width * viewport.framePixels.height)
        return std::nullopt;
    return SDL_Rect{area.x, area.y, w, h};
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
    return savePngReplacing(*image, file);
}

void SdlRenderer::draw(const RenderQueue& queue, const Viewport& viewport) {
    const float height = viewport.framePixels.height;
    auto toPixels = [&](Point p) {
        return SDL_FPoint{viewport.originPixels.x + p.x * viewport.pixelsPerPoint,
                          height - (viewport.originPixels.y + p.y * viewport.pixelsPerPoint)};
    };
    vertices_.clear();
    indices_.clear();
    drawCalls_ = 0;
    SDL_Texture* batch = nullptr;
    const Texture* lastTexture = nullptr;
    SDL_Texture* lastHandle = nullptr;
    const auto clip = queue.clip();
    const std::size_t unclipped = queue.unclipped();
    std::size_t index = 0;
    for (const Quad& quad : queue.quads()) {
        if (index++ == unclipped && clip) {
            // The bands are drawn; the rest stays inside the picture.
            if (!vertices_.empty()) flush(batch);
            const SDL_FPoint topLeft = toPixels({clip->minX(), clip->maxY()}), bottomRight = toPixels({clip->maxX(), clip->minY()});
            const SDL_Rect rect{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                                static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                                static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
            SDL_RenderSetClipRect(renderer_, &rect);
        }
        if (quad.texture != lastTexture) {
            lastTexture = quad.texture;
            const auto* ours = dynamic_cast<const SdlTexture*>(quad.texture);
            lastHandle = ours ? ours->handle() : nullptr;
        }
        // A texture without pixels here (made by another platform) draws nothing.
        if (quad.texture && !lastHandle) continue;
        const SDL_FPoint pixels[4] = {toPixels(quad.corners[0].position), toPixels(quad.corners[1].position),
                                      toPixels(quad.corners[2].position), toPixels(quad.corners[3].position)};
        if (copiesRectangles_ && lastHandle) {
            // Whatever is batched draws first, so the order stays the queue's.
            if (!vertices_.empty()) flush(batch);
            if (copyRectangle(lastHandle, quad, pixels)) continue;
        }
        if (lastHandle != batch && !vertices_.empty()) flush(batch);
        batch = lastHandle;
        const int first = static_cast<int>(vertices_.size());
        const SDL_Color color{quad.color.r, quad.color.g, quad.color.b, quad.color.a};
        for (std::size_t i = 0; i < 4; ++i) vertices_.push_back({pixels[i], color, {quad.corners[i].u, quad.corners[i].v}});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
    }
    if (!vertices_.empty()) flush(batch);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlRenderer::copyRectangle(SDL_Texture* texture, const Quad& quad, const SDL_FPoint (&pixels)[4]) {
    // The texture's top-left, top-right and bottom-left texels: the corners with the least and
    // most u and v (v counts down from the top row).
    int topLeft = 0;
    for (int i = 1; i < 4; ++i)
        if (quad.corners[static_cast<std::size_t>(i)].u + quad.corners[static_cast<std::size_t>(i)].v <
            quad.corners[static_cast<std::size_t>(topLeft)].u + quad.corners[static_cast<std::size_t>(topLeft)].v)
            topLeft = i;
    const int next = (topLeft + 1) % 4, previous = (topLeft + 3) % 4;
    const Vertex& a = quad.corners[static_cast<std::size_t>(topLeft)];
    const bool nextAlongU = quad.corners[static_cast<std::size_t>(next)].v == a.v;
    const int topRight = nextAlongU ? next : previous, bottomLeft = nextAlongU ? previous : next;
    const Vertex& b = quad.corners[static_cast<std::size_t>(topRight)];
    const Vertex& c = quad.corners[static_cast<std::size_t>(bottomLeft)];
    if (b.v != a.v || c.u != a.u || b.u <= a.u || c.v <= a.v) return false;
    // Rectangles only: perpendicular sides, the fourth corner where the other three put it.
    const SDL_FPoint origin = pixels[topLeft];
    const SDL_FPoint across{pixels[topRight].x - origin.x, pixels[topRight].y - origin.y};
    const SDL_FPoint down{pixels[bottomLeft].x - origin.x, pixels[bottomLeft].y - origin.y};
    const SDL_FPoint last = pixels[(topLeft + 2) % 4];
    const float width = length(across), height = length(down);
    if (width < kRectangleSlack || height < kRectangleSlack) return true; // covers no pixel
    if (std::abs(across.x * down.x + across.y * down.y) > kRectangleSlack * width * height ||
        std::abs(origin.x + across.x + down.x - last.x) > kRectangleSlack ||
        std::abs(origin.y + across.y + down.y - last.y) > kRectangleSlack)
        return false;
    // Turned clockwise by the angle of the top edge; `down` then either follows the turn or is
    // mirrored, which is a vertical flip.
    const double angle = std::atan2(across.y, across.x) * 180.0 / 3.14159265358979323846;
    const bool mirrored = across.x * down.y - across.y * down.x < 0;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_Rect source{static_cast<int>(std::lround(a.u * static_cast<float>(w))),
                          static_cast<int>(std::lround(a.v * static_cast<float>(h))),
                          static_cast<int>(std::lround((b.u - a.u) * static_cast<float>(w))),
                          static_cast<int>(std::lround((c.v - a.v) * static_cast<float>(h)))};
    const SDL_FPoint centre{origin.x + (across.x + down.x) / 2, origin.y + (across.y + down.y) / 2};
    // The software renderer cuts a target's corner down to whole pixels; rounding halves the shift.
    const SDL_FRect target{std::round(centre.x - width / 2), std::round(centre.y - height / 2), std::round(width),
                           std::round(height)};
    SDL_SetTextureColorMod(texture, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(texture, quad.color.a);
    SDL_RenderCopyExF(renderer_, texture, &source, &target, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    ++drawCalls_;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void SdlRenderer::flush(SDL_Texture* texture) {
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

} // namespace engine::sdl
