#include "BackdropBands.h"

#include <engine/Texture.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <span>

namespace engine {

namespace {

constexpr float kSlack = 0.5f;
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
    return quad.texture && upright && c[0].position.x <= shown.left + kSlack && c[1].position.x >= shown.right - kSlack &&
           c[0].position.y <= shown.bottom + kSlack && c[3].position.y >= shown.top - kSlack;
}

// A band between world heights `from` and `to`, textured with the row at `v` of the backdrop.
Quad rowBand(const Quad& backdrop, float from, float to, float v) {
    Quad quad = backdrop;
    const float left = backdrop.corners[0].position.x, right = backdrop.corners[1].position.x;
    quad.corners = {Vertex{{left, from}, backdrop.corners[0].u, v}, Vertex{{right, from}, backdrop.corners[1].u, v},
                    Vertex{{right, to}, backdrop.corners[2].u, v}, Vertex{{left, to}, backdrop.corners[3].u, v}};
    return quad;
}

// A band between world widths `from` and `to`, textured with the column at `u` of the backdrop.
Quad columnBand(const Quad& backdrop, float from, float to, float u) {
    Quad quad = backdrop;
    const float bottom = backdrop.corners[0].position.y, top = backdrop.corners[3].position.y;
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
            bands[count++] = rowBand(b, b.corners[3].position.y, design.height + bandY, inside(vTop, vBottom, texels.height));
            bands[count++] = rowBand(b, -bandY, b.corners[0].position.y, inside(vBottom, vTop, texels.height));
        } else {
            const float uLeft = b.corners[0].u, uRight = b.corners[1].u;
            bands[count++] = columnBand(b, -bandX, b.corners[0].position.x, inside(uLeft, uRight, texels.width));
            bands[count++] = columnBand(b, b.corners[1].position.x, design.width + bandX, inside(uRight, uLeft, texels.width));
        }
    }
    queue.pushFront(std::span<const Quad>(bands.data(), count));
}

} // namespace engine
