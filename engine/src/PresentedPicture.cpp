#include <engine/PresentedPicture.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool looksAlike(const Quad& shown, const Quad& next, float pointsPerVisibleShift) {
    if (shown.texture != next.texture || !(shown.color == next.color)) return false;
    for (std::size_t i = 0; i < shown.corners.size(); ++i) {
        const Vertex& a = shown.corners[i];
        const Vertex& b = next.corners[i];
        if (a.u != b.u || a.v != b.v || std::abs(a.position.x - b.position.x) >= pointsPerVisibleShift ||
            std::abs(a.position.y - b.position.y) >= pointsPerVisibleShift)
            return false;
    }
    return true;
}

} // namespace

bool PresentedPicture::changes(const RenderQueue& queue, const Viewport& viewport) const {
    const auto& quads = queue.quads();
    if (!remembered_ || !(viewport_ == viewport) || quads.size() != quads_.size()) return true;
    const float shift = kVisibleShiftPixels / viewport.pixelsPerPoint;
    for (std::size_t i = 0; i < quads.size(); ++i)
        if (!looksAlike(quads_[i], quads[i], shift)) return true;
    return false;
}

std::optional<PixelArea> PresentedPicture::changedArea(const RenderQueue& queue, const Viewport& viewport) const {
    const auto& quads = queue.quads();
    if (!remembered_ || !(viewport_ == viewport) || quads.size() != quads_.size()) return std::nullopt;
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
    // Quads that moved too little to show are drawn again too where they lie in the area: an
    // edge that crosses it must not show a step where the old drawing meets the new.
    for (std::size_t i = 0; i < quads.size(); ++i)
        if (!(quads[i] == quads_[i])) {
            cover(quads[i]);
            cover(quads_[i]);
        }
    // Filtering and rounding reach a pixel or two past a quad's corners.
    constexpr float kMargin = 3;
    const int x = static_cast<int>(std::max(0.0f, std::floor(left - kMargin)));
    const int y = static_cast<int>(std::max(0.0f, std::floor(top - kMargin)));
    const int w = static_cast<int>(std::min(viewport.framePixels.width, std::ceil(right + kMargin))) - x;
    const int h = static_cast<int>(std::min(viewport.framePixels.height, std::ceil(bottom + kMargin))) - y;
    // Past half the window a whole frame costs about the same.
    if (w <= 0 || h <= 0 || 2.0f * static_cast<float>(w * h) > viewport.framePixels.width * viewport.framePixels.height)
        return std::nullopt;
    return PixelArea{x, y, w, h};
}

void PresentedPicture::remember(const RenderQueue& queue, const Viewport& viewport) {
    quads_.assign(queue.quads().begin(), queue.quads().end());
    viewport_ = viewport;
    remembered_ = true;
}

} // namespace engine
