/*
 * Hands touches to registered receivers: first to single receivers in order of priority, one touch
 * at a time, then whatever was not swallowed to the set receivers as a group. A single receiver
 * that accepts a touch when it begins claims its id, and later phases of that touch reach only the
 * single receivers holding the claim. Covers and the guard left by an earlier tap are consulted
 * only when a touch begins. Receivers may be added or removed during a dispatch, which runs on
 * copies of the lists that share their entries with the originals.
 */
#include <engine/TouchDispatcher.h>

#include <engine/Engine.h>
#include <engine/Node.h>

#include <algorithm>

namespace engine {

namespace {
// Fingers one receiver may hold at once before its list of them grows.
constexpr std::size_t kClaimedRoom = 10;

const Node& rootOf(const Node& node) {
    const Node* root = &node;
    while (root->parent()) root = root->parent();
    return *root;
}

// A node counts as inside itself, so a cover does not block its own touches.
bool isInside(const Node& node, const Node& ancestor) {
    for (const Node* n = &node; n; n = n->parent())
        if (n == &ancestor) return true;
    return false;
}

bool shows(const Node& cover) {
    const AffineTransform toWorld = cover.nodeToWorldTransform();
    return cover.isRunning() && cover.isVisibleInTree() && cover.opacity() > 0 && toWorld.a * toWorld.d - toWorld.b * toWorld.c != 0;
}
} // namespace

// A node already registered, in either list, keeps its first registration and this call does
// nothing.
void TouchDispatcher::addReceiver(Node& node, TouchReceiver& receiver, int priority, bool swallows) {
    if (isRegistered(node)) return;
    auto entry = std::make_shared<Single>(Single{node.weak_from_this(), &node, &receiver, priority, swallows, {}});
    entry->claimed.reserve(kClaimedRoom);
    // Among equal priorities the newest comes first: what is added later is drawn on top.
    auto at = std::lower_bound(singles_.begin(), singles_.end(), priority,
                               [](const auto& other, int p) { return other->priority < p; });
    // With priorities 0, 0, 1 in the list, a new 0 goes to the front and a new 1 to index 2, ahead
    // of the old 1.
    singles_.insert(at, std::move(entry));
}

void TouchDispatcher::addSetReceiver(Node& node, TouchSetReceiver& receiver) {
    if (isRegistered(node)) return;
    multis_.push_back(std::make_shared<Multi>(Multi{node.weak_from_this(), &node, &receiver}));
}

void TouchDispatcher::remove(const Node& node) {
    // Flag before erasing: a dispatch under way iterates its own copy, where the shared flag is
    // the only sign that the entry has left.
    for (auto& s : singles_)
        if (s->address == &node) s->removed = true;
    for (auto& m : multis_)
        if (m->address == &node) m->removed = true;
    std::erase_if(singles_, [&](const auto& s) { return s->address == &node; });
    std::erase_if(multis_, [&](const auto& m) { return m->address == &node; });
}

void TouchDispatcher::addCover(Node& cover, CoverArea area) {
    // Adding a cover again replaces its earlier area, and covers whose node is gone are dropped on
    // the way.
    std::erase_if(covers_, [&](const Cover& c) { return c.node.expired() || c.node.lock().get() == &cover; });
    covers_.push_back({cover.weak_from_this(), area});
}

void TouchDispatcher::guardTap(const Node& receiver, Rect area) {
    guard_ = {receiver.weak_from_this(), area, Engine::current().director().time() + kDoubleTapSeconds};
}

bool TouchDispatcher::isCovered(const Node& node, Point world) const {
    for (const Cover& c : covers_) {
        const auto cover = c.node.lock();
        if (!cover || !shows(*cover)) continue;
        if (c.area == CoverArea::Drawing && !cover->worldBoundingBox().containsPoint(world)) continue;
        // A cover blocks only nodes of its own tree that lie outside its subtree.
        if (&rootOf(node) == &rootOf(*cover) && !isInside(node, *cover)) return true;
    }
    return false;
}

// Within the time and area of the guard, a tap still passes if the guarded receiver is registered
// as a single, reaches the point and is not covered. Otherwise it is held back, also when the
// receiver no longer exists.
bool TouchDispatcher::isGuarded(Point world) const {
    if (Engine::current().director().time() >= guard_.until || !guard_.area.containsPoint(world)) return false;
    const auto receiver = guard_.receiver.lock();
    if (!receiver) return true;
    const auto entry = std::find_if(singles_.begin(), singles_.end(), [&](const auto& s) { return s->address == receiver.get(); });
    return entry == singles_.end() || !(*entry)->receiver->reach(world) || isCovered(*receiver, world);
}

// Uses the raw address, so callers first make sure that the node is still alive.
bool TouchDispatcher::mayOffer(const Single& entry, Point world) const { return !isCovered(*entry.address, world); }

bool TouchDispatcher::isRegistered(const Node& node) const {
    return std::any_of(singles_.begin(), singles_.end(), [&](const auto& s) { return s->address == &node; }) ||
           std::any_of(multis_.begin(), multis_.end(), [&](const auto& m) { return m->address == &node; });
}

// Reads the copy that dispatch() has just made. Empty when no receiver that may be offered the
// touch reports a distance.
std::optional<float> TouchDispatcher::nearestReach(Point world) const {
    std::optional<float> nearest;
    for (const auto& entry : singlesNow_) {
        if (entry->removed || entry->node.expired() || !mayOffer(*entry, world)) continue;
        const auto reach = entry->receiver->reach(world);
        if (reach && (!nearest || *reach < *nearest)) nearest = reach;
    }
    return nearest;
}

// Returns whether the touch stops here, which takes both a claim and a swallowing entry.
bool TouchDispatcher::offerToSingle(Single& entry, TouchPhase phase, Touch& touch, std::optional<float> nearest) {
    const bool ending = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    bool claimedHere = false;
    if (phase == TouchPhase::Began) {
        const auto reach = nearest ? entry.receiver->reach(touch.location()) : std::nullopt;
        // Nearness goes before priority: with a nearest of 0, a receiver at 6 is passed over even
        // if it comes first. Equal distances are asked in list order, and a receiver without a
        // distance is still asked.
        if (reach && *reach > *nearest) return false;
        claimedHere = entry.receiver->touchBegan(touch);
        // touchBegan() may have removed this very entry, which then must not take a claim.
        if (claimedHere && !entry.removed && std::find(entry.claimed.begin(), entry.claimed.end(), touch.id()) == entry.claimed.end())
            entry.claimed.push_back(touch.id());
    } else if (std::find(entry.claimed.begin(), entry.claimed.end(), touch.id()) != entry.claimed.end()) {
        claimedHere = true;
        // The claim goes before the callback runs, so the receiver no longer holds the touch while
        // it handles the end.
        if (ending) std::erase(entry.claimed, touch.id());
        switch (phase) {
        case TouchPhase::Moved: entry.receiver->touchMoved(touch); break;
        case TouchPhase::Ended: entry.receiver->touchEnded(touch); break;
        case TouchPhase::Cancelled: entry.receiver->touchCancelled(touch); break;
        case TouchPhase::Began: break;
        }
    }
    return claimedHere && entry.swallows;
}

void TouchDispatcher::dispatch(TouchPhase phase, const TouchSet& touches) {
    if (!enabled_) return;
    // Receivers may come and go during the calls: work on copies, skip whoever left.
    singlesNow_ = singles_;
    multisNow_ = multis_;
    const auto& singles = singlesNow_;
    const auto& multis = multisNow_;
    TouchSet& left = left_;
    left.clear();
    for (Touch* touch : touches) {
        const bool began = phase == TouchPhase::Began;
        // The second tap of a double tap where the first one's control has gone reaches nobody.
        const bool guarded = began && isGuarded(touch->location());
        bool swallowed = guarded;
        const auto nearest = began ? nearestReach(touch->location()) : std::nullopt;
        for (const auto& entry : singles) {
            if (guarded) break;
            if (entry->removed) continue;
            // Holding the node keeps it alive through the callback, even if that drops the last
            // other reference.
            auto node = entry->node.lock();
            // A cover that appears in mid-touch does not cut off a receiver that already holds the
            // touch; it still gets the moves and the end.
            if (!node || (began && !mayOffer(*entry, touch->location()))) continue;
            if (offerToSingle(*entry, phase, *touch, nearest)) {
                swallowed = true;
                break;
            }
        }
        // Decided anew in each phase: a touch claimed by a swallowing receiver stays hidden from
        // the set receivers when it moves and ends too.
        if (!swallowed) left.push_back(touch);
    }
    if (left.empty()) return;
    for (const auto& entry : multis) {
        // An earlier receiver, single or set, may have removed this one during the same dispatch.
        if (entry->removed) continue;
        auto node = entry->node.lock();
        if (!node) continue;
        switch (phase) {
        case TouchPhase::Began: entry->receiver->touchesBegan(left); break;
        case TouchPhase::Moved: entry->receiver->touchesMoved(left); break;
        case TouchPhase::Ended: entry->receiver->touchesEnded(left); break;
        case TouchPhase::Cancelled: entry->receiver->touchesCancelled(left); break;
        }
    }
}

} // namespace engine
