/*
 * Drives a menu with touches and watches two counters: how often the item's callback fired, and
 * what the touch-enabled layer under the menu heard. A touch the menu takes must leave the layer
 * at zero, and one it declines must reach the layer whole, both down and up. The fixture builds
 * the tree scene, layer, menu, item, and touches are given in canvas pixels. Later tests disable,
 * destroy or remove the item while its touch is still in progress.
 */
#include "RunningScene.h"

#include <engine/Menu.h>
#include <engine/MenuItem.h>

#include <functional>

namespace {

using engine::Point;
using engine::TouchSet;

// Counts what the layer under the menu hears.
class CountingLayer : public engine::Layer {
public:
    void touchesBegan(const TouchSet&) override { ++began; }
    void touchesEnded(const TouchSet&) override { ++ended; }
    int began = 0;
    int ended = 0;
};

// One 100 x 50 item in a menu at the window centre, over a touch-enabled layer. On the
// 768 x 1024 canvas the item covers x 264..504, y 458.7..565.3.
struct MenuTest : RunningScene {
    // The canvas centre. A point is 768 / 320 = 2.4 canvas pixels wide, so the item's 100 points
    // reach 120 pixels to either side.
    static constexpr Point kOnItem{384, 512};
    static constexpr Point kOffItem{100, 100};

    std::shared_ptr<CountingLayer> layer = engine::Node::make<CountingLayer>();
    std::shared_ptr<engine::MenuItemImage> item;
    engine::MenuPtr menu;
    int fired = 0;

    MenuTest() {
        images.add("button.png", 100, 50);
        images.add("button_on.png", 100, 50);
        item = engine::MenuItemImage::create("button.png", "button_on.png", [this](engine::MenuItem*) { ++fired; });
        menu = engine::Menu::create({item});
        layer->setTouchEnabled(true);
        layer->addChild(menu);
        scene->addChild(layer);
    }
};

TEST_F(MenuTest, TakesATouchDownOnAnItemAndFiresItOnReleaseOverIt) {
    h.touchDown(kOnItem);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(item->shownImage(), item->selectedImage());
    // 384 + 20 = 404 is still short of the item's right edge at 504.
    h.touchMove(kOnItem + Point{20, 0});
    h.touchUp(kOnItem + Point{20, 0});
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(item->shownImage(), item->normalImage());
    EXPECT_EQ(layer->began + layer->ended, 0) << "the menu swallows the touch";
}

TEST_F(MenuTest, ReleasingAwayFromTheItemFiresNothingButComingBackDoes) {
    h.drag(kOnItem, kOffItem, 3);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(item->isSelected());

    h.touchDown(kOnItem);
    h.touchMove(kOffItem);
    // The menu keeps the touch while it is away from the item, which is why coming back can select
    // and fire it again.
    EXPECT_FALSE(item->isSelected());
    h.touchMove(kOnItem);
    h.touchUp(kOnItem);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(layer->began + layer->ended, 0);
}

TEST_F(MenuTest, LeavesTheTouchToOthersUnlessItLandsOnAnEnabledVisibleItem) {
    struct Case {
        const char* name;
        Point at;
        std::function<void(MenuTest&)> setUp;
    };
    // The zero scales matter because such a transform has no inverse: a point far from the item
    // and one right on it must both miss.
    const Case cases[] = {
        {"beside the item", kOffItem, [](MenuTest&) {}},
        {"on a disabled item", kOnItem, [](MenuTest& t) { t.item->setEnabled(false); }},
        {"on an invisible item", kOnItem, [](MenuTest& t) { t.item->setVisible(false); }},
        {"on a disabled menu", kOnItem, [](MenuTest& t) { t.menu->setEnabled(false); }},
        {"under an invisible parent", kOnItem, [](MenuTest& t) { t.layer->setVisible(false); }},
        // Scale 0 is one way the game hides things.
        {"anywhere, with the item scaled to nothing", kOffItem, [](MenuTest& t) { t.item->setScale(0); }},
        {"on the item, with the menu squashed flat", kOnItem, [](MenuTest& t) { t.menu->setScaleY(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves all the cases, so whatever the previous case changed is put back
        // first. The fired count is left alone, since no case may raise it.
        item->setEnabled(true);
        item->setVisible(true);
        menu->setEnabled(true);
        layer->setVisible(true);
        item->setScale(1);
        menu->setScale(1);
        layer->began = layer->ended = 0;
        c.setUp(*this);
        h.tap(c.at);
        EXPECT_EQ(fired, 0);
        EXPECT_EQ(layer->began, 1);
        EXPECT_EQ(layer->ended, 1);
    }
}

TEST_F(MenuTest, AnItemDisabledWhileHeldDoesNotFire) {
    h.touchDown(kOnItem);
    item->setEnabled(false);
    h.touchUp(kOnItem);
    EXPECT_EQ(fired, 0);
    // The release still has to bring back the normal image, though the item is disabled by then.
    EXPECT_EQ(item->shownImage(), item->normalImage());
}

TEST_F(MenuTest, AnItemDestroyedWhileHeldIsForgotten) {
    h.touchDown(kOnItem);
    // The menu's and the test's pointers both go, so the move and release that follow have no item
    // to reach.
    menu->removeChild(item.get());
    item.reset();
    h.touchMove(kOnItem + Point{5, 0});
    h.touchUp(kOnItem);
    EXPECT_EQ(fired, 0);
}

TEST_F(MenuTest, ACallbackMayRemoveItsOwnMenu) {
    item->setCallback([this](engine::MenuItem*) {
        // The count rises first; then the menu leaves the tree and the test's pointers are
        // dropped, all while the item's own callback is running.
        ++fired;
        menu->removeFromParent();
        menu.reset();
        item.reset();
    });
    h.tap(kOnItem);
    EXPECT_EQ(fired, 1);
    // Without the wait the second tap would fall under the double-tap guard and the layer would
    // not hear it.
    h.advanceSeconds(engine::TouchDispatcher::kDoubleTapSeconds);
    h.tap(kOnItem);
    EXPECT_EQ(layer->began, 1) << "the removed menu no longer takes touches";
}

TEST_F(MenuTest, PassesItsOpacityToItsItemsAndTheirImages) {
    menu->setOpacity(90);
    EXPECT_EQ(item->opacity(), 90);
    EXPECT_EQ(item->normalImage()->opacity(), 90);
    EXPECT_EQ(item->selectedImage()->opacity(), 90);
    // Values above 255 are clamped, not wrapped.
    menu->setOpacity(300);
    EXPECT_EQ(item->normalImage()->opacity(), 255);
}

} // namespace
