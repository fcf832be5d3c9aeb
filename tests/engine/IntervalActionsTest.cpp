/*
 * Runs timed actions on a node and checks where it stands after a given number of frames. A frame
 * is 1/60 s here, so a duration of 0.3 s means 18 steps, the first of them on the frame after the
 * action starts. Checks just before the last step and just after it show that an action neither
 * ends early nor leaves its target inexact.
 */
#include "RunningScene.h"

#include <engine/IntervalActions.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::JumpTo;
using engine::MoveTo;
using engine::Point;
using engine::RotateBy;
using engine::RotateTo;
using engine::ScaleTo;

using IntervalActionsTest = RunningScene;

TEST_F(IntervalActionsTest, AMoveToLandsExactlyOnItsLastFrameAndNotBefore) {
    auto node = add();
    // Values with no exact float form, so that adding the full difference to the start could round
    // to something other than end.
    const Point start{10.3f, 7.7f}, end{123.45f, 0.01f};
    node->setPosition(start);
    node->runAction(MoveTo::create(0.3f, end));
    EXPECT_EQ(node->position(), start) << "the first step is on the next frame";
    h.advanceFrames(1);
    EXPECT_NE(node->position(), start);
    h.advanceFrames(16);
    EXPECT_NE(node->position(), end);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    h.advanceFrames(1);
    EXPECT_EQ(node->position(), end);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(IntervalActionsTest, AMoveToStartedInsideAFrameTakesItsFirstStepOnTheNext) {
    auto node = add();
    // A timer with delay 0 fires during the next frame, so the move is started in the middle of
    // that frame's update and must wait 18 further frames to land.
    node->scheduleOnce(engine::TimerKey("start"), [&](float) { node->runAction(MoveTo::create(0.3f, {90, 0})); }, 0);
    h.advanceFrames(1);
    ASSERT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_EQ(node->position(), (Point{0, 0}));
    h.advanceFrames(17);
    EXPECT_LT(node->position().x, 90);
    h.advanceFrames(1);
    EXPECT_EQ(node->position(), (Point{90, 0}));
}

TEST_F(IntervalActionsTest, AJumpToHopsAboveThePathAndLandsOnItsPoint) {
    auto node = add();
    node->setPosition(7.7f, 100);
    node->runAction(JumpTo::create(0.5f, {0.01f, 100}, 40, 2));
    float highest = 0;
    int landings = 0;
    for (int frame = 0; frame < 29; ++frame) {
        h.advanceFrames(1);
        highest = std::max(highest, node->position().y - 100);
        // Start and target share the height 100, so y - 100 is the hop alone. Each hop takes 15
        // frames: the touchdown between them is frame 15, and the final one, frame 30, lies
        // outside the loop.
        if (node->position().y - 100 < 1e-3f) ++landings;
    }
    EXPECT_NEAR(highest, 40, 0.5f);
    EXPECT_EQ(landings, 1) << "touches down once between the two hops";
    h.advanceFrames(1);
    EXPECT_EQ(node->position(), (Point{0.01f, 100}));
}
TEST_F(IntervalActionsTest, ARotateToTurnsTheShortWayRound) {
    struct Case {
        float from, to, halfway;
    };
    // For 0 to -400 the target is the same direction as -40, so the short way is -40 and the
    // halfway point -20. From 10 to 350 the turn is -20, passing 0.
    const Case cases[] = {
        {350, 10, 360}, {10, 350, 0}, {0, 270, -45}, {-90, 80, -5}, {720, 45, 22.5f}, {0, -400, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        auto node = add();
        node->setRotation(c.from);
        node->runAction(RotateTo::create(0.5f, c.to));
        h.advanceFrames(15);
        // Angles are compared modulo 360, so 0 and 360 are both accepted as the halfway point of a
        // turn from 350 to 10.
        EXPECT_NEAR(std::remainder(node->rotation() - c.halfway, 360.0f), 0, 1e-3f);
        h.advanceFrames(15);
        EXPECT_FLOAT_EQ(node->rotation(), c.to) << "ends on the asked angle itself";
    }
}

TEST_F(IntervalActionsTest, RotateByAndScaleToEndOnTheirTargets) {
    auto node = add();
    node->setRotation(30);
    node->setScale(0.5f);
    // More than a full turn, so the expected 30 + 400 = 430 also shows that the angle is not
    // wrapped. The scale runs beside it on the same node, growing x and shrinking y.
    node->runAction(RotateBy::create(0.25f, 400));
    node->runAction(ScaleTo::create(0.25f, 1.5f, 0.25f));
    h.advanceFrames(15);
    EXPECT_FLOAT_EQ(node->rotation(), 430);
    EXPECT_FLOAT_EQ(node->scaleX(), 1.5f);
    EXPECT_FLOAT_EQ(node->scaleY(), 0.25f);
}

} // namespace
