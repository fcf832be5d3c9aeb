#include <engine/ActionManager.h>

#include <engine/Node.h>

#include <algorithm>

namespace engine {

struct ActionManager::Entry {
    std::weak_ptr<Node> target;
    const Node* targetAddress;
    ActionPtr action;
    std::uint64_t addedFrame;
    bool dead = false;
};

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

Action* ActionManager::add(Node& target, ActionPtr action) {
    if (!action) return nullptr;
    Action* raw = action.get();
    raw->startWithTarget(&target);
    entries_.push_back(std::make_unique<Entry>(Entry{target.weak_from_this(), &target, std::move(action), frame_}));
    return raw;
}

void ActionManager::remove(Action* action) {
    for (auto& entry : entries_)
        if (entry->action.get() == action && !entry->dead) {
            entry->dead = true;
            action->stop();
        }
    compact();
}

void ActionManager::removeAllFrom(const Node& target) {
    for (auto& entry : entries_)
        if (entry->targetAddress == &target && !entry->dead) {
            entry->dead = true;
            entry->action->stop();
        }
    compact();
}

std::size_t ActionManager::countFor(const Node& target) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
        return !e->dead && e->targetAddress == &target;
    }));
}

void ActionManager::beginFrame() { ++frame_; }

void ActionManager::update(double dt) {
    updating_ = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* entry = entries_[i].get();
        if (entry->dead || entry->addedFrame >= frame_) continue;
        // Held for the step: a callback inside the action may remove its own target.
        std::shared_ptr<Node> target = entry->target.lock();
        if (!target) {
            entry->dead = true;
            continue;
        }
        if (!target->isRunning()) continue;
        Action* action = entry->action.get();
        action->step(static_cast<float>(dt));
        if (!entry->dead && action->isDone()) {
            entry->dead = true;
            action->stop();
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    if (updating_) return;
    std::erase_if(entries_, [](const auto& entry) { return entry->dead; });
}

} // namespace engine
