/*
 * Moves from one scene to another behind eight black bands that close from the top down, then open
 * in the same order. A timer set in onEnter adds up the time, and draw derives everything from it:
 * the outgoing scene with closing bands in the first half, the incoming one with opening bands in
 * the second. When the duration is over, advance hands the incoming scene to the director.
 */
#include <engine/Transition.h>

#include <engine/Engine.h>
#include <engine/RenderQueue.h>

#include <algorithm>

namespace engine {

namespace {
constexpr int kBands = 8;
// How far behind the top band the bottom one starts, as a share of each half.
constexpr double kBandLag = 0.5;

// Each band takes half of the half to change. At halfProgress 0.5, band 0 has reached 1 while band
// 7, starting at 0.5, is still at 0.
double bandCover(double halfProgress, int band) {
    const double start = kBandLag * band / (kBands - 1);
    return std::clamp((halfProgress - start) / (1 - kBandLag), 0.0, 1.0);
}
} // namespace

TransitionFadeDown::TransitionFadeDown(float duration, ScenePtr incoming)
    : duration_(std::max(duration, 0.0f)), incoming_(std::move(incoming)) {}

std::shared_ptr<TransitionFadeDown> TransitionFadeDown::create(float duration, ScenePtr incoming) {
    return make<TransitionFadeDown>(duration, std::move(incoming));
}

bool TransitionFadeDown::init() { return incoming_ != nullptr; }

void TransitionFadeDown::onEnter() {
    Scene::onEnter();
    schedule(TimerKey("TransitionFadeDown::advance"), [this](float dt) { advance(dt); }, 0);
}

void TransitionFadeDown::advance(float dt) {
    elapsed_ += dt;
    if (finished_ || elapsed_ + 1e-6 < duration_) return;
    // Set before the call, so replaceScene is asked for just once even if the timer fires again.
    finished_ = true;
    Engine::current().director().replaceScene(incoming_);
}

void TransitionFadeDown::draw(RenderQueue& queue, const AffineTransform& toWorld) {
    // A zero duration counts as finished, which also avoids dividing by zero.
    const double progress = duration_ > 0 ? std::min(elapsed_ / duration_, 1.0) : 1.0;
    const bool secondHalf = progress >= 0.5;
    if (Scene* shown = secondHalf ? incoming_.get() : outgoing_.get()) shown->visit(queue, toWorld);
    const double half = secondHalf ? (progress - 0.5) * 2 : progress * 2;
    const Size win = Engine::current().director().winSize();
    const float bandHeight = win.height / kBands;
    for (int band = 0; band < kBands; ++band) {
        const double cover = secondHalf ? 1 - bandCover(half, band) : bandCover(half, band);
        if (cover <= 0) continue;
        // Band 0 hangs from the window's top edge, as y grows upward.
        const float top = win.height - bandHeight * static_cast<float>(band);
        const float bottom = top - bandHeight;
        Quad quad;
        quad.corners = {Vertex{toWorld.apply(Point{0, bottom})}, Vertex{toWorld.apply(Point{win.width, bottom})},
                        Vertex{toWorld.apply(Point{win.width, top})}, Vertex{toWorld.apply(Point{0, top})}};
        quad.color = {0, 0, 0, static_cast<std::uint8_t>(cover * 255)};
        queue.push(quad);
    }
}

} // namespace engine
