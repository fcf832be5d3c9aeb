#include "toolkit/VekBeganMenu.h"

VekBeganMenu::VekBeganMenu() : VekButton(TouchRules{kPriority, false}) {}

std::shared_ptr<VekBeganMenu> VekBeganMenu::create() { return make<VekBeganMenu>(); }

bool VekBeganMenu::touchBegan(engine::Touch& touch) {
    if (tracking_ || !acceptsTouches()) return false;
    engine::MenuItem* item = itemAt(touch.location());
    if (!item) return false;
    tracking_ = true;
    select(item);
    // The callback may remove the item from the menu; hold it until the callback returns.
    auto keep = item->shared_from_this();
    item->activate();
    return true;
}

void VekBeganMenu::touchEnded(engine::Touch&) {
    select(nullptr);
    tracking_ = false;
}
