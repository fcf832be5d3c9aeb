#include <engine/InstantActions.h>

#include <engine/Sprite.h>

namespace engine {

void CallFunc::update(float) {
    // A sequence may apply the final progress more than once; the call happens once per run.
    if (called_) return;
    called_ = true;
    if (callback_) callback_(target_);
}

void FlipX::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlipX(flipped_);
}

} // namespace engine
