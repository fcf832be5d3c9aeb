/*
 * Draws a texture cut down to a share of its width, height or both, as set by a percentage. The
 * setters clamp their input, so shownFraction works on a midpoint and change rates within 0..1 and
 * a percentage within 0..100. It turns these into a rectangle in fractions of the image, and draw
 * maps that same rectangle to both node positions and texture coordinates, so the picture is
 * cropped, not squeezed.
 */
#include <engine/ProgressTimer.h>

#include <engine/Engine.h>
#include <engine/RenderQueue.h>

#include <algorithm>

namespace engine {

namespace {

Point clampUnit(Point p) { return {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)}; }

// The shown span along one axis: `extent` wide about `mid`, slid back inside 0..1.
void span(float mid, float extent, float& low, float& high) {
    // With mid 0.9 and extent 0.5, 0.65 is pulled back to 0.5, giving 0.5..1. An extent above 1
    // would turn the clamp's bounds around.
    low = std::clamp(mid - extent / 2, 0.0f, 1.0f - extent);
    high = low + extent;
}

} // namespace

ProgressTimer::ProgressTimer() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<ProgressTimer> ProgressTimer::create(const std::string& fileName) {
    auto timer = make<ProgressTimer>();
    timer->texture_ = Engine::current().textureCache().texture(fileName);
    timer->setContentSize(timer->texture_->size());
    return timer;
}

void ProgressTimer::setMidpoint(Point midpoint) { midpoint_ = clampUnit(midpoint); }

void ProgressTimer::setBarChangeRate(Point rate) { changeRate_ = clampUnit(rate); }

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

const std::string& ProgressTimer::textureName() const {
    static const std::string none;
    return texture_ ? texture_->name() : none;
}

Rect ProgressTimer::shownFraction() const {
    const float alpha = percentage_ / 100;
    // The rate is the part of the axis that follows the percentage: at 50 percent, rate 1 shows
    // 0.5, rate 0.5 shows 0.75 and rate 0 stays at full size.
    const float extentX = (1 - changeRate_.x) + changeRate_.x * alpha;
    const float extentY = (1 - changeRate_.y) + changeRate_.y * alpha;
    float left, right, bottom, top;
    span(midpoint_.x, extentX, left, right);
    span(midpoint_.y, extentY, bottom, top);
    return {left, bottom, right - left, top - bottom};
}

void ProgressTimer::draw(RenderQueue& queue, const AffineTransform& toWorld) {
    const Rect shown = shownFraction();
    if (!texture_ || opacity() == 0 || shown.size.width <= 0 || shown.size.height <= 0) return;
    const Size size = contentSize();
    const Texture& image = *texture_;
    auto corner = [&](float fx, float fy) {
        // Node y grows upward while v is counted from the image's top, hence 1 - fy.
        return Vertex{toWorld.apply(Point{fx * size.width, fy * size.height}), image.sourceU(fx), image.sourceV(1 - fy)};
    };
    Quad quad;
    quad.texture = &image.pixelSource();
    quad.corners = {corner(shown.minX(), shown.minY()), corner(shown.maxX(), shown.minY()),
                    corner(shown.maxX(), shown.maxY()), corner(shown.minX(), shown.maxY())};
    quad.color = {255, 255, 255, opacity()};
    queue.push(quad);
}

} // namespace engine
