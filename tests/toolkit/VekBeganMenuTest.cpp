#include "Harness.h"
#include "TestImages.h"

#include "toolkit/VekBeganMenu.h"

#include <engine/Layer.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Point;
using harness::Harness;

// Records what reaches the scene's own touch-set handlers.
class TouchLog : public engine::Layer {
public:
    void touchesBegan(const engine::TouchSet& touches) override { note("began", touches); }
    void touchesMoved(const engine::TouchSet& touches) override { note("moved", touches); }
    void touchesEnded(const engine::TouchSet& touches) override { note("ended", touches); }
    std::vector<std::string> seen;

private:
    void note(const char* phase, const engine::TouchSet& touches) {
        for (const engine::Touch* touch : touches) seen.push_back(phase + std::to_string(touch->id()));
    }
};

// World points of the item centres and of a spot with no item (items are 100 points square).
constexpr Point kLeft{80, 240};
constexpr Point kRight{240, 240};
constexpr Point kEmpty{160, 400};

Point canvas(Point world) {
    const engine::Size win = engine::Engine::current().director().winSize();
    return {world.x * harness::kCanvas.width / win.width, world.y * harness::kCanvas.height / win.height};
}

struct Images {
    harness::TestImages images;
    Images() { images.add("button.png", 100, 100); }
};

// A touch-enabled layer holding a touch-began menu of two items at kLeft and kRight.
struct VekBeganMenuTest : ::testing::Test {
    Images files;
    Harness h{{640, 960}, files.images.folder()};
    int leftFired = 0;
    int rightFired = 0;
    std::shared_ptr<TouchLog> layer = engine::Node::make<TouchLog>();
    std::shared_ptr<engine::MenuItemImage> left = item(kLeft, leftFired);
    std::shared_ptr<engine::MenuItemImage> right = item(kRight, rightFired);
    VekBeganMenu* menu = nullptr;

    VekBeganMenuTest() {
        auto scene = engine::Scene::create();
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        menu = VekBeganMenu::btnAdd(layer.get(), 0, 0, left, right);
        h.run(scene);
    }

    std::shared_ptr<engine::MenuItemImage> item(Point at, int& fired) {
        auto made = engine::MenuItemImage::create("button.png", "button.png", [&fired](engine::MenuItem*) { ++fired; });
        made->setPosition(at);
        return made;
    }
    void down(Point world, int finger = 0) { h.touchDown(canvas(world), finger); }
    void move(Point world, int finger = 0) { h.touchMove(canvas(world), finger); }
    void up(Point world, int finger = 0) { h.touchUp(canvas(world), finger); }
};

TEST_F(VekBeganMenuTest, BuildsAMenuOfTheItemsAtThePointOnTheParent) {
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parent(), layer.get());
    EXPECT_EQ(menu->zOrder(), 0);
    EXPECT_EQ(menu->position(), (Point{0, 0}));
    EXPECT_EQ(left->parent(), menu);
    EXPECT_EQ(right->parent(), menu);
    EXPECT_EQ(VekBeganMenu::btnAdd(layer.get(), 10, 20)->position(), (Point{10, 20}));
    EXPECT_EQ(VekBeganMenu::btnAdd(nullptr, 0, 0, item(kLeft, leftFired)), nullptr);
    EXPECT_TRUE(h.log().contains("no parent"));
}

TEST_F(VekBeganMenuTest, FiresOnTouchDownOnceEvenWhenLiftedElsewhere) {
    down(kLeft);
    EXPECT_EQ(leftFired, 1);
    EXPECT_TRUE(left->isSelected());
    move(kEmpty);
    EXPECT_FALSE(left->isSelected());
    up(kEmpty);
    EXPECT_EQ(leftFired, 1);

    // Lifting over the item does not fire it a second time either.
    down(kLeft);
    up(kLeft);
    EXPECT_EQ(leftFired, 2);
    EXPECT_FALSE(left->isSelected());
}

TEST_F(VekBeganMenuTest, SlidingOntoAnotherItemSelectsItWithoutFiring) {
    down(kLeft);
    move(kRight);
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());
    EXPECT_EQ(right->shownImage(), right->selectedImage());
    up(kRight);
    EXPECT_EQ(leftFired, 1);
    EXPECT_EQ(rightFired, 0);
    EXPECT_FALSE(right->isSelected());
}

TEST_F(VekBeganMenuTest, RefusesASecondFingerWhileTheFirstIsDown) {
    down(kLeft, 0);
    down(kRight, 1);
    EXPECT_EQ(rightFired, 0);
    EXPECT_TRUE(left->isSelected());
    EXPECT_FALSE(right->isSelected());
    up(kRight, 1);
    EXPECT_TRUE(left->isSelected()) << "the refused finger must not end the first one's touch";
    up(kLeft, 0);

    down(kRight, 1);
    EXPECT_EQ(rightFired, 1);
}

// A tool picked from a shelf and dragged through the scene, while a second child's finger (or a
// palm) lands on the other shelf item, moves and lifts: none of it reaches the menu or the
// scene, so the tool in the hand neither moves with it nor drops.
TEST_F(VekBeganMenuTest, ASecondFingerDuringADragReachesNeitherTheShelfNorTheScene) {
    down(kLeft, 0);
    move(kEmpty, 0);
    down(kRight, 1);
    move({200, 300}, 1);
    move({170, 390}, 0);
    up({200, 300}, 1);
    move({150, 380}, 0);
    up({150, 380}, 0);
    EXPECT_EQ(leftFired, 1);
    EXPECT_EQ(rightFired, 0) << "no shelf item is pressed mid-drag";
    EXPECT_EQ(layer->seen, (std::vector<std::string>{"began0", "moved0", "moved0", "moved0", "ended0"}));
}

TEST_F(VekBeganMenuTest, IgnoresTouchesItMayNotTakeAndStaysReady) {
    struct Case {
        const char* name;
        std::function<void(VekBeganMenuTest&)> refuse;
        std::function<void(VekBeganMenuTest&)> restore;
    };
    const Case cases[] = {
        {"hidden ancestor", [](auto& t) { t.layer->setVisible(false); }, [](auto& t) { t.layer->setVisible(true); }},
        {"hidden menu", [](auto& t) { t.menu->setVisible(false); }, [](auto& t) { t.menu->setVisible(true); }},
        {"disabled menu", [](auto& t) { t.menu->setEnabled(false); }, [](auto& t) { t.menu->setEnabled(true); }},
        {"disabled item", [](auto& t) { t.left->setEnabled(false); }, [](auto& t) { t.left->setEnabled(true); }},
        {"hidden item", [](auto& t) { t.left->setVisible(false); }, [](auto& t) { t.left->setVisible(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leftFired = 0;
        c.refuse(*this);
        down(kLeft);
        EXPECT_FALSE(left->isSelected());
        up(kLeft);
        c.restore(*this);
        down(kLeft);
        up(kLeft);
        EXPECT_EQ(leftFired, 1);
    }

    // A touch on no item is refused too, and leaves the menu free for the next gesture.
    leftFired = 0;
    down(kEmpty, 0);
    up(kEmpty, 0);
    down(kLeft, 1);
    EXPECT_EQ(leftFired, 1);
}

TEST_F(VekBeganMenuTest, LetsTheSceneSeeEveryTouchWhileAStandardMenuSwallows) {
    down(kLeft);
    move(kEmpty);
    up(kEmpty);
    EXPECT_EQ(leftFired, 1);
    EXPECT_EQ(layer->seen, (std::vector<std::string>{"began0", "moved0", "ended0"}));

    // A standard menu over the same spot is asked first (-128) and keeps the touch to itself.
    int standardFired = 0;
    auto standard = engine::Menu::create({item(kLeft, standardFired)});
    standard->setPosition(0, 0);
    layer->addChild(standard);
    layer->seen.clear();
    leftFired = 0;
    down(kLeft);
    up(kLeft);
    EXPECT_EQ(standardFired, 1);
    EXPECT_EQ(leftFired, 0);
    EXPECT_TRUE(layer->seen.empty());
}

TEST_F(VekBeganMenuTest, SurvivesACallbackThatTakesItsItemAway) {
    left->setCallback([this](engine::MenuItem* sender) {
        ++leftFired;
        sender->removeFromParent();
    });
    std::weak_ptr<engine::MenuItemImage> gone = left;
    left.reset();
    down(kLeft);
    EXPECT_TRUE(gone.expired());
    move(kRight);
    EXPECT_TRUE(right->isSelected());
    up(kRight);
    EXPECT_EQ(leftFired, 1);
    EXPECT_EQ(rightFired, 0);
}

} // namespace
