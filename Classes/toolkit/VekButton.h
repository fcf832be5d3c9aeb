#pragma once

#include <engine/Menu.h>

#include <initializer_list>
#include <memory>

// The toolkit's menus: an engine menu whose touch rules each kind of button picks.
class VekButton : public engine::Menu {
protected:
    explicit VekButton(TouchRules rules) : Menu(rules) {}

    // Fills the menu with the items, puts it at (x, y) points and adds it to the parent with
    // the default z-order. Returns the menu, now owned by the parent; nullptr without a parent.
    template <class Button>
    static Button* place(std::shared_ptr<Button> menu, engine::Node* parent, float x, float y,
                         std::initializer_list<engine::MenuItemPtr> items) {
        Button* placed = menu.get();
        return placeMenu(std::move(menu), parent, x, y, items) ? placed : nullptr;
    }

private:
    static bool placeMenu(std::shared_ptr<VekButton> menu, engine::Node* parent, float x, float y,
                          std::initializer_list<engine::MenuItemPtr> items);
};
