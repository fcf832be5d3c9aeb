#include "BackdropBands.h"

#include <engine/BackdropBleed.h>
#include <engine/Texture.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace engine {

namespace {

constexpr float kSlack = 0.5f;
// A backdrop placed a point or two off the design area's edge (as art is) still counts; its
// bands reach over the gap.
constexpr float kCoverSlack = 2.5f;
// A backdrop and a sheet or two over it (a dimmed overlay) are what covers the design area.
constexpr std::size_t kMostCovers = 4;
// Room for each cover's and prop's bands and, at the widest windows, the tiles.
constexpr std::size_t kMostBandQuads = 64;

bool near(float a, float b) { return std::abs(a - b) <= kSlack; }

// The part of the design area the window shows, in world points.
struct Shown {
    float left, bottom, right, top;
};

// Corners bottom-left, bottom-right, top-right, top-left as sprites emit them, axis-aligned.
bool isUpright(const Quad& quad) {
    const auto& c = quad.corners;
    return near(c[0].position.y, c[1].position.y) && near(c[2].position.y, c[3].position.y) &&
           near(c[0].position.x, c[3].position.x) && near(c[1].position.x, c[2].position.x) && c[0].position.x < c[1].position.x &&
           c[0].position.y < c[3].position.y;
}

// Upright, covering as much of the design area as the window shows.
bool isUprightCover(const Quad& quad, const Shown& shown) {
    const auto& c = quad.corners;
    return isUpright(quad) && c[0].position.x <= shown.left + kCoverSlack && c[1].position.x >= shown.right - kCoverSlack &&
           c[0].position.y <= shown.bottom + kCoverSlack && c[3].position.y >= shown.top - kCoverSlack;
}

// World rectangles and the texture's rectangles they show (u, v from the image's top-left).
struct Box {
    float left, bottom, right, top;
};
struct TexBox {
    float uLeft, vTop, uRight, vBottom;
};

// `uv` in the pixel source's coordinates for a texture pointer, in the image's own for an image.
Quad textured(const Quad& like, const Texture* texture, Box at, TexBox uv) {
    Quad quad = like;
    quad.texture = texture;
    quad.corners = {Vertex{{at.left, at.bottom}, uv.uLeft, uv.vBottom}, Vertex{{at.right, at.bottom}, uv.uRight, uv.vBottom},
                    Vertex{{at.right, at.top}, uv.uRight, uv.vTop}, Vertex{{at.left, at.top}, uv.uLeft, uv.vTop}};
    return quad;
}
Quad textured(const Quad& like, const Texture& image, Box at, TexBox uv) {
    return textured(like, &image.pixelSource(), at,
                    {image.sourceU(uv.uLeft), image.sourceV(uv.vTop), image.sourceU(uv.uRight), image.sourceV(uv.vBottom)});
}

// The part `at` of an image spread over `whole`.
Quad piece(const Quad& like, const Texture& image, Box whole, Box at) {
    const float w = whole.right - whole.left, h = whole.top - whole.bottom;
    return textured(like, image, at,
                    {(at.left - whole.left) / w, (whole.top - at.top) / h, (at.right - whole.left) / w, (whole.top - at.bottom) / h});
}

// Half a texel towards the inside, from the edge at `from` towards `to`, so that filtering
// never reaches a neighbour in an atlas or the other half of a tile.
float inside(float from, float to, float texels) { return from + 0.5f / std::max(1.0f, texels) * (to > from ? 1.0f : -1.0f); }

class Bands {
public:
    Bands(const Viewport& viewport, Size design) : design_(design) {
        const float ppp = viewport.pixelsPerPoint;
        rows = viewport.originPixels.y >= 0.5f;
        columns = viewport.originPixels.x >= 0.5f;
        shown = {std::max(0.0f, -viewport.originPixels.x / ppp), std::max(0.0f, -viewport.originPixels.y / ppp),
                 std::min(design.width, (viewport.framePixels.width - viewport.originPixels.x) / ppp),
                 std::min(design.height, (viewport.framePixels.height - viewport.originPixels.y) / ppp)};
        // One point more than the band, so rounding never leaves a seam at the window's edge.
        bandY_ = viewport.originPixels.y / ppp + 1;
        bandX_ = viewport.originPixels.x / ppp + 1;
    }

    // Less than half a pixel is rounding, not a band.
    bool any() const { return rows || columns; }
    bool full() const { return count_ + 2 > quads_.size(); }
    std::span<const Quad> quads() const { return {quads_.data(), count_}; }

    void addCover(const Quad& cover) {
        if (const Texture* bleed = cover.texture->surround().bleed.get()) {
            const Box whole = addBleed(cover, *bleed);
            if (const Texture* tile = cover.texture->surround().tile.get(); tile && columns) addTiles(cover, *tile, *bleed, whole);
        } else {
            addStretched(cover);
        }
    }

    // A drawing with a bleed that is no backdrop (furniture running off the picture's bottom)
    // goes on into the bands the same way.
    void addProp(const Quad& prop) {
        if (const Texture* bleed = prop.texture->surround().bleed.get(); bleed && isUpright(prop)) addBleed(prop, *bleed);
    }

    bool rows = false, columns = false;
    Shown shown{};

private:
    void push(const Quad& quad) {
        if (count_ < quads_.size()) quads_[count_++] = quad;
    }
    void pushPiece(const Quad& like, const Texture& bleed, Box whole, Box at) {
        if (at.left < at.right && at.bottom < at.top) push(piece(like, bleed, whole, at));
    }

    // The drawing's scene beyond the design area, over the drawing's box widened and heightened
    // as BackdropBleed.h says: in each band, from a point inside the design area's edge (under
    // the picture, so no seam where the picture's clip is rounded to pixels) out to the window's
    // edge, as far as the bleed reaches. Gives the bleed's box.
    Box addBleed(const Quad& quad, const Texture& bleed) {
        const auto& c = quad.corners;
        const float sideW = kBleedSides * design_.width, endH = kBleedEnds * design_.height;
        const Box whole{c[0].position.x - sideW, c[0].position.y - endH, c[1].position.x + sideW, c[3].position.y + endH};
        if (rows) {
            const float left = std::max(whole.left, 0.0f), right = std::min(whole.right, design_.width);
            pushPiece(quad, bleed, whole, {left, design_.height - 1, right, std::min(design_.height + bandY_, whole.top)});
            pushPiece(quad, bleed, whole, {left, std::max(-bandY_, whole.bottom), right, 1});
        } else {
            const float bottom = std::max(whole.bottom, 0.0f), top = std::min(whole.top, design_.height);
            pushPiece(quad, bleed, whole, {std::max(-bandX_, whole.left), bottom, 1, top});
            pushPiece(quad, bleed, whole, {design_.width - 1, bottom, std::min(design_.width + bandX_, whole.right), top});
        }
        return whole;
    }

    void addTiles(const Quad& cover, const Texture& tile, const Texture& bleed, Box whole) {
        const Size texels = tile.size();
        // At the bleed's density: each half is this wide in world points.
        const float width = texels.width / 2 * (whole.right - whole.left) / bleed.size().width;
        if (width <= 0) return;
        const TexBox leftHalf{inside(0, 0.5f, texels.width), 0, inside(0.5f, 0, texels.width), 1};
        const TexBox rightHalf{inside(0.5f, 1, texels.width), 0, inside(1, 0.5f, texels.width), 1};
        for (float x = whole.left; x > -bandX_ && count_ < quads_.size(); x -= width)
            push(textured(cover, tile, {x - width, 0, x, design_.height}, leftHalf));
        for (float x = whole.right; x < design_.width + bandX_ && count_ < quads_.size(); x += width)
            push(textured(cover, tile, {x, 0, x + width, design_.height}, rightHalf));
    }

    // Above and below, the backdrop's top row stretched up and its bottom row down; beside, its
    // left column stretched left and its right column right, over the backdrop and the design
    // area together.
    void addStretched(const Quad& b) {
        const Size texels = b.texture->size();
        const float uLeft = b.corners[0].u, uRight = b.corners[1].u, vBottom = b.corners[0].v, vTop = b.corners[3].v;
        if (rows) {
            const float left = std::min(b.corners[0].position.x, 0.0f), right = std::max(b.corners[1].position.x, design_.width);
            const float top = std::min(b.corners[3].position.y, design_.height) - 1;
            const float bottom = std::max(b.corners[0].position.y, 0.0f) + 1;
            const float vUp = inside(vTop, vBottom, texels.height), vDown = inside(vBottom, vTop, texels.height);
            push(textured(b, b.texture, {left, top, right, design_.height + bandY_}, {uLeft, vUp, uRight, vUp}));
            push(textured(b, b.texture, {left, -bandY_, right, bottom}, {uLeft, vDown, uRight, vDown}));
            return;
        }
        const float bottom = std::min(b.corners[0].position.y, 0.0f), top = std::max(b.corners[3].position.y, design_.height);
        const float left = std::max(b.corners[0].position.x, 0.0f) + 1;
        const float right = std::min(b.corners[1].position.x, design_.width) - 1;
        const float uOut = inside(uLeft, uRight, texels.width), uIn = inside(uRight, uLeft, texels.width);
        push(textured(b, b.texture, {-bandX_, bottom, left, top}, {uOut, vTop, uOut, vBottom}));
        push(textured(b, b.texture, {right, bottom, design_.width + bandX_, top}, {uIn, vTop, uIn, vBottom}));
    }

    Size design_;
    float bandX_ = 0, bandY_ = 0;
    std::array<Quad, kMostBandQuads> quads_;
    std::size_t count_ = 0;
};

} // namespace

void fillBackdropBands(RenderQueue& queue, const Viewport& viewport, Size design) {
    Bands bands(viewport, design);
    if (!bands.any()) return;
    std::size_t covers = 0;
    for (const Quad& quad : queue.quads()) {
        if (bands.full()) break;
        if (!quad.texture) continue;
        if (covers < kMostCovers && isUprightCover(quad, bands.shown)) {
            bands.addCover(quad);
            ++covers;
        } else {
            bands.addProp(quad);
        }
    }
    queue.pushFront(bands.quads());
}

} // namespace engine
