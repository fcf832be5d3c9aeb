/*
 * Keeps the scene tree: ownership, drawing order, transforms, entering and leaving, and the link
 * from a node to its timers and actions. A parent owns its children through shared pointers, and a
 * child points back with a raw pointer that is cleared on removal or when the parent dies.
 * Children stay sorted by z order and then by arrival, which insertion and visit() both rely on.
 * Timers and actions live in the current engine, so the calls that use them need one.
 */
#include <engine/Node.h>

#include <engine/ActionManager.h>
#include <engine/CallerMistake.h>
#include <engine/Engine.h>
#include <engine/RenderQueue.h>

#include <algorithm>

namespace engine {

namespace {
// Shared by all nodes and only ever counted up, so a child added later always has the higher
// number.
std::uint64_t nextArrival = 0;
}

Node::Node() = default;

Node::~Node() {
    // A node may outlive the engine, in which case there is nothing left to withdraw from.
    if (Engine* engine = Engine::currentOrNull()) {
        engine->scheduler().unscheduleAll(*this);
        engine->actionManager().removeAllFrom(*this);
    }
    // Children held elsewhere survive this node and must not point back to it.
    for (auto& child : children_) child->parent_ = nullptr;
}

// Clamped before narrowing, so 300 becomes 255 and does not wrap to 44.
void Node::setOpacity(int opacity) { opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }

void Node::setZOrder(int z) {
    zOrder_ = z;
    if (parent_) parent_->sortChildren();
}

void Node::sortChildren() {
    std::sort(children_.begin(), children_.end(), [](const NodePtr& l, const NodePtr& r) {
        // std::sort does not keep equal elements in order, so the arrival number settles ties.
        return l->zOrder_ != r->zOrder_ ? l->zOrder_ < r->zOrder_ : l->arrival_ < r->arrival_;
    });
}

void Node::addChild(std::shared_ptr<Node> child) { addChild(std::move(child), 0); }

// A missing child, or one that already has a parent, is reported and left alone; a node is never
// moved silently from one parent to another.
void Node::addChild(std::shared_ptr<Node> child, int zOrder) {
    if (!child) return callerMistake("addChild: asked to add no node to %s", kind());
    if (child->parent_)
        return callerMistake("addChild: %s already has a parent (a %s); remove it from there before adding it to %s",
                             child->kind(), child->parent_->kind(), kind());
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->arrival_ = nextArrival++;
    // Taken before the move below empties the pointer.
    Node* added = child.get();
    // Insert after every sibling that draws before or with it.
    auto at = std::upper_bound(children_.begin(), children_.end(), zOrder,
                               [](int z, const NodePtr& sibling) { return z < sibling->zOrder_; });
    children_.insert(at, std::move(child));
    // Comes last, so the child's onEnter() finds it fully in place and may safely add or remove
    // siblings.
    if (running_) added->onEnter();
}

void Node::addChild(std::shared_ptr<Node> child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(std::move(child), zOrder);
}

void Node::removeChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const NodePtr& c) { return c.get() == child; });
    // A pointer that is not a child of this node, null included, is ignored.
    if (it == children_.end()) return;
    // Keep the child alive until it has left the tree cleanly.
    NodePtr keep = *it;
    // The child leaves and is cleaned up while its parent link still stands, so its handlers can
    // use parent().
    if (running_) keep->onExit();
    keep->cleanup();
    keep->parent_ = nullptr;
    // Searched again, since onExit() may have changed the list and made the first iterator
    // invalid.
    children_.erase(std::find(children_.begin(), children_.end(), keep));
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->parent_)
        if (!node->visible_) return false;
    return true;
}

// The result is cached until transformDirty_ is set, so code that changes position, scale,
// rotation, anchor or content size must set that flag.
AffineTransform Node::nodeToParentTransform() const {
    if (!transformDirty_) return toParent_;
    const Point anchorInPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    AffineTransform turn = AffineTransform::scaling(scaleX_, scaleY_);
    // The scale applies first and the rotation after it, so a turned node is stretched along its
    // own axes.
    if (rotation_ != 0) turn = AffineTransform::rotationClockwise(rotation_) * turn;
    // Scaled and turned about the anchor, which then lands on the position (or, for nodes that
    // ignore the anchor, the origin does).
    Point origin = position_;
    if (ignoreAnchorForPosition_) origin = origin + anchorInPoints;
    // Chooses the offset that puts the anchor on the wanted point. With size 100x40, anchor (0.5,
    // 0.5), scale 2 and position (200, 100), tx is 200 - 2 * 50 = 100 and ty is 100 - 2 * 20 = 60.
    turn.tx = origin.x - (turn.a * anchorInPoints.x + turn.c * anchorInPoints.y);
    turn.ty = origin.y - (turn.b * anchorInPoints.x + turn.d * anchorInPoints.y);
    toParent_ = turn;
    transformDirty_ = false;
    return toParent_;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so a point passes through the nearest parent first
    // and the root last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

Point Node::convertToNodeSpace(Point world) const { return worldToNodeTransform().apply(world); }

Point Node::convertToWorldSpace(Point local) const { return nodeToWorldTransform().apply(local); }

void Node::onEnter() {
    // Set before the loop: a child added meanwhile is entered by addChild(), and the check on
    // running_ keeps it from entering twice.
    running_ = true;
    // Index loop: entering may add children.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->running_) children_[i]->onEnter();
}

void Node::onExit() {
    running_ = false;
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->running_) children_[i]->onExit();
}

// Drops the actions and timers of the whole subtree, so a node that may be added again should
// schedule its timers in onEnter().
void Node::cleanup() {
    stopAllActions();
    unscheduleAllTimers();
    for (auto& child : children_) child->cleanup();
}

void Node::schedule(TimerKey key, TimerCallback callback, float interval) {
    Engine::current().scheduler().schedule(*this, std::move(key), std::move(callback), interval);
}

void Node::scheduleOnce(TimerKey key, TimerCallback callback, float delay) {
    Engine::current().scheduler().scheduleOnce(*this, std::move(key), std::move(callback), delay);
}

void Node::scheduleMember(TimerKey key, MemberTimer call, float interval, bool once) {
    Scheduler& scheduler = Engine::current().scheduler();
    if (once)
        scheduler.scheduleOnce(*this, std::move(key), call, interval);
    else
        scheduler.schedule(*this, std::move(key), call, interval);
}

void Node::unschedule(const TimerKey& key) { Engine::current().scheduler().unschedule(*this, key); }

bool Node::isScheduled(const TimerKey& key) const { return Engine::current().scheduler().isScheduled(*this, key); }

void Node::unscheduleAllTimers() { Engine::current().scheduler().unscheduleAll(*this); }

Action* Node::runAction(std::unique_ptr<Action> action) {
    // The action manager takes over the action; the returned pointer does not own it.
    return Engine::current().actionManager().add(*this, std::move(action));
}

Action* Node::runKeptAction(const std::shared_ptr<Action>& action) {
    return Engine::current().actionManager().add(*this, action);
}

void Node::stopAllActions() { Engine::current().actionManager().removeAllFrom(*this); }

void Node::stopAction(Action* action) { Engine::current().actionManager().remove(action); }

std::size_t Node::numberOfRunningActions() const { return Engine::current().actionManager().countFor(*this); }

void Node::visit(RenderQueue& queue, const AffineTransform& parentToWorld) {
    // Hides the whole subtree, not just this node.
    if (!visible_) return;
    const AffineTransform toWorld = parentToWorld * nodeToParentTransform();
    std::size_t i = 0;
    // The children are sorted, so those with a negative z order come first and are drawn behind
    // the node; the second loop goes on from there.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(queue, toWorld);
    draw(queue, toWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(queue, toWorld);
}

} // namespace engine
