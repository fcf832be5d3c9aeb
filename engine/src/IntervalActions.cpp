#include <engine/IntervalActions.h>

#include <engine/Node.h>

#include <cmath>

namespace engine {

namespace {
// Exact at both ends, so a finished action leaves its target precisely on the goal.
Point lerp(Point from, Point to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }
} // namespace

void MoveTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    start_ = target->position();
}

void MoveTo::update(float t) { target_->setPosition(lerp(start_, end_, t)); }

void ScaleTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
    target_->setScale(std::lerp(startX_, endX_, t), std::lerp(startY_, endY_, t));
}

void RotateTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    start_ = std::fmod(target->rotation(), 360.0f);
    delta_ = std::fmod(end_ - start_, 360.0f);
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}

// Ends on the asked angle itself (10, not the equivalent 370), so callers can compare it.
void RotateTo::update(float t) { target_->setRotation(t >= 1 ? end_ : start_ + delta_ * t); }

void RotateBy::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    start_ = target->rotation();
}

void RotateBy::update(float t) { target_->setRotation(start_ + delta_ * t); }

void JumpTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    start_ = target->position();
}

void JumpTo::update(float t) {
    // Each hop is a parabola over its share of the time, peaking at `height`.
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float lift = t >= 1 ? 0 : height_ * 4 * hop * (1 - hop);
    const Point along = lerp(start_, end_, t);
    target_->setPosition(along.x, along.y + lift);
}

} // namespace engine
