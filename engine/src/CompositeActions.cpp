/*
 * Combines actions into one: in order, side by side, or in endless rounds. Sequence and Spawn turn
 * their overall progress back into seconds and from that work out each child's own progress,
 * whereas RepeatForever passes raw time steps to its inner action. Children are started with the
 * parent's target before they are updated. A child may stop its parent during an update, so the
 * target is checked again before going on.
 */
#include <engine/CompositeActions.h>

#include <algorithm>
#include <numeric>

namespace engine {

namespace {
// In seconds. Progress arrives as a float, so a time meant to hit a child's end can fall just
// short of it; this lets the child finish anyway.
constexpr double kTimeEpsilon = 1e-6;

float totalDuration(const std::vector<ActionPtr>& actions) {
    // Nulls are skipped here because the base class gets its duration before the constructor body
    // erases them.
    return std::accumulate(actions.begin(), actions.end(), 0.0f,
                           [](float sum, const ActionPtr& a) { return a ? sum + a->duration() : sum; });
}

float longestDuration(const std::vector<ActionPtr>& actions) {
    float longest = 0;
    for (const auto& a : actions)
        if (a) longest = std::max(longest, a->duration());
    return longest;
}
} // namespace

Sequence::Sequence(std::vector<ActionPtr> actions)
    : Action(totalDuration(actions)), actions_(std::move(actions)) {
    std::erase(actions_, nullptr);
    double start = 0;
    for (const auto& a : actions_) {
        // Durations 1, 2 and 0.5 give starts 0, 1 and 3.
        starts_.push_back(start);
        start += a->duration();
    }
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Children before the current one were stopped as they finished, and later ones have not
    // started.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    Action::stop();
}

void Sequence::update(float progress) {
    const double now = progress >= 1 ? duration() : progress * static_cast<double>(duration());
    // A callback inside the sequence may stop it, which clears the target.
    while (target_ && current_ < actions_.size()) {
        Action& action = *actions_[current_];
        if (!currentStarted_) {
            action.startWithTarget(target_);
            currentStarted_ = true;
        }
        const double end = starts_[current_] + action.duration();
        // With durations 1 and 2, progress 0.5 means 1.5 s: the first child gets its final update
        // and is stopped, then the second starts and gets (1.5 - 1) / 2 = 0.25. One long frame can
        // thus finish several children, none skipped. A child of zero duration fails this test, so
        // it completes at once and is never divided by.
        if (now + kTimeEpsilon < end && progress < 1) {
            action.update(static_cast<float>((now - starts_[current_]) / action.duration()));
            return;
        }
        action.update(1);
        action.stop();
        ++current_;
        currentStarted_ = false;
    }
}

Spawn::Spawn(std::vector<ActionPtr> actions)
    : Action(longestDuration(actions)), actions_(std::move(actions)) {
    std::erase(actions_, nullptr);
}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (auto& a : actions_) a->stop();
    Action::stop();
}

void Spawn::update(float progress) {
    const double now = progress * static_cast<double>(duration());
    for (auto& a : actions_) {
        // A call-back among them may stop the spawn, which clears the target.
        if (!target_) return;
        // With durations 1 and 4, progress 0.5 means 2 s: the first child is held at 1 and the
        // second gets 0.5. A child of zero duration is complete from the first update.
        const double own = a->duration() > 0 ? now / a->duration() : 1.0;
        a->update(progress >= 1 ? 1.0f : static_cast<float>(std::min(own, 1.0)));
    }
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // Stopped from inside the round (a call-back stopping its node's actions): no next round.
    if (!target_ || !inner_->isDone() || inner_->duration() <= 0) return;
    // The time past the round's end carries over, so rounds do not drift: a 1 s action at 1.02 s
    // begins its next round at 0.02 s. It is taken before the inner action is restarted.
    const double overshoot = std::max(inner_->elapsed() - inner_->duration(), 0.0);
    inner_->stop();
    inner_->startWithTarget(target_);
    // Even with no overshoot: the next round's first state shows on the frame the last one ends.
    inner_->step(static_cast<float>(overshoot));
}

} // namespace engine
