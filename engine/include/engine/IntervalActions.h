/*
 * Actions that move, scale, turn or hop a node over a duration, and one that only waits. Each
 * constructor hands the duration to Action and stores just the goal. Where the motion begins is no
 * constructor argument, so startWithTarget has to come before the first update, which is given the
 * progress.
 */
#pragma once

#include <engine/Action.h>
#include <engine/Point.h>

namespace engine {

class MoveTo : public Action {
public:
    MoveTo(float duration, Point destination) : Action(duration), end_(destination) {}
    static std::unique_ptr<MoveTo> create(float duration, Point destination) {
        return std::make_unique<MoveTo>(duration, destination);
    }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Point start_;
    Point end_;
};

class ScaleTo : public Action {
public:
    ScaleTo(float duration, float scaleX, float scaleY) : Action(duration), endX_(scaleX), endY_(scaleY) {}
    // One factor serves both axes: create(0.5f, 2) ends at 2 by 2.
    static std::unique_ptr<ScaleTo> create(float duration, float scale) {
        return std::make_unique<ScaleTo>(duration, scale, scale);
    }
    static std::unique_ptr<ScaleTo> create(float duration, float scaleX, float scaleY) {
        return std::make_unique<ScaleTo>(duration, scaleX, scaleY);
    }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    // Placeholders, since the constructor sets only the end scales.
    float startX_ = 1, startY_ = 1;
    float endX_, endY_;
};

// Turns to an absolute angle the short way round.
class RotateTo : public Action {
public:
    RotateTo(float duration, float degrees) : Action(duration), end_(degrees) {}
    static std::unique_ptr<RotateTo> create(float duration, float degrees) {
        return std::make_unique<RotateTo>(duration, degrees);
    }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float start_ = 0;
    // Depends on the start angle, so the constructor cannot fill it in: from 350 to 10 the short
    // way is 20, not -340.
    float delta_ = 0;
    float end_;
};

// Turns by a relative angle, kept exactly as given: 720 stays two full turns, and a negative angle
// turns anticlockwise.
class RotateBy : public Action {
public:
    RotateBy(float duration, float degrees) : Action(duration), delta_(degrees) {}
    static std::unique_ptr<RotateBy> create(float duration, float degrees) {
        return std::make_unique<RotateBy>(duration, degrees);
    }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float start_ = 0;
    float delta_;
};

// Hops to a point in `jumps` arcs of the given height (points) above the straight path.
class JumpTo : public Action {
public:
    // A jump count of zero or less becomes 1, so jumps_ is at least 1: 3 stays 3, while 0 and -2
    // both give one arc.
    JumpTo(float duration, Point destination, float height, int jumps)
        : Action(duration), end_(destination), height_(height), jumps_(jumps > 0 ? jumps : 1) {}
    static std::unique_ptr<JumpTo> create(float duration, Point destination, float height, int jumps) {
        return std::make_unique<JumpTo>(duration, destination, height, jumps);
    }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Point start_;
    Point end_;
    float height_;
    int jumps_;
};

class DelayTime : public Action {
public:
    explicit DelayTime(float duration) : Action(duration) {}
    static std::unique_ptr<DelayTime> create(float duration) { return std::make_unique<DelayTime>(duration); }
    // Progress is ignored and the target left as it is; only the duration held by Action matters.
    void update(float) override {}
};

} // namespace engine
