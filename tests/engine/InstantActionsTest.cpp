/*
 * Runs zero-duration actions, alone and inside sequences, spawns and repeats, and checks their
 * effects frame by frame. The later tests let a call-back stop its node's actions or take the node
 * out of the scene while those very actions are being stepped, which is where an action runner can
 * end up using something already released.
 */
#include "RunningScene.h"

#include <engine/CompositeActions.h>
#include <engine/InstantActions.h>
#include <engine/IntervalActions.h>
#include <engine/Sprite.h>

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::FlipX;
using engine::Node;
using engine::Sequence;

using InstantActionsTest = RunningScene;

TEST_F(InstantActionsTest, ACallBackRunsOnceOnTheNextFrameWithItsTarget) {
    auto node = add();
    int calls = 0;
    Node* given = nullptr;
    node->runAction(CallFunc::create([&](Node* target) {
        ++calls;
        given = target;
    }));
    // Starting the action must not run the call-back on the spot; it waits for the next frame's
    // step.
    EXPECT_EQ(calls, 0);
    h.advanceFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(given, node.get());
    h.advanceFrames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(InstantActionsTest, FlipSetsTheSpritesMirrorAndLeavesOtherNodesAlone) {
    images.add("face.png", 8, 8);
    auto sprite = engine::Sprite::create("face.png");
    scene->addChild(sprite);
    sprite->runAction(Sequence::create(FlipX::create(true), DelayTime::create(0.1f), FlipX::create(false)));
    h.advanceFrames(1);
    EXPECT_TRUE(sprite->isFlipX());
    // The delay of 0.1 s is six frames long, so the second flip has happened by the seventh frame.
    h.advanceFrames(6);
    EXPECT_FALSE(sprite->isFlipX());

    auto plain = add();
    // The target is a plain node with no mirror to set; the action must still finish and be
    // removed.
    plain->runAction(FlipX::create(true));
    h.advanceFrames(1);
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
}

TEST_F(InstantActionsTest, ACallBackMayStopItsOwnNodesActions) {
    auto node = add();
    int after = 0;
    node->runAction(Sequence::create(CallFunc::create([](Node* target) { target->stopAllActions(); }),
                                     CallFunc::create([&](Node*) { ++after; })));
    node->runAction(engine::MoveTo::create(1, {100, 0}));
    h.advanceFrames(2);
    EXPECT_EQ(after, 0);
    // The move alone would last 60 frames, so a count of 0 after two shows that it was dropped
    // together with the sequence.
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_LT(node->position().x, 5) << "the move was stopped with the rest";
}

TEST_F(InstantActionsTest, ACallBackMayStopTheSpawnAndRepeatItRunsIn) {
    // Both orders matter: a spawn stopped by its first member still has the second to step, while
    // one stopped by its last has already stepped the move.
    for (bool callBackFirst : {false, true}) {
        SCOPED_TRACE(callBackFirst ? "call-back before the move" : "call-back after the move");
        auto node = add();
        int calls = 0;
        auto stopAll = Sequence::create(DelayTime::create(0.1f), CallFunc::create([&](Node* target) {
                                            ++calls;
                                            target->stopAllActions();
                                        }));
        auto move = engine::MoveTo::create(0.1f, {50, 0});
        // The round ends on the very step that stops it, with the rest of the spawn still to step.
        auto both = callBackFirst ? engine::Spawn::create(std::move(stopAll), std::move(move))
                                  : engine::Spawn::create(std::move(move), std::move(stopAll));
        node->runAction(engine::RepeatForever::create(std::move(both)));
        // Twelve frames are enough for two rounds of 0.1 s, so a repeat that outlived the stop
        // would raise calls to 2.
        h.advanceFrames(12);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(InstantActionsTest, ACallBackMayRemoveAndDestroyItsOwnNode) {
    std::weak_ptr<Node> watch;
    int after = 0;
    {
        // The inner scope drops the test's own pointer, so that removal from the parent can
        // destroy the node; watch observes it without keeping it alive.
        auto node = add();
        watch = node;
        node->runAction(Sequence::create(CallFunc::create([](Node* target) { target->removeFromParent(); }),
                                         CallFunc::create([&](Node*) { ++after; })));
        // A second action on the same node, which must also go when the node does.
        node->runAction(engine::RepeatForever::create(engine::MoveTo::create(0.1f, {50, 0})));
    }
    h.advanceFrames(2);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(after, 0);
    // Runs on past the node's destruction, so that an action left behind would be stepped with no
    // node to act on.
    h.advanceFrames(10);
}

} // namespace
