#pragma once

#include <memory>
#include <vector>

namespace engine {

class Node;

class KeypadReceiver {
public:
    virtual ~KeypadReceiver() = default;
    virtual void keyBackClicked() {}
};

// The device's back key, to every keypad-enabled layer of the running scene.
class KeypadDispatcher {
public:
    void add(Node& node, KeypadReceiver& receiver);
    void remove(const Node& node);
    bool isRegistered(const Node& node) const;
    void dispatchBack();

private:
    struct Entry {
        std::weak_ptr<Node> node;
        const Node* address;
        KeypadReceiver* receiver;
    };
    std::vector<Entry> entries_;
};

} // namespace engine
