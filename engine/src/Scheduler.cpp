#include <engine/Scheduler.h>

#include <engine/Node.h>

#include <algorithm>

namespace engine {

namespace {
// Time is summed in doubles from float steps; a timer due "now" must not slip a frame.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

struct Scheduler::Timer {
    std::weak_ptr<Node> target;
    const Node* targetAddress;
    TimerKey key;
    TimerCallback callback;
    MemberTimer member; // fired in place of the callback when set
    double interval; // for a one-shot: its delay, which asking again never changes
    double elapsed = 0;
    bool once;
    bool dead = false;
    std::uint64_t addedFrame;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::find(const Node& target, const TimerKey& key) const {
    for (const auto& timer : timers_)
        if (!timer->dead && timer->targetAddress == &target && timer->key == key) return timer.get();
    return nullptr;
}

void Scheduler::add(Node& target, TimerKey key, TimerCallback callback, MemberTimer call, float interval, bool once) {
    if (Timer* existing = find(target, key)) {
        // A pending one-shot keeps its moment, whichever kind of timer is asked for.
        if (!once && !existing->once) existing->interval = interval;
        return;
    }
    Timer made{target.weak_from_this(), &target, std::move(key), std::move(callback), call, interval, 0, once, false, frame_};
    if (spare_.empty()) {
        // Room for every timer to end at once, taken now, so ending timers never allocates.
        spare_.reserve(timers_.size() + 1);
        timers_.push_back(std::make_unique<Timer>(std::move(made)));
        return;
    }
    *spare_.back() = std::move(made);
    timers_.push_back(std::move(spare_.back()));
    spare_.pop_back();
}

void Scheduler::schedule(Node& target, TimerKey key, TimerCallback callback, float interval) {
    add(target, std::move(key), std::move(callback), nullptr, std::max(0.0f, interval), false);
}

void Scheduler::scheduleOnce(Node& target, TimerKey key, TimerCallback callback, float delay) {
    add(target, std::move(key), std::move(callback), nullptr, std::max(0.0f, delay), true);
}

void Scheduler::schedule(Node& target, TimerKey key, MemberTimer call, float interval) {
    add(target, std::move(key), nullptr, call, std::max(0.0f, interval), false);
}

void Scheduler::scheduleOnce(Node& target, TimerKey key, MemberTimer call, float delay) {
    add(target, std::move(key), nullptr, call, std::max(0.0f, delay), true);
}

void Scheduler::unschedule(const Node& target, const TimerKey& key) {
    if (Timer* timer = find(target, key)) timer->dead = true;
    compact();
}

void Scheduler::unscheduleAll(const Node& target) {
    for (auto& timer : timers_)
        if (timer->targetAddress == &target) timer->dead = true;
    compact();
}

bool Scheduler::isScheduled(const Node& target, const TimerKey& key) const {
    return find(target, key) != nullptr;
}

std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->dead; }));
}

void Scheduler::beginFrame() { ++frame_; }

void Scheduler::update(double dt) {
    updating_ = true;
    // Index loop: callbacks may schedule new timers, which append and wait for the next frame.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer* timer = timers_[i].get();
        if (timer->dead || timer->addedFrame >= frame_) continue;
        std::shared_ptr<Node> target = timer->target.lock();
        if (!target) {
            timer->dead = true;
            continue;
        }
        if (!target->isRunning()) continue;
        timer->elapsed += dt;
        if (timer->elapsed + kTimeEpsilon < timer->interval) continue;
        timer->elapsed = std::min(timer->elapsed - timer->interval, timer->interval);
        if (timer->once) timer->dead = true;
        if (timer->member)
            timer->member(*target, timer->key, static_cast<float>(dt));
        else
            timer->callback(static_cast<float>(dt));
    }
    updating_ = false;
    compact();
}

void Scheduler::compact() {
    if (updating_) return;
    // What a finished timer's callback holds goes now; the timer itself waits to be reused.
    for (auto& timer : timers_)
        if (timer->dead) {
            timer->callback = nullptr;
            timer->target.reset();
            spare_.push_back(std::move(timer));
        }
    std::erase(timers_, nullptr);
}

} // namespace engine
