/*
 * Bends the progress of an inner action: every update sends the linear progress through a curve
 * and hands the result to the inner action, which otherwise runs as usual for the same duration.
 */
#include <engine/Ease.h>

namespace engine {

namespace {
constexpr float kOvershoot = 1.70158f;

float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        // Shifts t to the middle of this arc, so the pieces join: at t = 2 / 2.75 the offset is
        // 0.5 / 2.75, and 0.25 + 0.75 gives 1.
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
} // namespace

EaseAction::EaseAction(Curve curve, ActionPtr inner)
    : Action(inner->duration()), curve_(curve), inner_(std::move(inner)) {}

float EaseAction::apply(Curve curve, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
    case Curve::BackIn:
        // Dips below 0 early on (about -0.088 at t = 0.5), so the inner action must accept
        // progress outside 0..1.
        return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Curve::BackOut: {
        const float u = t - 1;
        return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
    }
    case Curve::BackInOut: {
        const float s = kOvershoot * 1.525f;
        float u = t * 2;
        if (u < 1) return u * u * ((s + 1) * u - s) / 2;
        u -= 2;
        return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Curve::Bounce:
        return bounceOut(t);
    }
    return t;
}

void EaseAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    inner_->stop();
    Action::stop();
}

void EaseAction::update(float progress) { inner_->update(apply(curve_, progress)); }

} // namespace engine
