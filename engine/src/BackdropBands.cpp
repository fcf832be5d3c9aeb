#include "BackdropBands.h"

#include <engine/Texture.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <span>

namespace engine {

namespace {

constexpr float kSlack = 0.5f;
// A backdrop placed a point or two off the design area's edge (as art is) still counts; its
// bands reach over the gap.
constexpr float kCoverSlack = 2.5f;
// A backdrop and a sheet or two over it (a dimmed overlay) are what covers the design area.
constexpr std::size_t kMostCovers = 4;

bool near(float a, float b) { return std::abs(a - b) <= kSlack; }

// The part of the design area the window shows, in world points.
struct Shown {
    float left, bottom, right, top;
};

// Corners bottom-left, bottom-right, top-right, top-left as sprites emit them, axis-aligned,
// covering as much of the design area as the window shows.
bool isUprightCover(const Quad& quad, const Shown& shown) {
    const auto& c = quad.corners;
    const bool upright = near(c[0].position.y, c[1].position.y) && near(c[2].position.y, c[3].position.y) &&
                         near(c[0].position.x, c[3].position.x) && near(c[1].position.x, c[2].position.x);
    return quad.texture && upright && c[0].position.x <= shown.left + kCoverSlack && c[1].position.x >= shown.right - kCoverSlack &&
           c[0].position.y <= shown.bottom + kCoverSlack && c[3].position.y >= shown.top - kCoverSlack;
}

// A band between world heights `from` and `to`, textured with the row at `v` of the backdrop,
// as wide as the backdrop and the design area together.
Quad rowBand(const Quad& backdrop, Size design, float from, float to, float v) {
    Quad quad = backdrop;
    const float left = std::min(backdrop.corners[0].position.x, 0.0f);
    const float right = std::max(backdrop.corners[1].position.x, design.width);
    quad.corners = {Vertex{{left, from}, backdrop.corners[0].u, v}, Vertex{{right, from}, backdrop.corners[1].u, v},
                    Vertex{{right, to}, backdrop.corners[2].u, v}, Vertex{{left, to}, backdrop.corners[3].u, v}};
    return quad;
}

// A band between world widths `from` and `to`, textured with the column at `u` of the
// backdrop, as high as the backdrop and the design area together.
Quad columnBand(const Quad& backdrop, Size design, float from, float to, float u) {
    Quad quad = backdrop;
    const float bottom = std::min(backdrop.corners[0].position.y, 0.0f);
    const float top = std::max(backdrop.corners[3].position.y, design.height);
    quad.corners = {Vertex{{from, bottom}, u, backdrop.corners[0].v}, Vertex{{to, bottom}, u, backdrop.corners[1].v},
                    Vertex{{to, top}, u, backdrop.corners[2].v}, Vertex{{from, top}, u, backdrop.corners[3].v}};
    return quad;
}

// Half a texel towards the inside, from the edge at `from` towards `to`, so that filtering
// never reaches a neighbour in an atlas.
float inside(float from, float to, float texels) { return from + 0.5f / std::max(1.0f, texels) * (to > from ? 1.0f : -1.0f); }

} // namespace

void fillBackdropBands(RenderQueue& queue, const Viewport& viewport, Size design) {
    // Less than half a pixel is rounding, not a band.
    const bool rows = viewport.originPixels.y >= 0.5f, columns = viewport.originPixels.x >= 0.5f;
    if (!rows && !columns) return;
    const float ppp = viewport.pixelsPerPoint;
    const Shown shown{std::max(0.0f, -viewport.originPixels.x / ppp), std::max(0.0f, -viewport.originPixels.y / ppp),
                      std::min(design.width, (viewport.framePixels.width - viewport.originPixels.x) / ppp),
                      std::min(design.height, (viewport.framePixels.height - viewport.originPixels.y) / ppp)};
    // One point more than the band, so rounding never leaves a seam at the window's edge.
    const float bandY = viewport.originPixels.y / ppp + 1, bandX = viewport.originPixels.x / ppp + 1;
    std::array<Quad, 2 * kMostCovers> bands;
    std::size_t count = 0;
    for (const Quad& b : queue.quads()) {
        if (count == bands.size()) break;
        if (!isUprightCover(b, shown)) continue;
        const Size texels = b.texture->size();
        // The window is never both wider and taller than the design area's shape.
        if (rows) {
            const float vBottom = b.corners[0].v, vTop = b.corners[3].v;
            // From a point inside the picture's edge or the backdrop's, whichever is nearer the
            // middle, under the picture: no seam where the picture's clip is rounded to pixels.
            const float top = std::min(b.corners[3].position.y, design.height) - 1;
            const float bottom = std::max(b.corners[0].position.y, 0.0f) + 1;
            bands[count++] = rowBand(b, design, top, design.height + bandY, inside(vTop, vBottom, texels.height));
            bands[count++] = rowBand(b, design, -bandY, bottom, inside(vBottom, vTop, texels.height));
        } else {
            const float uLeft = b.corners[0].u, uRight = b.corners[1].u;
            const float left = std::max(b.corners[0].position.x, 0.0f) + 1;
            const float right = std::min(b.corners[1].position.x, design.width) - 1;
            bands[count++] = columnBand(b, design, -bandX, left, inside(uLeft, uRight, texels.width));
            bands[count++] = columnBand(b, design, right, design.width + bandX, inside(uRight, uLeft, texels.width));
        }
    }
    queue.pushFront(std::span<const Quad>(bands.data(), count));
}

} // namespace engine
