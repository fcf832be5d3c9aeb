/*
 * Turns one finger's touch into a choice among the menu's items. The item nearest the finger is
 * selected on touch down, picked again on each move, and activated if still selected when the
 * finger lifts. One search, nearestItem, serves both this picking and the distance that reach
 * reports. onEnter registers with the touch dispatcher; onExit unregisters and drops any
 * selection.
 */
#include <engine/Menu.h>

#include <engine/Engine.h>
#include <engine/Layer.h>

#include <limits>

namespace engine {

Menu::Menu() : Menu(TouchRules{TouchDispatcher::kMenuPriority, true}) {}

Menu::Menu(TouchRules rules) : rules_(rules) {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Engine::current().director().winSize());
}

bool Menu::init() {
    const Size win = Engine::current().director().winSize();
    setPosition(win.width / 2, win.height / 2);
    return true;
}

std::shared_ptr<Menu> Menu::create(std::initializer_list<MenuItemPtr> items) {
    auto menu = make<Menu>();
    for (const auto& item : items) menu->addChild(item);
    return menu;
}

void Menu::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (const auto& child : children()) child->setOpacity(opacity);
}

namespace {

struct Candidate {
    MenuItem* item = nullptr;
    float distance = 0;
};

// Farther than any touch area reaches: where a backdrop stands under the finger.
constexpr float kBackdropDistance = std::numeric_limits<float>::infinity();

Candidate nearestItem(const Node& menu, Point world) {
    const float minimum = minimumTouchPoints();
    Candidate best;
    // Topmost first, so that it wins a tie.
    for (auto it = menu.children().rbegin(); it != menu.children().rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        auto distance = item->touchDistance(world, minimum);
        // A backdrop counts just when the point is inside it, and then at infinity, so an item 10
        // points away beats it whichever is met first.
        if (distance && item->isBackdrop()) distance = item->containsWorldPoint(world) ? kBackdropDistance : std::optional<float>{};
        if (!distance || (best.item && *distance >= best.distance)) continue;
        best = {item, *distance};
        if (*distance == 0) break;
    }
    return best;
}

} // namespace

MenuItem* Menu::itemAt(Point world) const { return nearestItem(*this, world).item; }

// Infinity here means just a backdrop lies under the point; nullopt means there is nothing to
// touch.
std::optional<float> Menu::reach(Point world) const {
    if (!acceptsTouches()) return std::nullopt;
    const Candidate nearest = nearestItem(*this, world);
    if (!nearest.item) return std::nullopt;
    return nearest.distance;
}

bool Menu::acceptsTouches() const { return enabled_ && isVisibleInTree(); }

// An item destroyed or moved to another parent since it was selected counts as no selection. The
// cast relies on select storing a MenuItem.
MenuItem* Menu::selectedItem() const {
    auto item = selectedItem_.lock();
    return item && item->parent() == this ? static_cast<MenuItem*>(item.get()) : nullptr;
}

// Staying on the same item changes nothing, so moves within it don't repeat the callbacks;
// otherwise the old item is unselected before the new one is selected.
void Menu::select(MenuItem* item) {
    MenuItem* current = selectedItem();
    if (item == current) return;
    if (current) current->unselected();
    selectedItem_.reset();
    if (!item) return;
    selectedItem_ = item->weak_from_this();
    item->selected();
}

bool Menu::touchBegan(Touch& touch) {
    if (tracking_ || !acceptsTouches()) return false;
    MenuItem* item = itemAt(touch.location());
    if (!item) return false;
    tracking_ = true;
    select(item);
    return true;
}

void Menu::touchMoved(Touch& touch) { select(itemAt(touch.location())); }

void Menu::touchEnded(Touch& touch) {
    select(itemAt(touch.location()));
    tracking_ = false;
    MenuItem* item = selectedItem();
    if (!item) return;
    // The callback may remove the item or the whole menu; hold it until it returns.
    auto keep = item->shared_from_this();
    // Selection and tracking are cleared before the callback runs, so it finds the menu idle.
    select(nullptr);
    if (item->isEnabled() && !item->isBackdrop()) Engine::current().touchDispatcher().guardTap(*this, touchArea(*item, minimumTouchPoints()));
    // Stays last: the callback may destroy the menu, so no member may be used after it.
    item->activate();
}

void Menu::touchCancelled(Touch&) {
    select(nullptr);
    tracking_ = false;
}

void Menu::onEnter() {
    Engine::current().touchDispatcher().addReceiver(*this, *this, rules_.priority, rules_.swallows);
    Node::onEnter();
}

void Menu::onExit() {
    Engine::current().touchDispatcher().remove(*this);
    select(nullptr);
    tracking_ = false;
    Node::onExit();
}

} // namespace engine
