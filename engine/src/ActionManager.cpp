/*
 * Steps the actions attached to nodes, at most once per update. An ended entry is first marked
 * dead and erased later, so callbacks may add or remove actions while others run. Call beginFrame
 * before update in each frame, since the frame number decides which entries are old enough to
 * step.
 */
#include <engine/ActionManager.h>

#include <engine/Node.h>

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

Action* ActionManager::add(Node& target, ActionPtr action) {
    if (!action) return nullptr;
    Action* raw = action.get();
    return start(target, {target.weak_from_this(), &target, std::move(action), nullptr, raw, frame_});
}

Action* ActionManager::add(Node& target, const std::shared_ptr<Action>& kept) {
    if (!kept) return nullptr;
    for (auto& entry : entries_)
        if (entry.action == kept.get() && !entry.dead) {
            // Adding a kept action that is still running ends the old run first, so it has one
            // live entry and starts over.
            entry.dead = true;
            kept->stop();
        }
    return start(target, {target.weak_from_this(), &target, nullptr, kept, kept.get(), frame_});
}

Action* ActionManager::start(Node& target, Entry entry) {
    Action* action = entry.action;
    action->startWithTarget(&target);
    entries_.push_back(std::move(entry));
    return action;
}

void ActionManager::remove(Action* action) {
    for (auto& entry : entries_)
        if (entry.action == action && !entry.dead) {
            // Marked before stop(), so a callback that removes the same action again finds it dead
            // and does not stop it twice.
            entry.dead = true;
            action->stop();
        }
    compact();
}

void ActionManager::removeAllFrom(const Node& target) {
    for (auto& entry : entries_)
        if (entry.targetAddress == &target && !entry.dead) {
            entry.dead = true;
            entry.action->stop();
        }
    compact();
}

std::size_t ActionManager::countFor(const Node& target) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.dead && e.targetAddress == &target;
    }));
}

void ActionManager::beginFrame() { ++frame_; }

void ActionManager::update(double dt) {
    updating_ = true;
    // By index, the entry looked up afresh after the step: a callback inside an action may add
    // actions, which may move the entries.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // An action added while frame_ is 5 is skipped until beginFrame makes it 6.
        if (entries_[i].dead || entries_[i].addedFrame >= frame_) continue;
        // Held for the step: a callback inside the action may remove its own target.
        std::shared_ptr<Node> target = entries_[i].target.lock();
        if (!target) {
            entries_[i].dead = true;
            continue;
        }
        // The entry stays, but no time passes for its action until the node runs again.
        if (!target->isRunning()) continue;
        Action* action = entries_[i].action;
        action->step(static_cast<float>(dt));
        // The step itself may have removed the action, which has then been stopped already.
        if (!entries_[i].dead && action->isDone()) {
            entries_[i].dead = true;
            action->stop();
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    // Erasing during update would shift the indices and could free the action being stepped;
    // update compacts once its loop ends.
    if (updating_) return;
    std::erase_if(entries_, [](const Entry& entry) { return entry.dead; });
}

} // namespace engine
