#include "Harness.h"

#include <engine/Menu.h>

#include <gtest/gtest.h>

#include <memory>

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

const WindowCase kWindows[] = {
    {{640, 960}, 2, 0, 0},
    {{768, 1024}, 2.4f, 0, (480 - 1024 / 2.4f) / 2},
    {{1080, 1920}, 4, (320 - 1080 / 4.0f) / 2, 0},
    {{1920, 1080}, 6, 0, (480 - 1080 / 6.0f) / 2},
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

} // namespace
