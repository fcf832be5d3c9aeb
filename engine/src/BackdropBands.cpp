#include "BackdropBands.h"

#include <engine/Texture.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

constexpr float kSlack = 0.5f;

bool near(float a, float b) { return std::abs(a - b) <= kSlack; }

// Corners bottom-left, bottom-right, top-right, top-left as sprites emit them, axis-aligned,
// covering the design area's full height and as much of its width as the window shows.
bool isUprightCover(const Quad& quad, float left, float right, Size design) {
    const auto& c = quad.corners;
    const bool upright = near(c[0].position.y, c[1].position.y) && near(c[2].position.y, c[3].position.y) &&
                         near(c[0].position.x, c[3].position.x) && near(c[1].position.x, c[2].position.x);
    return quad.texture && upright && c[0].position.x <= left + kSlack && c[1].position.x >= right - kSlack &&
           c[0].position.y <= kSlack && c[3].position.y >= design.height - kSlack;
}

// A band between world heights `from` and `to`, textured with the row at `v` of the backdrop.
Quad bandQuad(const Quad& backdrop, float from, float to, float v) {
    Quad quad = backdrop;
    const float left = backdrop.corners[0].position.x, right = backdrop.corners[1].position.x;
    quad.corners = {Vertex{{left, from}, backdrop.corners[0].u, v}, Vertex{{right, from}, backdrop.corners[1].u, v},
                    Vertex{{right, to}, backdrop.corners[2].u, v}, Vertex{{left, to}, backdrop.corners[3].u, v}};
    return quad;
}

} // namespace

void fillBackdropBands(RenderQueue& queue, const Viewport& viewport, Size design) {
    // Less than half a pixel is rounding, not a band.
    if (viewport.originPixels.y < 0.5f) return;
    const float band = viewport.originPixels.y / viewport.pixelsPerPoint;
    const float left = std::max(0.0f, -viewport.originPixels.x / viewport.pixelsPerPoint);
    const float right = std::min(design.width, (viewport.framePixels.width - viewport.originPixels.x) / viewport.pixelsPerPoint);
    const auto& quads = queue.quads();
    const auto backdrop =
        std::find_if(quads.begin(), quads.end(), [&](const Quad& q) { return isUprightCover(q, left, right, design); });
    if (backdrop == quads.end()) return;
    // Sample the middle of the edge rows so filtering never reaches a neighbour in an atlas.
    const float vBottom = backdrop->corners[0].v, vTop = backdrop->corners[3].v;
    const float halfTexel = 0.5f / std::max(1.0f, backdrop->texture->size().height) * (vBottom > vTop ? 1.0f : -1.0f);
    const float bottomEdge = backdrop->corners[0].position.y, topEdge = backdrop->corners[3].position.y;
    // One point more than the band, so rounding never leaves a seam at the window's edge.
    const Quad bands[] = {bandQuad(*backdrop, topEdge, design.height + band + 1, vTop + halfTexel),
                          bandQuad(*backdrop, -band - 1, bottomEdge, vBottom - halfTexel)};
    queue.pushFront(bands);
}

} // namespace engine
