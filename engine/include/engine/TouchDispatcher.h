#pragma once

#include <engine/Touch.h>

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Node;

// Takes single touches. A receiver that claims a touch on touch-down gets its later phases;
// if it also swallows, the touch goes to nobody after it.
class TouchReceiver {
public:
    virtual ~TouchReceiver() = default;
    virtual bool touchBegan(Touch& touch) = 0;
    virtual void touchMoved(Touch&) {}
    virtual void touchEnded(Touch&) {}
    virtual void touchCancelled(Touch&) {}
    // For receivers whose targets take touches a little beyond their drawing: how far from a
    // target's drawing a touch-down at the world point is, if one would take it (0: on it).
    // Nothing: the receiver decides by itself in touchBegan.
    virtual std::optional<float> reach(Point) const { return std::nullopt; }
};

// Takes whatever touches the single-touch receivers left, a set at a time.
class TouchSetReceiver {
public:
    virtual ~TouchSetReceiver() = default;
    virtual void touchesBegan(const TouchSet&) {}
    virtual void touchesMoved(const TouchSet&) {}
    virtual void touchesEnded(const TouchSet&) {}
    virtual void touchesCancelled(const TouchSet&) {}
};

// Single-touch receivers first, by priority (lower first; among equal priorities the one
// registered last, which is usually the one on top, first),
// then the touch-set receivers in order of registration. A touch-down goes past the receivers
// that tell a reach farther than another's, so where grown touch areas overlap the target
// under the finger, or else the nearest, takes it.
class TouchDispatcher {
public:
    static constexpr int kMenuPriority = -128;

    void addReceiver(Node& node, TouchReceiver& receiver, int priority, bool swallows);
    void addSetReceiver(Node& node, TouchSetReceiver& receiver);
    void remove(const Node& node);
    bool isRegistered(const Node& node) const;

    void dispatch(TouchPhase phase, const TouchSet& touches);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    struct Single {
        std::weak_ptr<Node> node;
        const Node* address;
        TouchReceiver* receiver;
        int priority;
        bool swallows;
        // The touches it took, a few at most: room for them is taken when it is added, so a
        // touch that lands allocates nothing.
        std::vector<int> claimed;
        bool removed = false;
    };
    struct Multi {
        std::weak_ptr<Node> node;
        const Node* address;
        TouchSetReceiver* receiver;
        bool removed = false;
    };
    bool offerToSingle(Single& entry, TouchPhase phase, Touch& touch, std::optional<float> nearest);
    std::optional<float> nearestReach(Point world) const;

    std::vector<std::shared_ptr<Single>> singles_;
    std::vector<std::shared_ptr<Multi>> multis_;
    // Reused from event to event so that dispatching a drag allocates nothing.
    std::vector<std::shared_ptr<Single>> singlesNow_;
    std::vector<std::shared_ptr<Multi>> multisNow_;
    TouchSet left_;
    bool enabled_ = true;
};

} // namespace engine
