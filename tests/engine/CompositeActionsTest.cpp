/*
 * Checks the timing of actions built from other actions: in sequence, side by side and repeated
 * forever. Each test runs one on a node, steps frames of 1/60 s, and checks the node's state or
 * the frame numbers noted by call-backs just before and after a boundary.
 */
#include "RunningScene.h"

#include <engine/CompositeActions.h>
#include <engine/InstantActions.h>
#include <engine/IntervalActions.h>

#include <vector>

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::MoveTo;
using engine::Point;
using engine::RepeatForever;
using engine::RotateBy;
using engine::ScaleTo;
using engine::Sequence;
using engine::Spawn;

using CompositeActionsTest = RunningScene;

TEST_F(CompositeActionsTest, ASequenceStartsEachActionWhenThePreviousEndsFromTheStateItLeft) {
    auto node = add();
    std::vector<std::uint64_t> calls;
    node->runAction(Sequence::create(MoveTo::create(0.2f, {20, 0}), CallFunc::create([&](engine::Node* target) {
                                         calls.push_back(h.director().frameCount());
                                         target->setPosition(100, 100);
                                     }),
                                     MoveTo::create(0.1f, {100, 130})));
    const std::uint64_t start = h.director().frameCount();
    // The first move takes 12 frames, so after 11 it is at about 18.3 of 20.
    h.advanceFrames(11);
    EXPECT_LT(node->position().x, 20);
    h.advanceFrames(1);
    // The call-back runs in the very frame that ends the move before it.
    EXPECT_EQ(calls, (std::vector<std::uint64_t>{start + 12}));
    EXPECT_NEAR(node->position().y, 100, 1e-3f) << "the second move starts where the call-back left the node";
    h.advanceFrames(3);
    // Three of the second move's six frames cover half the way from 100 to 130.
    EXPECT_NEAR(node->position().y, 115, 1e-3f);
    h.advanceFrames(3);
    EXPECT_EQ(node->position(), (Point{100, 130}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CompositeActionsTest, ASpawnRunsItsActionsTogetherForAsLongAsTheLongest) {
    auto node = add();
    int calls = 0;
    node->runAction(Spawn::create(MoveTo::create(0.5f, {60, 0}), ScaleTo::create(0.25f, 3),
                                  CallFunc::create([&](engine::Node*) { ++calls; })));
    h.advanceFrames(15);
    EXPECT_FLOAT_EQ(node->scale(), 3);
    // 15 of 30 frames give half of 60, while the shorter scaling has just finished.
    EXPECT_FLOAT_EQ(node->position().x, 30);
    h.advanceFrames(14);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    h.advanceFrames(1);
    EXPECT_EQ(node->position(), (Point{60, 0}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(calls, 1) << "a call-back inside a spawn runs once, not on every step";
}

TEST_F(CompositeActionsTest, ARepeatForeverCarriesEachRoundsOvershootIntoTheNext) {
    auto node = add();
    std::vector<std::uint64_t> frames;
    const std::uint64_t start = h.director().frameCount();
    // 0.125 s is seven and a half frames: rounds end on frames 8, 15, 23, 30.
    auto note = CallFunc::create([&](engine::Node*) { frames.push_back(h.director().frameCount() - start); });
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.125f), std::move(note))));
    h.advanceFrames(30);
    // Round one ends at 7.5 frames, is noticed on frame 8, and passes half a frame on, so round
    // two ends at 15. Without that the calls would come on 8, 16 and 24.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{8, 15, 23, 30}));
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(CompositeActionsTest, ARepeatForeverRestartsFromTheStateTheLastRoundLeft) {
    auto node = add();
    node->runAction(RepeatForever::create(RotateBy::create(0.25f, 90)));
    // 60 frames hold four rounds of 90 degrees. The next 600 add forty rounds, 3600 degrees, and
    // more rounding error, hence the wider tolerance.
    h.advanceFrames(60);
    EXPECT_NEAR(node->rotation(), 360, 1e-3f);
    h.advanceFrames(600);
    EXPECT_NEAR(node->rotation(), 3960, 1e-2f);
}

} // namespace
