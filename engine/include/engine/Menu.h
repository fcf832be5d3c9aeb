#pragma once

#include <engine/MenuItem.h>
#include <engine/Node.h>
#include <engine/TouchDispatcher.h>

#include <initializer_list>
#include <memory>
#include <optional>

namespace engine {

// Holds menu items; sits at the window centre unless placed, so items are placed by offsets
// from that centre. The standard menu claims and swallows a touch that lands on an enabled,
// visible item and fires the item when the finger is lifted over it.
class Menu : public Node, public TouchReceiver {
public:
    Menu();
    static std::shared_ptr<Menu> create(std::initializer_list<MenuItemPtr> items = {});
    bool init() override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Items take the menu's opacity.
    void setOpacity(int opacity) override;
    // The enabled, visible item that a touch at a world point takes: the topmost whose drawing
    // it lies on, else the nearest whose touch area (grown to the platform's minimum touch size)
    // holds it; nullptr when none.
    MenuItem* itemAt(Point world) const;
    // How far from the drawing of the item a touch-down would take, nothing when none would.
    std::optional<float> reach(Point world) const override;

    bool touchBegan(Touch& touch) override;
    void touchMoved(Touch& touch) override;
    void touchEnded(Touch& touch) override;
    void touchCancelled(Touch& touch) override;

    void onEnter() override;
    void onExit() override;
    const char* kind() const override { return "Menu"; }

protected:
    // How the menu takes touches; subclasses with other rules pass theirs.
    struct TouchRules {
        int priority;
        bool swallows;
    };
    explicit Menu(TouchRules rules);
    // Whether the menu may take a touch at all: enabled and visible up to the root.
    bool acceptsTouches() const;
    void select(MenuItem* item);
    // The item shown selected, if it is still there.
    MenuItem* selectedItem() const;

    // Weak: the item may be removed (even destroyed) while a finger is down.
    std::weak_ptr<Node> selectedItem_;
    bool tracking_ = false;

private:
    TouchRules rules_;
    bool enabled_ = true;
};

using MenuPtr = std::shared_ptr<Menu>;

} // namespace engine
