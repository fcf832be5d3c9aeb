/*
 * Turns elapsed time into a progress from 0 to 1 for update(), ending on exactly 1.
 */
#include <engine/Action.h>

#include <algorithm>

namespace engine {

namespace {
// Absorbs rounding in summed frame times: 0.9999995 already completes a duration of 1.
constexpr double kTimeEpsilon = 1e-6;
}

void Action::startWithTarget(Node* target) {
    target_ = target;
    elapsed_ = 0;
}

void Action::step(float dt) {
    elapsed_ += dt;
    if (duration_ <= 0 || elapsed_ + kTimeEpsilon >= duration_) {
        update(1);
        return;
    }
    update(static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0)));
}

bool Action::isDone() const { return elapsed_ + kTimeEpsilon >= duration_; }

} // namespace engine
