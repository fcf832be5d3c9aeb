#include <engine/Animate.h>

#include <engine/Sprite.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float animationDuration(const Animation& animation) {
    return animation.delayPerFrame * static_cast<float>(animation.frames.size());
}
} // namespace

Animate::Animate(Animation animation) : Action(animationDuration(animation)), animation_(std::move(animation)) {}

void Animate::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    shownFrame_ = -1;
}

void Animate::update(float progress) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const int count = static_cast<int>(animation_.frames.size());
    if (!sprite || count == 0) return;
    // Frame i shows from i * delay; the small bias keeps exact frame boundaries on the later frame.
    const int frame = std::clamp(static_cast<int>(std::floor(progress * static_cast<float>(count) + 1e-4f)), 0, count - 1);
    if (frame == shownFrame_) return;
    shownFrame_ = frame;
    sprite->setTexture(animation_.frames[static_cast<std::size_t>(frame)]);
}

} // namespace engine
