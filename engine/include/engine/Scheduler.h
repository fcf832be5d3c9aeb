#pragma once

#include <engine/TimerKey.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

using TimerCallback = std::function<void(float dt)>;
// Calls the member function held in the key on the target: what a schedule(&T::op, ...) timer
// fires, held as a plain function pointer so that scheduling one never allocates.
using MemberTimer = void (*)(Node& target, const TimerKey& key, float dt);

// Timers per target and operation, ticked once per frame while their target is running.
// Asking again for a timer that is already scheduled for the same target and operation only
// sets its interval: no second timer, and a pending one-shot keeps its original moment.
// Finished timers are kept for reuse, so scheduling in a steady game allocates nothing beyond
// what its callback itself needs.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Repeats every `interval` seconds (0 = every frame), first after `interval`.
    void schedule(Node& target, TimerKey key, TimerCallback callback, float interval);
    // Fires once, `delay` seconds from now.
    void scheduleOnce(Node& target, TimerKey key, TimerCallback callback, float delay);
    void schedule(Node& target, TimerKey key, MemberTimer call, float interval);
    void scheduleOnce(Node& target, TimerKey key, MemberTimer call, float delay);
    void unschedule(const Node& target, const TimerKey& key);
    void unscheduleAll(const Node& target);
    bool isScheduled(const Node& target, const TimerKey& key) const;
    std::size_t timerCount() const;

    // Starts a frame: whatever is scheduled from now on first counts time on the next frame.
    void beginFrame();
    // Fires the due timers of running targets; each timer fires at most once per frame.
    void update(double dt);
    std::uint64_t frame() const { return frame_; }

private:
    struct Timer;
    Timer* find(const Node& target, const TimerKey& key) const;
    void add(Node& target, TimerKey key, TimerCallback callback, MemberTimer call, float interval, bool once);
    void compact();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Timer>> spare_;
    std::uint64_t frame_ = 0;
    bool updating_ = false;
};

} // namespace engine
