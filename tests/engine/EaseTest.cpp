/*
 * Samples the easing curves directly as functions of progress from 0 to 1, then runs one eased
 * move on a node frame by frame. The direct tests pin the end values, the overshoot and the shape
 * of the bounce, while the last test checks that overshoot reaches the node without spoiling its
 * final position.
 */
#include "RunningScene.h"

#include <engine/Ease.h>
#include <engine/IntervalActions.h>

#include <algorithm>

namespace {

using Curve = engine::EaseAction::Curve;

struct CurveCase {
    const char* name;
    Curve curve;
    bool dipsBelowZero;
    bool risesAboveOne;
};

const CurveCase kCurves[] = {
    {"back in", Curve::BackIn, true, false},
    {"back out", Curve::BackOut, false, true},
    {"back in-out", Curve::BackInOut, true, true},
    {"bounce", Curve::Bounce, false, false},
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndOnlyTheBackCurvesOvershoot) {
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(c.name);
        // Compared exactly, not within a tolerance, since an eased action must begin and end
        // precisely on its values.
        EXPECT_EQ(engine::EaseAction::apply(c.curve, 0), 0);
        EXPECT_EQ(engine::EaseAction::apply(c.curve, 1), 1);
        float lowest = 0, highest = 0;
        for (int i = 1; i < 100; ++i) {
            const float value = engine::EaseAction::apply(c.curve, static_cast<float>(i) / 100);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        // The 0.01 margin keeps rounding noise near 0 and 1 from counting as an overshoot.
        EXPECT_EQ(lowest < -0.01f, c.dipsBelowZero) << lowest;
        EXPECT_EQ(highest > 1.01f, c.risesAboveOne) << highest;
    }
}

TEST(EaseTest, BounceArrivesEarlyAndBouncesThreeTimesBeforeSettling) {
    EXPECT_NEAR(engine::EaseAction::apply(Curve::Bounce, 1 / 2.75f), 1, 1e-3f);
    int touches = 0;
    float previous = 0;
    bool rising = true;
    for (int i = 1; i <= 1000; ++i) {
        const float value = engine::EaseAction::apply(Curve::Bounce, static_cast<float>(i) / 1000);
        // Counts turns from rising to falling, which are the moments the curve hits its ceiling.
        // The final arrival at 1 is not counted, as no lower sample follows it.
        if (rising && value < previous) ++touches;
        rising = value >= previous;
        previous = value;
    }
    EXPECT_EQ(touches, 3);
}

using EaseActionTest = RunningScene;

TEST_F(EaseActionTest, AnEasedMoveOvershootsAndStillLandsOnItsPoint) {
    auto node = add();
    node->runAction(engine::EaseAction::create(Curve::BackOut, engine::MoveTo::create(0.5f, {100, 0})));
    float furthest = 0;
    // The move of 0.5 s takes 30 frames, so 29 leave it unfinished and the frame after the loop
    // must land it.
    for (int frame = 0; frame < 29; ++frame) {
        h.advanceFrames(1);
        furthest = std::max(furthest, node->position().x);
    }
    EXPECT_GT(furthest, 105);
    h.advanceFrames(1);
    EXPECT_EQ(node->position(), (engine::Point{100, 0}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

} // namespace
