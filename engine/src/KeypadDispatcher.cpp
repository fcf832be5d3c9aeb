/*
 * Passes the back key to the registered receivers in the order they were added. Entries are found
 * by node address and hold the node weakly, so registering does not keep it alive.
 */
#include <engine/KeypadDispatcher.h>

#include <engine/Node.h>

#include <algorithm>

namespace engine {

void KeypadDispatcher::add(Node& node, KeypadReceiver& receiver) {
    if (!isRegistered(node)) entries_.push_back({node.weak_from_this(), &node, &receiver});
}

void KeypadDispatcher::remove(const Node& node) {
    std::erase_if(entries_, [&](const Entry& e) { return e.address == &node; });
}

bool KeypadDispatcher::isRegistered(const Node& node) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.address == &node; });
}

void KeypadDispatcher::dispatchBack() {
    // Works on a copy, since a handler may add or remove entries during the loop.
    const auto entries = entries_;
    for (const Entry& entry : entries) {
        // The lock also keeps the node alive through its own handler.
        auto node = entry.node.lock();
        // A receiver removed by an earlier one's handler is skipped.
        if (node && isRegistered(*node)) entry.receiver->keyBackClicked();
    }
}

} // namespace engine
