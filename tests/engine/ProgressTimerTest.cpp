/*
 * Checks which part of its image a progress bar shows, first as a fraction of the image and then
 * as the quad drawn for it. The fixture keeps one 100 x 40 bar in a running scene, and drawn()
 * runs a frame before handing out the quads. Fractions count y upwards from the bottom edge,
 * whereas the texture coordinate v counts downwards from the top.
 */
#include "Harness.h"
#include "TestImages.h"

#include <engine/ProgressTimer.h>

#include <gtest/gtest.h>

namespace {

using engine::Point;
using engine::ProgressTimer;
using engine::Rect;

struct ProgressTimerTest : ::testing::Test {
    harness::TestImages assets;
    harness::Harness h{{320, 480}, assets.folder()};
    engine::ScenePtr scene = engine::Scene::create();
    std::shared_ptr<ProgressTimer> bar;

    ProgressTimerTest() {
        assets.add("bar.png", 100, 40);
        h.run(scene);
        bar = ProgressTimer::create("bar.png");
        scene->addChild(bar);
    }
    const std::vector<engine::Quad>& drawn() {
        // Each call runs another frame, so changes made to the bar just before are included.
        h.advanceFrames(1);
        return h.director().renderQueue().quads();
    }
};

TEST_F(ProgressTimerTest, MidpointAndChangeRateChooseWhichPartShows) {
    struct Case {
        Point midpoint, rate;
        float percentage;
        Rect shown;
    };
    // A rate of 1 lets an axis shrink with the percentage, and 0 keeps it whole. The part is
    // centred on the midpoint and then moved inside the image: 40 % around 0.9 would be 0.7 to
    // 1.1, so it becomes 0.6 to 1.
    const Case cases[] = {
        {{0, 0.5f}, {1, 0}, 50, {0, 0, 0.5f, 1}},         // from the left
        {{1, 0.5f}, {1, 0}, 30, {0.7f, 0, 0.3f, 1}},      // from the right
        {{0.5f, 1}, {0, 1}, 25, {0, 0.75f, 1, 0.25f}},    // from the top down
        {{0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}},  // out from the middle
        {{0.9f, 0.5f}, {1, 0}, 40, {0.6f, 0, 0.4f, 1}},   // slid back inside
        {{0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
        {{0, 0.5f}, {1, 0}, 150, {0, 0, 1, 1}},           // clamped to 100
        {{0, 0.5f}, {1, 0}, -5, {0, 0, 0, 1}},            // clamped to 0
    };
    for (const Case& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percentage);
        const Rect shown = bar->shownFraction();
        EXPECT_NEAR(shown.minX(), c.shown.minX(), 1e-5) << c.percentage;
        EXPECT_NEAR(shown.maxX(), c.shown.maxX(), 1e-5) << c.percentage;
        EXPECT_NEAR(shown.minY(), c.shown.minY(), 1e-5) << c.percentage;
        EXPECT_NEAR(shown.maxY(), c.shown.maxY(), 1e-5) << c.percentage;
    }
    // The last case set -5, so the stored percentage itself is clamped, not just the part shown.
    EXPECT_EQ(bar->percentage(), 0);
}

TEST_F(ProgressTimerTest, DrawsOnlyTheShownPartWithCroppedTextureCoordinates) {
    bar->setPosition(160, 240); // centred: the image spans x 110..210, y 220..260
    bar->setMidpoint({0.5f, 1});
    bar->setBarChangeRate({0, 1});
    EXPECT_TRUE(drawn().empty()); // 0 % shows nothing

    bar->setPercentage(25);
    bar->setOpacity(128);
    ASSERT_EQ(drawn().size(), 1u);
    const engine::Quad& q = drawn()[0];
    EXPECT_EQ(q.texture->name(), "bar.png");
    EXPECT_EQ(q.color.a, 128);
    // Bottom-left, bottom-right, top-right, top-left: the top quarter of the image.
    EXPECT_NEAR(q.corners[0].position.x, 110, 1e-4);
    // A quarter of the height of 40 is 10, measured down from the top edge at 260.
    EXPECT_NEAR(q.corners[0].position.y, 250, 1e-4);
    EXPECT_NEAR(q.corners[2].position.x, 210, 1e-4);
    EXPECT_NEAR(q.corners[2].position.y, 260, 1e-4);
    EXPECT_NEAR(q.corners[0].v, 0.25f, 1e-5);
    EXPECT_NEAR(q.corners[2].v, 0, 1e-5);
    EXPECT_NEAR(q.corners[0].u, 0, 1e-5);
    EXPECT_NEAR(q.corners[2].u, 1, 1e-5);
    // Cropping leaves the node's own size at that of the full image.
    EXPECT_EQ(bar->contentSize(), engine::Size(100, 40));
}

} // namespace
