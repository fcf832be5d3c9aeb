#pragma once

#include <engine/Rect.h>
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

// What of its scene a cover keeps touches from.
enum class CoverArea {
    // Every control of the scene outside it, wherever the touch lands: a sheet over the scene.
    Scene,
    // The controls outside it, where a touch lands on its drawing: a card over a corner.
    Drawing,
};

// Single-touch receivers first, by priority (lower first; among equal priorities the one
// registered last, which is usually the one on top, first),
// then the touch-set receivers in order of registration. A touch-down goes past the receivers
// that tell a reach farther than another's, so where grown touch areas overlap the target
// under the finger, or else the nearest, takes it.
class TouchDispatcher {
public:
    static constexpr int kMenuPriority = -128;
    // The longest time between the two taps of a double tap.
    static constexpr double kDoubleTapSeconds = 0.5;

    void addReceiver(Node& node, TouchReceiver& receiver, int priority, bool swallows);
    void addSetReceiver(Node& node, TouchSetReceiver& receiver);
    void remove(const Node& node);
    bool isRegistered(const Node& node) const;

    // A cover is drawn over controls of its scene (a sheet, a dialog, a card): while it shows,
    // closing included, a touch-down reaches no single-touch receiver of its scene outside it,
    // not even one peeking out from under it. It shows while it runs, is visible and clear of
    // nothing, and is not squashed to nothing; it stops counting when it is destroyed.
    void addCover(Node& cover, CoverArea area);
    // The second tap of a double tap: for kDoubleTapSeconds after `receiver`'s control fired,
    // a touch-down inside `area` (world points: the area the control took touches over)
    // reaches nobody unless the receiver would still take it there, so it never lands on what
    // lay under a control that vanished, shrank away or went out of use with the first tap.
    void guardTap(const Node& receiver, Rect area);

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
    struct Cover {
        std::weak_ptr<Node> node;
        CoverArea area;
    };
    struct Guard {
        std::weak_ptr<const Node> receiver;
        Rect area;
        double until = -1;
    };
    bool offerToSingle(Single& entry, TouchPhase phase, Touch& touch, std::optional<float> nearest);
    std::optional<float> nearestReach(Point world) const;
    // Whether a showing cover keeps a touch-down at the world point from the receiver's node.
    bool isCovered(const Node& node, Point world) const;
    // Whether the guard keeps a touch-down at the world point from everyone.
    bool isGuarded(Point world) const;
    // Whether a touch-down at the world point may be offered to the entry at all.
    bool mayOffer(const Single& entry, Point world) const;

    std::vector<std::shared_ptr<Single>> singles_;
    std::vector<std::shared_ptr<Multi>> multis_;
    std::vector<Cover> covers_;
    Guard guard_;
    // Reused from event to event so that dispatching a drag allocates nothing.
    std::vector<std::shared_ptr<Single>> singlesNow_;
    std::vector<std::shared_ptr<Multi>> multisNow_;
    TouchSet left_;
    bool enabled_ = true;
};

} // namespace engine
