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
#include <utility>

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

// True when the image's u runs up or down the window rather than across it: turned a quarter.
bool turnedAQuarter(const Quad& quad) {
    const Vertex& a = quad.corners[0];
    const Vertex& b = quad.corners[1];
    const bool acrossWindow = std::abs(b.position.x - a.position.x) > std::abs(b.position.y - a.position.y);
    const bool alongU = std::abs(b.u - a.u) > std::abs(b.v - a.v);
    return acrossWindow != alongU;
}

// A quad that stretches one row or column of its image (a backdrop's edge drawn out into a band)
// reads a source of no depth, which the software renderer's copy takes for an empty rectangle
// and fills with the quad's colour: such a source is given the depth of that one texel. The copy
// truncates each edge to whole texels, so the edges are set a quarter texel past the texel's
// own, never where a rounding error of the product could put them a texel short.
void giveThinSourceATexel(SDL_Vertex* corners, Size texels) {
    float uLow = corners[0].tex_coord.x, uHigh = uLow, vLow = corners[0].tex_coord.y, vHigh = vLow;
    SDL_FPoint centre{0, 0};
    for (int i = 0; i < 4; ++i) {
        uLow = std::min(uLow, corners[i].tex_coord.x);
        uHigh = std::max(uHigh, corners[i].tex_coord.x);
        vLow = std::min(vLow, corners[i].tex_coord.y);
        vHigh = std::max(vHigh, corners[i].tex_coord.y);
        centre.x += corners[i].position.x / 4;
        centre.y += corners[i].position.y / 4;
    }
    // The texel's near edge (a quarter in) and far edge (a quarter past, or the image's end,
    // as coordinates beyond it are refused).
    const auto edges = [](float low, float high, float count) {
        const float texel = std::clamp(std::floor((low + high) / 2 * count), 0.0f, count - 1);
        return std::pair{(texel + 0.25f) / count, std::min(1.0f, (texel + 1.25f) / count)};
    };
    const float columns = std::max(1.0f, texels.width), rows = std::max(1.0f, texels.height);
    const bool thinU = (uHigh - uLow) * columns < 1, thinV = (vHigh - vLow) * rows < 1;
    const auto [uNear, uFar] = edges(uLow, uHigh, columns);
    const auto [vNear, vFar] = edges(vLow, vHigh, rows);
    for (int i = 0; i < 4; ++i) {
        if (thinU) corners[i].tex_coord.x = corners[i].position.x < centre.x ? uNear : uFar;
        if (thinV) corners[i].tex_coord.y = corners[i].position.y < centre.y ? vNear : vFar;
    }
}

bool reaches(const SDL_Vertex* corners, const SDL_Rect& area) {
    float left = corners[0].position.x, right = left, top = corners[0].position.y, bottom = top;
    for (int i = 1; i < 4; ++i) {
        left = std::min(left, corners[i].position.x);
        right = std::max(right, corners[i].position.x);
        top = std::min(top, corners[i].position.y);
        bottom = std::max(bottom, corners[i].position.y);
    }
    return right >= static_cast<float>(area.x) && left <= static_cast<float>(area.x + area.w) &&
           bottom >= static_cast<float>(area.y) && top <= static_cast<float>(area.y + area.h);
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Presenting presenting) : renderer_(renderer), presenting_(presenting) {
    // Six corners at most a quad (a turned one's second triangle has its own).
    vertices_.reserve(RenderQueue::kQuadRoom * 6);
    indices_.reserve(RenderQueue::kQuadRoom * 6);
    SDL_RendererInfo info{};
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderer::render(const RenderQueue& queue, const Viewport& viewport) {
    if (presenting_ == Presenting::Never) return;
    std::optional<SDL_Rect> changed;
    bool due = false;
    if (presenting_ == Presenting::WhenChanged) {
        due = ++framesSinceWhole_ >= kRedrawFrames;
        if (!due && !presented_.changes(queue, viewport)) return;
        // Only what changed is drawn again over the picture kept from the last frame.
        if (!due)
            if (const auto area = presented_.changedArea(queue, viewport)) changed = SDL_Rect{area->x, area->y, area->width, area->height};
        presented_.remember(queue, viewport);
    }
    // The software renderer draws into the window's pixels, which keep the last frame; the
    // others' window is not kept after a present, so a frame that changed a little is drawn
    // into a texture of ours that is (the whole picture too, when due, if it holds it), then
    // copied onto the window whole. A frame that changed much goes straight to the window, as a
    // copy would add a whole picture's fill to it; the texture then no longer holds the
    // picture, and the next small change draws all of it there.
    SDL_Texture* kept = !software_ && (changed || (due && keptHoldsPicture_)) ? keptPicture(viewport) : nullptr;
    if (!software_) {
        if (!kept || !keptHoldsPicture_) changed.reset();
        keptHoldsPicture_ = kept != nullptr;
    }
    if (!changed) framesSinceWhole_ = 0;
    if (kept) SDL_SetRenderTarget(renderer_, kept);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (changed) {
        SDL_RenderSetClipRect(renderer_, &*changed);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &*changed);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    } else {
        SDL_RenderClear(renderer_);
    }
    draw(queue, viewport, changed);
    if (kept) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, kept, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    ++presentedFrames_;
}

SDL_Texture* SdlRenderer::keptPicture(const Viewport& viewport) {
    const int w = static_cast<int>(std::lround(viewport.framePixels.width));
    const int h = static_cast<int>(std::lround(viewport.framePixels.height));
    int keptW = 0, keptH = 0;
    if (kept_ && SDL_QueryTexture(kept_.get(), nullptr, nullptr, &keptW, &keptH) == 0 && keptW == w && keptH == h)
        return kept_.get();
    kept_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!kept_) return nullptr;
    // Copied pixel for pixel: nothing to blend or filter, which is the cheapest copy.
    SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept_.get(), SDL_ScaleModeNearest);
    return kept_.get();
}

bool SdlRenderer::savePng(const RenderQueue& queue, const Viewport& viewport, const std::filesystem::path& file) {
    const int w = static_cast<int>(std::lround(viewport.framePixels.width));
    const int h = static_cast<int>(std::lround(viewport.framePixels.height));
    TexturePtr target(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!target || !image || SDL_SetRenderTarget(renderer_, target.get()) != 0) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    draw(queue, viewport, std::nullopt);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image->pixels, image->pitch) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!read) return false;
    unpremultiply(*image);
    return savePngReplacing(*image, file);
}

void SdlRenderer::draw(const RenderQueue& queue, const Viewport& viewport, const std::optional<SDL_Rect>& within) {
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
            // The bands are drawn; the rest stays inside the picture (and inside what is drawn again).
            if (!vertices_.empty()) flush(batch);
            const SDL_FPoint topLeft = toPixels({clip->minX(), clip->maxY()}), bottomRight = toPixels({clip->maxX(), clip->minY()});
            SDL_Rect rect{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                          static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                          static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
            if (within && !SDL_IntersectRect(&rect, &*within, &rect)) break;
            SDL_RenderSetClipRect(renderer_, &rect);
        }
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
        SDL_Vertex* corners = &vertices_[static_cast<std::size_t>(first)];
        if (software_ && quad.texture) giveThinSourceATexel(corners, quad.texture->size());
        // Drawing again only part of the window, what lies wholly outside it is left out.
        if (within && !reaches(corners, *within)) {
            vertices_.resize(static_cast<std::size_t>(first));
            continue;
        }
        // Split along the diagonal from the corner nearest the window's top-left: the software
        // renderer copies two triangles that make an upright rectangle when that diagonal is
        // their shared side (its fastest path), reading the image's part from those two corners.
        int split = 0;
        for (int i = 1; i < 4; ++i) {
            const SDL_FPoint at = vertices_[static_cast<std::size_t>(first + i)].position;
            const SDL_FPoint best = vertices_[static_cast<std::size_t>(first + split)].position;
            if (at.x + at.y < best.x + best.y) split = i;
        }
        const int a = first + split, b = first + (split + 1) % 4, c = first + (split + 2) % 4, d = first + (split + 3) % 4;
        if (software_ && turnedAQuarter(quad)) {
            // Those two corners alone cannot say an image is turned a quarter: such a quad's
            // second triangle gets corners of its own, so that it is drawn as triangles.
            vertices_.push_back(vertices_[static_cast<std::size_t>(a)]);
            vertices_.push_back(vertices_[static_cast<std::size_t>(c)]);
            for (int i : {a, b, c, first + 4, first + 5, d}) indices_.push_back(i);
        } else {
            for (int i : {a, b, c, a, c, d}) indices_.push_back(i);
        }
    }
    if (!vertices_.empty()) flush(batch);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::flush(SDL_Texture* texture) {
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

} // namespace engine::sdl
