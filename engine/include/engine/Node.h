#pragma once

#include <engine/AffineTransform.h>
#include <engine/Point.h>
#include <engine/Rect.h>
#include <engine/Scheduler.h>
#include <engine/Size.h>
#include <engine/TimerKey.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Action;
class RenderQueue;

inline constexpr int kNoTag = -1;

// A node of the scene tree. Parents own their children; everything else that points into the
// tree (scene fields, timers, touch receivers) holds it weakly or by plain pointer.
//
// Transform: the anchor point (a fraction of the content size) sits at `position` in the
// parent's space; the node scales and rotates (degrees, clockwise) about that anchor. Nodes
// that ignore the anchor for position (layers, scenes) put their origin at `position` and still
// scale and rotate about the anchor.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Builds a T and runs its init(); a failed init gives nullptr.
    template <class T = Node, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        auto node = std::make_shared<T>(std::forward<Args>(args)...);
        if (!node->init()) return nullptr;
        return node;
    }
    static std::shared_ptr<Node> create() { return make<Node>(); }
    virtual bool init() { return true; }

    // Transform and look.
    Point position() const { return position_; }
    void setPosition(Point p) { position_ = p; transformDirty_ = true; }
    void setPosition(float x, float y) { setPosition({x, y}); }
    Point anchorPoint() const { return anchor_; }
    void setAnchorPoint(Point anchor) { anchor_ = anchor; transformDirty_ = true; }
    bool ignoresAnchorForPosition() const { return ignoreAnchorForPosition_; }
    void setIgnoreAnchorForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; transformDirty_ = true; }
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; transformDirty_ = true; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // The uniform scale; meaningful when x and y agree.
    float scale() const { return scaleX_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; transformDirty_ = true; }
    void setScaleX(float s) { setScale(s, scaleY_); }
    void setScaleY(float s) { setScale(scaleX_, s); }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; transformDirty_ = true; }
    std::uint8_t opacity() const { return opacity_; }
    // Clamped to 0..255 so that stepping past either end never wraps round.
    virtual void setOpacity(int opacity);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    // Changing the z-order of a child re-sorts its siblings on the next visit.
    void setZOrder(int z);

    // Tree.
    Node* parent() const { return parent_; }
    // Adds with z-order 0 unless given; ties draw in order of addition.
    void addChild(std::shared_ptr<Node> child);
    void addChild(std::shared_ptr<Node> child, int zOrder);
    void addChild(std::shared_ptr<Node> child, int zOrder, int tag);
    // Removing stops the child's timers and actions.
    void removeChild(Node* child);
    void removeFromParent();
    // Children in drawing order: z-order, then order of addition.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    // True when this node and every ancestor are visible.
    bool isVisibleInTree() const;

    // Geometry. The node-to-parent transform is kept until one of its inputs is set again.
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    // The content rectangle in the parent's coordinates, axis-aligned.
    Rect boundingBox() const;
    // The content rectangle in world coordinates, axis-aligned.
    Rect worldBoundingBox() const;
    Point convertToNodeSpace(Point world) const;
    Point convertToWorldSpace(Point local) const;

    // Life in a running scene: timers and actions tick only while running.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();

    // Timers (see Scheduler for the re-scheduling rule).
    void schedule(TimerKey key, TimerCallback callback, float interval);
    void scheduleOnce(TimerKey key, TimerCallback callback, float delay);
    void unschedule(const TimerKey& key);
    bool isScheduled(const TimerKey& key) const;
    void unscheduleAllTimers();
    template <class T>
    void schedule(void (T::*operation)(float), float interval) {
        scheduleMember(TimerKey::ofMember(operation), &callMember<T>, interval, false);
    }
    template <class T>
    void scheduleOnce(void (T::*operation)(float), float delay) {
        scheduleMember(TimerKey::ofMember(operation), &callMember<T>, delay, true);
    }
    template <class T>
    void unschedule(void (T::*operation)(float)) {
        unschedule(TimerKey::ofMember(operation));
    }
    template <class T>
    bool isScheduled(void (T::*operation)(float)) const {
        return isScheduled(TimerKey::ofMember(operation));
    }

    // Actions: the first step is on the frame after this call.
    Action* runAction(std::unique_ptr<Action> action);
    // An action the caller keeps to run again (built once, not per run): it starts from its
    // start each time, and running it while it still runs, here or on another node, stops that
    // run first.
    Action* runKeptAction(const std::shared_ptr<Action>& action);
    void stopAllActions();
    void stopAction(Action* action);
    std::size_t numberOfRunningActions() const;

    // Drawing: visits visible nodes in z-order, children below zero first.
    void visit(RenderQueue& queue, const AffineTransform& parentToWorld);
    // What kind of node this is, for dumps and logs.
    virtual const char* kind() const { return "Node"; }

protected:
    virtual void draw(RenderQueue& /*queue*/, const AffineTransform& /*toWorld*/) {}
    // Stops timers and actions here and below; used when a subtree leaves for good.
    void cleanup();

private:
    // The member function is read back from the timer's key when it fires.
    template <class T>
    static void callMember(Node& target, const TimerKey& key, float dt) {
        (static_cast<T&>(target).*key.member<T, void(float)>())(dt);
    }
    void scheduleMember(TimerKey key, MemberTimer call, float interval, bool once);
    void sortChildren();

    Point position_;
    Point anchor_{0, 0};
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool ignoreAnchorForPosition_ = false;
    bool running_ = false;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    mutable bool transformDirty_ = true;
    mutable AffineTransform toParent_;
    std::uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
};

using NodePtr = std::shared_ptr<Node>;

} // namespace engine
