#include "Harness.h"
#include "TestImages.h"

#include <engine/Menu.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <memory>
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

struct WindowCase {
    Size window;
    float pixelsPerPoint;
    // Design points cropped off each side.
    float cropX;
    float cropY;
};

// Taller than 9:16, a window is covered as a 9:16 one would be: 25 points off each side, and
// a band (a negative crop) above and below.
const WindowCase kWindows[] = {
    {{640, 960}, 2, 0, 0},
    {{768, 1024}, 2.4f, 0, (480 - 1024 / 2.4f) / 2},
    {{1080, 1920}, 4, (320 - 1080 / 4.0f) / 2, 0},
    {{1920, 1080}, 6, 0, (480 - 1080 / 6.0f) / 2},
    {{390, 844}, 390 / 270.0f, 25, (480 - 844 * 270 / 390.0f) / 2},
    {{1080, 2400}, 4, 25, (480 - 2400 / 4.0f) / 2},
};

TEST(ViewportTest, TheDesignAreaCoversTheWindowWithTheOverflowCroppedEquallyOnBothSides) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        harness::Harness h(c.window);
        engine::Director& director = h.director();
        EXPECT_EQ(director.winSize(), (Size{320, 480}));
        EXPECT_NEAR(director.viewport().pixelsPerPoint, c.pixelsPerPoint, kTolerance);

        // View pixels have their origin top-left; world points bottom-left.
        const float w = c.window.width, wh = c.window.height;
        expectPoint(director.convertToGL({0, 0}), {c.cropX, 480 - c.cropY});
        expectPoint(director.convertToGL({w, wh}), {320 - c.cropX, c.cropY});
        expectPoint(director.convertToGL({w / 2, wh / 2}), {160, 240});
        expectPoint(director.convertToView({c.cropX, c.cropY}), {0, wh});
        expectPoint(director.convertToView({160, 240}), {w / 2, wh / 2});
        for (Point view : {Point{13, 17}, Point{w - 1, 2}, Point{w / 3, wh - 5}}) {
            expectPoint(director.convertToView(director.convertToGL(view)), view);
        }
    }
}

TEST(ViewportTest, TheDesignSizeIsThePlatforms) {
    harness::Harness h({960, 640}, {}, nullptr,
                       [](engine::Platform& platform) { platform.settings.designSize = {480, 320}; });
    engine::Director& director = h.director();
    EXPECT_EQ(director.winSize(), (Size{480, 320}));
    EXPECT_NEAR(director.viewport().pixelsPerPoint, 2, kTolerance);
    expectPoint(director.convertToGL({960, 0}), {480, 320});
    EXPECT_EQ(engine::Layer::create()->contentSize(), (Size{480, 320}));
    EXPECT_EQ(engine::Menu::create({})->position(), (Point{240, 160}));
}

TEST(ViewportTest, TouchesArriveInWorldPoints) {
    struct Recorder : engine::Layer {
        void touchesBegan(const engine::TouchSet& touches) override {
            location = touches.front()->location();
            view = touches.front()->locationInView();
        }
        Point location, view;
    };
    harness::Harness h({1080, 1920});
    auto scene = engine::Scene::create();
    auto recorder = engine::Node::make<Recorder>();
    recorder->setTouchEnabled(true);
    scene->addChild(recorder);
    h.run(scene);

    h.touchView(engine::TouchPhase::Began, {100, 0});
    expectPoint(recorder->location, {50, 480});
    expectPoint(recorder->view, {100, 0});
}

// The quads of one frame in a window, with the names of their textures (which go with the
// engine).
struct Frame {
    std::vector<engine::Quad> quads;
    std::vector<std::string> textures;
};

// The backdrop's width as a share of the design area's; 0: none.
Frame drawFrame(Size window, float backdrop) {
    harness::TestImages images;
    images.add("backdrop.png", 768, 1024);
    images.add("button.png", 40, 40);
    harness::Harness h(window, images.folder());
    auto scene = engine::Scene::create();
    if (backdrop > 0) {
        auto sprite = engine::Sprite::create("backdrop.png");
        sprite->setPosition({160, 240});
        sprite->setScale(backdrop * 320 / 768.0f, 480 / 1024.0f);
        scene->addChild(sprite);
    }
    auto button = engine::Sprite::create("button.png");
    button->setPosition({300, 460});
    scene->addChild(button);
    h.run(scene);
    h.advanceFrames(1);
    Frame frame{h.director().renderQueue().quads(), {}};
    for (const engine::Quad& quad : frame.quads) frame.textures.push_back(quad.texture ? quad.texture->name() : "");
    return frame;
}

TEST(ViewportTest, BandsOfATallWindowShowTheBackdropsTopAndBottomRowsBehindEverything) {
    const Frame tall = drawFrame({390, 844}, 1);
    ASSERT_EQ(tall.quads.size(), 4u);
    const float band = (844 * 270 / 390.0f - 480) / 2;
    EXPECT_EQ(tall.textures, (std::vector<std::string>{"backdrop.png", "backdrop.png", "backdrop.png", "button.png"}));
    const engine::Quad& top = tall.quads[0];
    const engine::Quad& bottom = tall.quads[1];
    for (const engine::Quad* quad : {&top, &bottom}) {
        // One row of texels, stretched: every corner samples the same row.
        for (const engine::Vertex& corner : quad->corners) EXPECT_FLOAT_EQ(corner.v, quad->corners[0].v);
        EXPECT_NEAR(quad->corners[0].position.x, 0, kTolerance);
        EXPECT_NEAR(quad->corners[1].position.x, 320, kTolerance);
    }
    EXPECT_NEAR(top.corners[0].position.y, 480, kTolerance);
    EXPECT_GE(top.corners[3].position.y, 480 + band);
    EXPECT_LT(top.corners[0].v, 0.01f);
    EXPECT_LE(bottom.corners[0].position.y, -band);
    EXPECT_NEAR(bottom.corners[3].position.y, 0, kTolerance);
    EXPECT_GT(bottom.corners[0].v, 0.99f);
}

TEST(ViewportTest, ABackdropNeedOnlyCoverWhatTheWindowShowsOfTheDesignArea) {
    // 25 points of each side are off screen on a tall phone.
    EXPECT_EQ(drawFrame({390, 844}, 0.9f).quads.size(), 4u);
    EXPECT_EQ(drawFrame({390, 844}, 0.8f).quads.size(), 2u);
}

TEST(ViewportTest, NoBandsWhereTheDesignAreaCoversTheWindowOrNothingCoversTheDesignArea) {
    EXPECT_EQ(drawFrame({1080, 1920}, 1).quads.size(), 2u);
    EXPECT_EQ(drawFrame({640, 960}, 1).quads.size(), 2u);
    EXPECT_EQ(drawFrame({390, 844}, 0).quads.size(), 1u);
}

} // namespace
