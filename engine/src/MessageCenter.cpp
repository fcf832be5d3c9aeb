/*
 * Delivers named messages to handlers tied to nodes, not at once but through a zero-delay timer on
 * each target. post() matches registrations by name and schedules the calls; the scheduler makes
 * them later. Targets are held weakly and dead ones are swept out on each add and post.
 */
#include <engine/MessageCenter.h>

#include <engine/Node.h>

#include <algorithm>
#include <cstdint>

namespace engine {

void MessageCenter::addHandler(const std::string& name, const std::string& group, Node& target,
                               MessageHandler handler) {
    dropDeadTargets();
    // The handler is shared with the timers of pending posts, so removing its group stops later
    // posts but not a call already scheduled.
    registrations_.push_back(
        {name, group, target.weak_from_this(), std::make_shared<MessageHandler>(std::move(handler))});
}

void MessageCenter::removeGroup(const std::string& group) {
    std::erase_if(registrations_, [&](const Registration& r) { return r.group == group; });
}

// Returns how many registrations matched and had a living target, which is the number of calls
// scheduled, not of calls made.
std::size_t MessageCenter::post(const std::string& name, const std::string& parameters) {
    dropDeadTargets();
    std::size_t delivered = 0;
    for (const Registration& registration : registrations_) {
        if (registration.name != name) continue;
        std::shared_ptr<Node> target = registration.target.lock();
        if (!target) continue;
        ++delivered;
        // The target holds the timer, so the call dies with the target if it goes first. One
        // timer per registration: posts of a frame merge, handlers sharing a target do not.
        Node* node = target.get();
        // The handler's address tells apart registrations that share a name and a target.
        const auto handlerId = reinterpret_cast<std::uintptr_t>(registration.handler.get());
        target->scheduleOnce(
            TimerKey("message:" + name + "#" + std::to_string(handlerId)),
            [node, handler = registration.handler, parameters](float) { (*handler)(*node, parameters); }, 0);
    }
    return delivered;
}

std::size_t MessageCenter::handlerCount() const {
    // Dead targets may still be in the list between sweeps, so they are left out of the count.
    return static_cast<std::size_t>(std::count_if(registrations_.begin(), registrations_.end(),
                                                  [](const Registration& r) { return !r.target.expired(); }));
}

void MessageCenter::dropDeadTargets() {
    std::erase_if(registrations_, [](const Registration& r) { return r.target.expired(); });
}

} // namespace engine
