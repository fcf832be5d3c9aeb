/*
 * Fills a menu and hands it to its parent; a null parent is caught before any item has been
 * attached to the menu.
 */
#include "toolkit/VekButton.h"

#include <engine/Log.h>

bool VekButton::placeMenu(std::shared_ptr<VekButton> menu, engine::Node* parent, float x, float y,
                          std::initializer_list<engine::MenuItemPtr> items) {
    if (!parent) {
        engine::log("%s: no parent to add the menu to", menu->kind());
        return false;
    }
    for (const auto& item : items) menu->addChild(item);
    menu->setPosition(x, y);
    parent->addChild(std::move(menu));
    return true;
}
