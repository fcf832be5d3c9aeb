#pragma once

#include <engine/Action.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Node;

// Runs actions on their targets while the targets are running.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    Action* add(Node& target, ActionPtr action);
    void remove(Action* action);
    void removeAllFrom(const Node& target);
    std::size_t countFor(const Node& target) const;

    // Starts a frame: actions added from now on take their first step on the next frame.
    void beginFrame();
    void update(double dt);

private:
    struct Entry;
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t frame_ = 0;
    bool updating_ = false;
};

} // namespace engine
