#pragma once

#include "toolkit/VekButton.h"

#include <engine/MenuItem.h>

#include <memory>

// A menu that fires an item the moment a finger lands on it, so the same finger can go on to
// drag something through the scene (a tool taken from a shelf). It takes touches at priority 0
// and never swallows them: the scene's own touch handlers see every touch as well.
//
// One finger at a time. Sliding onto another item only changes which one is shown selected
// (the engine menu's touch-moved rule); lifting or cancelling just unselects.
class VekBeganMenu : public VekButton {
public:
    static constexpr int kPriority = 0;

    VekBeganMenu();
    static std::shared_ptr<VekBeganMenu> create();
    // A menu of the given items at (x, y) points, added to the parent with the default z-order.
    template <class... Items>
    static VekBeganMenu* btnAdd(engine::Node* parent, float x, float y, Items... items) {
        return place(create(), parent, x, y, {engine::MenuItemPtr(std::move(items))...});
    }

    bool touchBegan(engine::Touch& touch) override;
    void touchEnded(engine::Touch& touch) override;

    const char* kind() const override { return "VekBeganMenu"; }
};
