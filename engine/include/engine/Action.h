#pragma once

#include <memory>

namespace engine {

class Node;

// A timed change of a node. Interval actions map elapsed time to a progress 0..1 and apply it
// in update(); instant actions have no duration and complete on their first step.
class Action {
public:
    explicit Action(float duration = 0) : duration_(duration > 0 ? duration : 0) {}
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    virtual void startWithTarget(Node* target);
    virtual void stop() { target_ = nullptr; }
    // Advances by dt seconds.
    virtual void step(float dt);
    // Applies the given progress: 0 at the start, 1 at the end (eases may overshoot).
    virtual void update(float progress) = 0;
    virtual bool isDone() const;

    float duration() const { return duration_; }
    double elapsed() const { return elapsed_; }
    Node* target() const { return target_; }

protected:
    Node* target_ = nullptr;

private:
    float duration_;
    double elapsed_ = 0;
};

using ActionPtr = std::unique_ptr<Action>;

} // namespace engine
