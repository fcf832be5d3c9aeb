#include "Harness.h"
#include "TestImages.h"

#include <engine/Menu.h>
#include <engine/Layer.h>
#include <engine/MenuItem.h>
#include <engine/Sprite.h>
#include <engine/TouchDispatcher.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Point;

// Counts what the layer under the menus hears.
class CountingLayer : public engine::Layer {
public:
    void touchesBegan(const engine::TouchSet&) override { ++began; }
    int began = 0;
};

// Menus of 20 x 20 point items over a touch-enabled layer, with a minimum touch size of 44
// window points. At 640 x 960 pixels and two pixels a window point, a window point is a design
// point.
struct TouchSizeTest : ::testing::Test {
    harness::TestImages images;
    std::unique_ptr<harness::Harness> h;
    std::shared_ptr<CountingLayer> layer;
    std::vector<std::string> fired;

    TouchSizeTest() {
        images.add("small.png", 20, 20);
        images.add("large.png", 100, 100);
        h = std::make_unique<harness::Harness>(engine::Size{640, 960}, images.folder(), nullptr,
                                               [](engine::Platform& platform) { platform.settings.minimumTouchSize = 44; });
        h->director().setFrameSize({640, 960}, 2);
        layer = engine::Node::make<CountingLayer>();
        layer->setTouchEnabled(true);
        auto scene = engine::Scene::create();
        scene->addChild(layer);
        h->run(scene);
    }

    // An item of the image alone in a menu, centred at a point, its name fired when it fires.
    engine::MenuItemImage& add(const std::string& image, Point at, const std::string& name) {
        auto item = engine::MenuItemImage::create(image, image, [this, name](engine::MenuItem*) { fired.push_back(name); });
        auto menu = engine::Menu::create({item});
        menu->setPosition(at);
        layer->addChild(menu);
        return *item;
    }

    // A tap at a point in design points.
    void tap(Point world) { h->tap({world.x * 768 / 320, world.y * 1024 / 480}); }
    // A tap once the last one's double-tap guard is over.
    void tapLater(Point world) {
        h->advanceSeconds(engine::TouchDispatcher::kDoubleTapSeconds);
        tap(world);
    }

    // A full-window node over the layer, holding a menu of one small item at a point.
    std::shared_ptr<engine::Node> sheetWith(Point at, const std::string& name) {
        auto sheet = engine::Layer::create();
        sheet->setPosition(0, 0);
        auto item = engine::MenuItemImage::create("small.png", "small.png", [this, name](engine::MenuItem*) { fired.push_back(name); });
        auto menu = engine::Menu::create({item});
        menu->setPosition(at);
        sheet->addChild(menu);
        layer->addChild(sheet);
        return sheet;
    }
};

TEST_F(TouchSizeTest, ASmallItemTakesTouchesOverTheMinimumSizeAboutItsCentre) {
    add("small.png", {100, 100}, "small");
    tap({121, 79});
    EXPECT_EQ(fired, std::vector<std::string>{"small"});
    tap({123, 100});
    tap({100, 77});
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(layer->began, 2) << "beyond its touch area the touch goes on to the layer";
}

TEST_F(TouchSizeTest, TheMinimumIsInWindowPointsSoItShrinksOnTheDesignAreaAsTheScreenGrows) {
    add("small.png", {100, 100}, "small");
    // One pixel a window point: 44 window points are 22 design points.
    h->director().setFrameSize({640, 960}, 1);
    tap({110.5f, 100});
    tap({112, 100});
    EXPECT_EQ(fired, std::vector<std::string>{"small"});
}

TEST_F(TouchSizeTest, WhereTouchAreasOverlapTheItemUnderTheFingerOrElseTheNearestTakesIt) {
    add("small.png", {100, 200}, "left");
    add("small.png", {130, 200}, "right");
    // The left drawing ends at 110, the right begins at 120.
    tap({113, 200});
    tap({118, 200});
    tap({108, 200});
    tap({122, 200});
    EXPECT_EQ(fired, (std::vector<std::string>{"left", "right", "left", "right"}));

    // A small item's touch area over a large item's drawing, its menu offered the touch first
    // (the newer): the large one is under the finger, so it wins.
    add("large.png", {200, 300}, "large");
    add("small.png", {140, 300}, "small");
    tap({155, 300});
    EXPECT_EQ(fired.back(), "large");
    tap({145, 300});
    EXPECT_EQ(fired.back(), "small");
}

TEST_F(TouchSizeTest, AnItemSquashedToNothingOrHiddenTakesNothingAroundItsCentre) {
    engine::MenuItemImage& squashed = add("small.png", {100, 100}, "squashed");
    squashed.setScale(0);
    engine::MenuItemImage& hidden = add("small.png", {200, 100}, "hidden");
    hidden.setVisible(false);
    tap({100, 100});
    tap({215, 100});
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(layer->began, 2);
}

} // namespace

namespace {

TEST_F(TouchSizeTest, ABackdropTakesOnlyTheTouchesNoButtonsTouchAreaHolds) {
    auto backdrop = engine::MenuItemImage::create("large.png", "large.png", [this](engine::MenuItem*) { fired.push_back("backdrop"); });
    backdrop->setBackdrop(true);
    backdrop->setScale(4);
    auto menu = engine::Menu::create({backdrop});
    layer->addChild(menu);
    add("small.png", {100, 100}, "button");
    // 20 points off the button's centre lies on the backdrop's drawing and in the button's area.
    tap({100, 120});
    tapLater({120, 80});
    tapLater({100, 200});
    EXPECT_EQ(fired, (std::vector<std::string>{"button", "button", "backdrop"}));
    EXPECT_EQ(layer->began, 0) << "what the backdrop takes goes no further";
}

TEST_F(TouchSizeTest, ASheetKeepsEveryTouchFromTheControlsOfItsSceneOutsideItUntilItIsGone) {
    add("small.png", {100, 100}, "under");
    add("small.png", {280, 440}, "peeking");
    auto sheet = sheetWith({160, 240}, "on the sheet");
    h->engine().touchDispatcher().addCover(*sheet, engine::CoverArea::Scene);
    tap({100, 100});
    tap({280, 440});
    tap({160, 240});
    EXPECT_EQ(fired, std::vector<std::string>{"on the sheet"});
    EXPECT_EQ(layer->began, 2) << "the scene's own handlers still hear the touches";

    // Closing: half shrunk, it still holds the scene; squashed to nothing, it is gone.
    sheet->setScale(0.5f);
    tapLater({100, 100});
    sheet->setScale(0);
    tapLater({100, 100});
    sheet->setScale(1);
    sheet->setVisible(false);
    tapLater({280, 440});
    sheet->removeFromParent();
    sheet.reset();
    tapLater({100, 100});
    EXPECT_EQ(fired, (std::vector<std::string>{"on the sheet", "under", "peeking", "under"}));
}

TEST_F(TouchSizeTest, ACardKeepsTouchesOnItsDrawingFromTheControlsUnderIt) {
    add("small.png", {100, 100}, "under");
    add("small.png", {200, 100}, "beside");
    auto card = engine::Sprite::create("large.png");
    card->setPosition(90, 100);
    layer->addChild(card);
    h->engine().touchDispatcher().addCover(*card, engine::CoverArea::Drawing);
    tap({100, 100});
    tap({200, 100});
    EXPECT_EQ(fired, std::vector<std::string>{"beside"});
    card->setVisible(false);
    tapLater({100, 100});
    EXPECT_EQ(fired.back(), "under");
}

TEST_F(TouchSizeTest, TheSecondTapOfADoubleTapNeverLandsOnWhatTheFirstOnesButtonUncovered) {
    add("small.png", {100, 100}, "under");
    // A close button on a sheet: it takes the sheet away at once.
    std::shared_ptr<engine::Node> sheet;
    auto close = engine::MenuItemImage::create("small.png", "small.png", [&](engine::MenuItem*) {
        fired.push_back("close");
        sheet->removeFromParent();
    });
    sheet = engine::Layer::create();
    auto menu = engine::Menu::create({close});
    menu->setPosition(105, 105);
    sheet->addChild(menu);
    layer->addChild(sheet);
    tap({105, 105});
    h->advanceFrames(10);
    tap({100, 100});
    EXPECT_EQ(fired, std::vector<std::string>{"close"});
    EXPECT_EQ(layer->began, 0) << "nobody hears the second tap";
    // A tap elsewhere, or once the double tap is over, goes where it lands.
    add("small.png", {200, 200}, "elsewhere");
    tap({200, 200});
    tapLater({100, 100});
    EXPECT_EQ(fired, (std::vector<std::string>{"close", "elsewhere", "under"}));
}

TEST_F(TouchSizeTest, ADoubleTapOnAButtonThatStaysFiresItTwiceAndANeighbourStillTakesItsOwnTouches) {
    add("small.png", {100, 100}, "stays");
    add("small.png", {130, 100}, "neighbour");
    tap({100, 100});
    tap({100, 100});
    tap({122, 100});
    EXPECT_EQ(fired, (std::vector<std::string>{"stays", "stays", "neighbour"}));
}

} // namespace
