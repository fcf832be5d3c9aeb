#pragma once

#include <engine/Action.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Node;

// Runs actions on their targets while the targets are running. An action is either handed over
// (it goes when it ends) or kept by its caller to run again: a kept action starts from its start
// each time it is run, and running it while it still runs stops that run first. Ended runs leave
// their slots for the next, so a steady game of kept actions allocates nothing.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    Action* add(Node& target, ActionPtr action);
    Action* add(Node& target, const std::shared_ptr<Action>& kept);
    void remove(Action* action);
    void removeAllFrom(const Node& target);
    std::size_t countFor(const Node& target) const;

    // Starts a frame: actions added from now on take their first step on the next frame.
    void beginFrame();
    void update(double dt);

private:
    struct Entry {
        std::weak_ptr<Node> target;
        const Node* targetAddress;
        // One of the two holds the action.
        ActionPtr owned;
        std::shared_ptr<Action> kept;
        Action* action;
        std::uint64_t addedFrame;
        bool dead = false;
    };
    Action* start(Node& target, Entry entry);
    void compact();

    std::vector<Entry> entries_;
    std::uint64_t frame_ = 0;
    bool updating_ = false;
};

} // namespace engine
