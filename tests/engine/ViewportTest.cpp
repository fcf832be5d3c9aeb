/*
 * Checks how the design area of 320 x 480 points is fitted into windows of other shapes, and what
 * fills the bands left over. The first tests compare the scale and the conversions between view
 * pixels and world points with a table of windows. The next send touches in view pixels and see
 * who hears them. The rest draw one frame through drawFrame and read the render queue: quads for
 * the bands come first, then the scene's own. Expected numbers are worked out from the window's
 * size, so a changed fitting rule shows up in many tests at once.
 */
#include "Harness.h"
#include "TestImages.h"

#include <engine/Menu.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace {

using engine::Point;
using engine::Size;

constexpr float kTolerance = 1e-3f;

void expectPoint(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

// A safe width of 288 points: windows up to 5:3 show the design area's full height.
constexpr float kTallest = 480 / 288.0f;

// The hook the harness runs on its platform settings; tests that skip it get the rule without a
// safe width.
void fit(engine::Platform& platform) { platform.settings.tallestAspect = kTallest; }

// A harness with the safe width in force. The frame size is set again after construction because
// that is where the density comes in.
std::unique_ptr<harness::Harness> fitted(Size window, float density = 1,
                                         std::filesystem::path assets = harness::Harness::defaultAssets()) {
    auto h = std::make_unique<harness::Harness>(window, std::move(assets), nullptr, fit);
    h->director().setFrameSize(window, density);
    return h;
}

struct WindowCase {
    const char* name;
    Size window;
    // The smaller of height / 480 and width / 288. For 1080 x 1920 that is 3.75 rather than 4; for
    // 640 x 960 it is 2 rather than 2.22.
    float pixelsPerPoint;
    // Design points cropped off each side; negative: the band beyond it.
    float cropX;
    // Half of what the window fails to show: (480 - height / pixelsPerPoint) / 2. For 1080 x 1920
    // that is (480 - 512) / 2 = -16, a band of 16 points above and below.
    float cropY;
};

const WindowCase kWindows[] = {
    {"2:3, the design area's own shape", {640, 960}, 2, 0, 0},
    {"3:4 tablet: all of it, bands left and right", {1536, 2048}, 2048 / 480.0f, -20, 0},
    {"16:9 landscape", {1920, 1080}, 2.25f, (320 - 1920 / 2.25f) / 2, 0},
    {"1:1", {1000, 1000}, 1000 / 480.0f, (320 - 480) / 2.0f, 0},
    {"10:16: the sides cropped", {1000, 1600}, 1600 / 480.0f, 10, 0},
    {"3:5, the tallest: cropped to the safe width", {600, 1000}, 1000 / 480.0f, 16, 0},
    {"9:16: the safe width, bands above and below", {1080, 1920}, 3.75f, 16, -16},
    {"390 x 844", {390, 844}, 390 / 288.0f, 16, (480 - 844 * 288 / 390.0f) / 2},
};

TEST(ViewportTest, TheWindowShowsTheFullHeightAndTheSafeWidthCentredAsLargeAsTheyFit) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        auto h = fitted(c.window);
        engine::Director& director = h->director();
        EXPECT_EQ(director.winSize(), (Size{320, 480}));
        EXPECT_NEAR(director.viewport().pixelsPerPoint, c.pixelsPerPoint, kTolerance);

        // View pixels have their origin top-left; world points bottom-left.
        const float w = c.window.width, wh = c.window.height;
        // With 1080 x 1920 the view's top-left is (16, 496): 16 points of the side are cropped,
        // and the top lies 16 points above the design area.
        expectPoint(director.convertToGL({0, 0}), {c.cropX, 480 - c.cropY});
        expectPoint(director.convertToGL({w, wh}), {320 - c.cropX, c.cropY});
        expectPoint(director.convertToGL({w / 2, wh / 2}), {160, 240});
        expectPoint(director.convertToView({c.cropX, c.cropY}), {0, wh});
        expectPoint(director.convertToView({160, 240}), {w / 2, wh / 2});
        // Points off the centre and off the corners, so that a flipped or swapped axis in one of
        // the two conversions cannot cancel out.
        for (Point view : {Point{13, 17}, Point{w - 1, 2}, Point{w / 3, wh - 5}}) {
            expectPoint(director.convertToView(director.convertToGL(view)), view);
        }
    }
}

TEST(ViewportTest, WithoutATallestAspectEveryWindowShowsAllOfTheDesignArea) {
    harness::Harness h({1080, 1920});
    EXPECT_NEAR(h.director().viewport().pixelsPerPoint, 1080 / 320.0f, kTolerance);
    // The whole width has to fit, so the scale is 3.375 and half the window's height is 960 /
    // 3.375 = 284.4 points, putting the top at 524.4.
    expectPoint(h.director().convertToGL({0, 0}), {0, 240 + 1920 / 2 / (1080 / 320.0f)});
}

TEST(ViewportTest, WindowPointsFollowTheScreensDensity) {
    // A 390 x 844 point phone at three pixels a point.
    auto h = fitted({1170, 2532}, 3);
    EXPECT_FLOAT_EQ(h->director().pixelsPerWindowPoint(), 3);
    // The scale is 1170 / 288 = 4.0625 pixels a design point, and 3 / 4.0625 = 0.738, the same as
    // 288 / 390.
    EXPECT_NEAR(h->director().pointsPerWindowPoint(), 288 / 390.0f, kTolerance);
}

TEST(ViewportTest, TheDesignSizeIsThePlatforms) {
    harness::Harness h({960, 640}, {}, nullptr,
                       [](engine::Platform& platform) { platform.settings.designSize = {480, 320}; });
    engine::Director& director = h.director();
    EXPECT_EQ(director.winSize(), (Size{480, 320}));
    EXPECT_NEAR(director.viewport().pixelsPerPoint, 2, kTolerance);
    expectPoint(director.convertToGL({960, 0}), {480, 320});
    // Layers and menus take their defaults from the running engine's design size, so the harness
    // has to exist before they are made.
    EXPECT_EQ(engine::Layer::create()->contentSize(), (Size{480, 320}));
    EXPECT_EQ(engine::Menu::create({})->position(), (Point{240, 160}));
}

// Keeps the place of the latest touch down, in world points and in view pixels, and counts downs
// and ups.
struct Recorder : engine::Layer {
    void touchesBegan(const engine::TouchSet& touches) override {
        location = touches.front()->location();
        view = touches.front()->locationInView();
        ++downs;
    }
    void touchesEnded(const engine::TouchSet&) override { ++ups; }
    Point location, view;
    int downs = 0, ups = 0;
};

// The returned recorder is owned by the scene now running in the harness, so use the reference
// only while that harness lives and shows this scene.
Recorder& record(harness::Harness& h) {
    auto scene = engine::Scene::create();
    auto recorder = engine::Node::make<Recorder>();
    recorder->setTouchEnabled(true);
    scene->addChild(recorder);
    h.run(scene);
    return *recorder;
}

TEST(ViewportTest, TouchesArriveInWorldPoints) {
    auto h = fitted({1000, 1600});
    Recorder& recorder = record(*h);
    h->touchView(engine::TouchPhase::Began, {100, 0});
    // At 1600 / 480 = 3.33 pixels a point, 100 pixels are 30 points, and the 10 cropped off the
    // left make 40. The view's top row is the design area's top, 480.
    expectPoint(recorder.location, {40, 480});
    expectPoint(recorder.view, {100, 0});
}

TEST(ViewportTest, ATouchThatComesDownInABandReachesNobody) {
    struct Case {
        const char* name;
        Size window;
        Point inBand;
        Point inPicture;
    };
    // The 3:4 tablet's bands are 256 / 3 pixels wide; the 9:16 phone's 60 pixels high.
    const Case cases[] = {{"left band", {1536, 2048}, {60, 1000}, {100, 1000}},
                          {"right band", {1536, 2048}, {1480, 50}, {1430, 50}},
                          {"band above", {1080, 1920}, {540, 40}, {540, 80}},
                          {"band below", {1080, 1920}, {10, 1890}, {10, 1840}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = fitted(c.window);
        Recorder& recorder = record(*h);
        h->touchView(engine::TouchPhase::Began, c.inBand);
        // Moving onto the picture does not revive the gesture; where the finger came down decides.
        h->touchView(engine::TouchPhase::Moved, c.inPicture);
        h->touchView(engine::TouchPhase::Ended, c.inPicture);
        EXPECT_EQ(recorder.downs + recorder.ups, 0) << "the whole gesture goes nowhere";
        h->touchView(engine::TouchPhase::Began, c.inPicture);
        h->touchView(engine::TouchPhase::Moved, c.inBand);
        h->touchView(engine::TouchPhase::Ended, c.inBand);
        EXPECT_EQ(recorder.downs, 1);
        EXPECT_EQ(recorder.ups, 1) << "a finger that came down on the picture is followed into the band";
    }
}

// The quads of one frame in a window, with the names of their textures (which go with the
// engine).
struct Frame {
    // Copies that outlive the engine. Their texture pointers do not, so compare the names below
    // instead of following them. Corners run bottom-left, bottom-right, top-right, top-left.
    std::vector<engine::Quad> quads;
    std::vector<std::string> textures;
};

// The backdrop's width as a share of the design area's; 0: none. A sheet over the whole design
// area (an overlay's dim) after it, if asked; the backdrop's bleed (768 x 736, half the canvas's
// density) and tile (two halves of 64 x 512) in the build's manifest, if asked.
Frame drawFrame(Size window, float backdrop, bool sheet = false, bool bleed = false) {
    harness::TestImages images;
    images.add("backdrop.png", 768, 1024);
    images.add("sheet.png", 768, 1024);
    images.add("button.png", 40, 40);
    if (bleed) {
        images.add("backdrop-bleed.png", 768, 736);
        images.add("backdrop-tile.png", 128, 512);
        std::ofstream manifest(images.folder() / "manifest.tsv");
        for (const char* name : {"backdrop.png", "sheet.png", "button.png", "backdrop-bleed.png", "backdrop-tile.png"})
            manifest << name << '\t' << name << '\n';
    }
    auto h = fitted(window, 1, images.folder());
    auto scene = engine::Scene::create();
    for (const auto& [name, share] : {std::pair{"backdrop.png", backdrop}, std::pair{"sheet.png", sheet ? 1.0f : 0.0f}}) {
        // A share of 0 leaves the sprite out altogether, which is how a frame without backdrop or
        // sheet is asked for.
        if (share == 0) continue;
        auto sprite = engine::Sprite::create(name);
        sprite->setPosition({160, 240});
        // A share of 1 maps 768 x 1024 pixels onto exactly 320 x 480 points. A smaller share
        // narrows the sprite about the centre and leaves its height full.
        sprite->setScale(share * 320 / 768.0f, 480 / 1024.0f);
        scene->addChild(sprite);
    }
    // Added last, so it has to come last in the queue, after the bands and whatever lies under it.
    auto button = engine::Sprite::create("button.png");
    button->setPosition({300, 460});
    scene->addChild(button);
    h->run(scene);
    h->advanceFrames(1);
    Frame frame{h->director().renderQueue().quads(), {}};
    for (const engine::Quad& quad : frame.quads) frame.textures.push_back(quad.texture ? quad.texture->name() : "");
    return frame;
}

// One row or column of texels, stretched: every corner samples the same one.
void expectOneRow(const engine::Quad& quad) {
    for (const engine::Vertex& corner : quad.corners) EXPECT_FLOAT_EQ(corner.v, quad.corners[0].v);
}
void expectOneColumn(const engine::Quad& quad) {
    for (const engine::Vertex& corner : quad.corners) EXPECT_FLOAT_EQ(corner.u, quad.corners[0].u);
}

TEST(ViewportTest, BandsOfATallWindowShowTheBackdropsTopAndBottomRowsBehindEverything) {
    const Frame tall = drawFrame({390, 844}, 1);
    ASSERT_EQ(tall.quads.size(), 4u);
    // The window shows 844 * 288 / 390 = 623.3 points of height, which leaves 71.6 above and below
    // the 480.
    const float band = (844 * 288 / 390.0f - 480) / 2;
    EXPECT_EQ(tall.textures, (std::vector<std::string>{"backdrop.png", "backdrop.png", "backdrop.png", "button.png"}));
    const engine::Quad& top = tall.quads[0];
    const engine::Quad& bottom = tall.quads[1];
    for (const engine::Quad* quad : {&top, &bottom}) {
        expectOneRow(*quad);
        EXPECT_NEAR(quad->corners[0].position.x, 0, kTolerance);
        EXPECT_NEAR(quad->corners[1].position.x, 320, kTolerance);
    }
    // Each reaches a point in under the picture, so no seam shows at its edge.
    EXPECT_NEAR(top.corners[0].position.y, 479, kTolerance);
    // The strip may run past the window's edge but must not stop short of it.
    EXPECT_GE(top.corners[3].position.y, 480 + band);
    // v grows downwards from the image's top, so the top strip samples near 0 and the bottom one
    // near 1.
    EXPECT_LT(top.corners[0].v, 0.01f);
    EXPECT_LE(bottom.corners[0].position.y, -band);
    EXPECT_NEAR(bottom.corners[3].position.y, 1, kTolerance);
    EXPECT_GT(bottom.corners[0].v, 0.99f);
}

TEST(ViewportTest, BandsOfAWideWindowShowTheBackdropsLeftAndRightColumns) {
    const Frame wide = drawFrame({1536, 2048}, 1);
    ASSERT_EQ(wide.quads.size(), 4u);
    const engine::Quad& left = wide.quads[0];
    const engine::Quad& right = wide.quads[1];
    for (const engine::Quad* quad : {&left, &right}) {
        expectOneColumn(*quad);
        EXPECT_NEAR(quad->corners[0].position.y, 0, kTolerance);
        EXPECT_NEAR(quad->corners[3].position.y, 480, kTolerance);
    }
    // The window is 1536 / (2048 / 480) = 360 points wide, so 20 points stand free on either side.
    EXPECT_LE(left.corners[0].position.x, -20);
    EXPECT_NEAR(left.corners[1].position.x, 1, kTolerance);
    EXPECT_LT(left.corners[0].u, 0.01f);
    EXPECT_NEAR(right.corners[0].position.x, 319, kTolerance);
    EXPECT_GE(right.corners[1].position.x, 340);
    EXPECT_GT(right.corners[0].u, 0.99f);
}

TEST(ViewportTest, ASheetOverTheWholeDesignAreaReachesIntoTheBandsOverTheBackdrop) {
    const Frame dimmed = drawFrame({1920, 1080}, 1, true);
    // Both backdrop strips come before both sheet strips, so the dim lies over the backdrop in the
    // bands just as it does in the picture.
    EXPECT_EQ(dimmed.textures, (std::vector<std::string>{"backdrop.png", "backdrop.png", "sheet.png", "sheet.png",
                                                         "backdrop.png", "sheet.png", "button.png"}));
}

// The texture coordinates' spread across a quad: zero for one stretched row or column.
float uSpread(const engine::Quad& quad) { return quad.corners[1].u - quad.corners[0].u; }
// Bottom minus top, since v grows downwards; an upright image gives a positive spread.
float vSpread(const engine::Quad& quad) { return quad.corners[0].v - quad.corners[3].v; }

TEST(ViewportTest, ABackdropsBleedFillsTheBandsBesideItAndItsTileRepeatsBeyond) {
    // 1920 x 1080: the picture 720 pixels wide, bands of 600 pixels (266.7 points); the bleed
    // reaches 160 points beside the design area, each half of the tile 53.3 points beyond.
    const Frame wide = drawFrame({1920, 1080}, 1, false, true);
    // Two pieces of bleed, three tiles on either side, the backdrop and the button.
    ASSERT_EQ(wide.quads.size(), 10u);
    EXPECT_EQ(wide.textures, (std::vector<std::string>{"backdrop-bleed.png", "backdrop-bleed.png", "backdrop-tile.png",
                                                        "backdrop-tile.png", "backdrop-tile.png", "backdrop-tile.png",
                                                        "backdrop-tile.png", "backdrop-tile.png", "backdrop.png", "button.png"}));
    const engine::Quad& left = wide.quads[0];
    const engine::Quad& right = wide.quads[1];
    // The bleed's box is the design area widened by 160 and heightened by 105 points each way.
    expectPoint(left.corners[0].position, {-160, 0});
    expectPoint(left.corners[2].position, {1, 480});
    EXPECT_NEAR(left.corners[0].u, 0, kTolerance);
    // The bleed is 320 + 2 * 160 = 640 points wide and 480 + 2 * 105 = 690 high. This piece runs
    // from -160 to 1, so it shows 161 of the 640.
    EXPECT_NEAR(left.corners[1].u, 161 / 640.0f, kTolerance);
    EXPECT_NEAR(left.corners[3].v, 105 / 690.0f, kTolerance);
    EXPECT_NEAR(left.corners[0].v, 585 / 690.0f, kTolerance);
    expectPoint(right.corners[0].position, {319, 0});
    EXPECT_NEAR(right.corners[1].position.x, 480, kTolerance);
    EXPECT_NEAR(right.corners[1].u, 1, kTolerance);
    // Tiles in a row from the bleed's edges out past the window's, the left half leftwards and
    // the right half rightwards.
    const float tile = 64 * 640 / 768.0f;
    // A tile is 53.3 points wide. Two would end right at the window's edge, 266.7 points out; the
    // third carries the row to -320 on the left and 640 on the right.
    for (int i = 0; i < 3; ++i) {
        const engine::Quad& l = wide.quads[2 + i];
        const engine::Quad& r = wide.quads[5 + i];
        EXPECT_NEAR(l.corners[1].position.x, -160 - i * tile, kTolerance);
        EXPECT_NEAR(l.corners[0].position.x, -160 - (i + 1) * tile, kTolerance);
        EXPECT_NEAR(r.corners[0].position.x, 480 + i * tile, kTolerance);
        // Strictly below and above the middle, so neither half samples texels of the other where
        // they meet in the image.
        EXPECT_LT(l.corners[1].u, 0.5f);
        EXPECT_GT(r.corners[0].u, 0.5f);
    }
    EXPECT_LT(wide.quads[4].corners[0].position.x, -267);
    EXPECT_GT(wide.quads[7].corners[1].position.x, 587);
    // Drawn art, never a stretched edge.
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_GT(uSpread(wide.quads[i]), 0.01f) << i;
        EXPECT_GT(vSpread(wide.quads[i]), 0.5f) << i;
    }

    const Frame tall = drawFrame({390, 844}, 1, false, true);
    // The bleed reaches 105 points above and below, more than the band's 71.6, so no tile is
    // needed.
    ASSERT_EQ(tall.quads.size(), 4u);
    const float band = (844 * 288 / 390.0f - 480) / 2;
    EXPECT_EQ(tall.textures, (std::vector<std::string>{"backdrop-bleed.png", "backdrop-bleed.png", "backdrop.png", "button.png"}));
    for (const engine::Quad* quad : {&tall.quads[0], &tall.quads[1]}) {
        // 320 of the bleed's 640 points.
        EXPECT_NEAR(uSpread(*quad), 0.5f, kTolerance) << "the design area's width of the bleed's";
        EXPECT_GT(vSpread(*quad), band / 690);
    }
    EXPECT_NEAR(tall.quads[0].corners[0].position.y, 479, kTolerance);
    EXPECT_NEAR(tall.quads[1].corners[3].position.y, 1, kTolerance);
}

TEST(ViewportTest, WhatLiesBeyondTheDesignAreaStaysHiddenInTheBands) {
    harness::TestImages images;
    images.add("backdrop.png", 768, 1024);
    images.add("card.png", 40, 40);
    auto h = fitted({1536, 2048}, 1, images.folder());
    auto scene = engine::Scene::create();
    auto backdrop = engine::Sprite::create("backdrop.png");
    backdrop->setPosition({160, 240});
    backdrop->setScale(320 / 768.0f, 480 / 1024.0f);
    scene->addChild(backdrop);
    // Waiting just beyond the right edge, and half over it.
    for (float x : {345.0f, 320.0f}) {
        // The window shows up to x = 340. The first card covers 325 to 365 and would peek into the
        // band if it were drawn; the second covers 300 to 340.
        auto card = engine::Sprite::create("card.png");
        card->setPosition({x, 240});
        scene->addChild(card);
    }
    h->run(scene);
    h->advanceFrames(1);
    const engine::RenderQueue& queue = h->director().renderQueue();
    EXPECT_EQ(queue.quads().size(), 4u) << "two bands, the backdrop and the card half over the edge";
    // The bands are the two quads at the front drawn without the clip; it applies to those after
    // them.
    EXPECT_EQ(queue.unclipped(), 2u);
    ASSERT_TRUE(queue.clip());
    // The half over the edge is clipped to the design area.
    expectPoint(queue.clip()->origin, {0, 0});
    expectPoint({queue.clip()->maxX(), queue.clip()->maxY()}, {320, 480});
}

TEST(ViewportTest, ABackdropNeedOnlyCoverWhatTheWindowShowsOfTheDesignArea) {
    // 16 points of each side are off screen on a tall phone.
    EXPECT_EQ(drawFrame({390, 844}, 0.9f).quads.size(), 4u);
    // 0.85 of 320 is 272 points, from 24 to 296, which leaves 8 visible points bare on either
    // side, so no bands are made. 0.9 gives 288, just the 16 to 304 on show.
    EXPECT_EQ(drawFrame({390, 844}, 0.85f).quads.size(), 2u);
}

TEST(ViewportTest, NoBandsWhereTheDesignAreaCoversTheWindowOrNothingCoversTheDesignArea) {
    // Here the sides are cropped and no band exists, so only the backdrop and the button are
    // drawn.
    EXPECT_EQ(drawFrame({1000, 1600}, 1).quads.size(), 2u);
    EXPECT_EQ(drawFrame({640, 960}, 1).quads.size(), 2u);
    // Bands exist, but with no backdrop there is nothing to fill them from and the button is the
    // only quad.
    EXPECT_EQ(drawFrame({390, 844}, 0).quads.size(), 1u);
    EXPECT_EQ(drawFrame({1536, 2048}, 0).quads.size(), 1u);
}

} // namespace
