/*
 * Checks how actions start, stop, play and die with the nodes they run on. The tests step the
 * running scene frame by frame, 1/60 s each, and compare positions, rotations and counts of
 * running actions at chosen frames. Two of them follow a kept action, one the caller shares
 * ownership of and can run again or move to another node.
 */
#include "RunningScene.h"

#include <engine/Animate.h>
#include <engine/CompositeActions.h>
#include <engine/Ease.h>
#include <engine/InstantActions.h>
#include <engine/IntervalActions.h>
#include <engine/Sprite.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

namespace {

using engine::MoveTo;
using engine::Point;

using ActionManagerTest = RunningScene;

// Everything an action may change on a sprite.
auto stateOf(const engine::Sprite& sprite) {
    // The tuple holds copies and compares floats with ==, so two sprites match only when they
    // agree exactly.
    return std::tuple{sprite.position(), sprite.scaleX(), sprite.scaleY(), sprite.rotation(), sprite.textureName()};
}

void placeAt(engine::Node& node, Point position, float scale, float rotation) {
    node.setPosition(position);
    node.setScale(scale);
    node.setRotation(rotation);
}

TEST_F(ActionManagerTest, StoppingAllActionsOfOneNodeLeavesTheOthersRunning) {
    auto stopped = add();
    auto other = add();
    stopped->runAction(MoveTo::create(0.5f, {100, 0}));
    stopped->runAction(engine::RotateBy::create(0.5f, 90));
    other->runAction(MoveTo::create(0.5f, {100, 0}));
    // Six frames are 0.1 s, so all three actions are under way; the 24 frames after the stop
    // complete the other node's 0.5 s.
    h.advanceFrames(6);
    stopped->stopAllActions();
    const Point frozen = stopped->position();
    h.advanceFrames(24);
    EXPECT_EQ(stopped->position(), frozen);
    EXPECT_EQ(stopped->numberOfRunningActions(), 0u);
    EXPECT_EQ(other->position(), (Point{100, 0}));
}

TEST_F(ActionManagerTest, StoppingOneActionLeavesTheNodesOthers) {
    auto node = add();
    // The returned pointer is only a handle for stopAction; it is used here while the move still
    // runs.
    engine::Action* move = node->runAction(MoveTo::create(0.5f, {100, 0}));
    node->runAction(engine::RotateBy::create(0.5f, 90));
    h.advanceFrames(1);
    node->stopAction(move);
    h.advanceFrames(29);
    // One frame of thirty moves the node about 100 / 30 = 3.3; had the move gone on, x would be
    // 100.
    EXPECT_LT(node->position().x, 5);
    EXPECT_FLOAT_EQ(node->rotation(), 90);
}

TEST_F(ActionManagerTest, ActionsWaitUntilTheirNodeIsInARunningScene) {
    auto node = engine::Node::create();
    node->runAction(MoveTo::create(0.1f, {60, 0}));
    // Ten frames outlast the six that the move needs, so time counted outside the scene would show
    // as movement.
    h.advanceFrames(10);
    EXPECT_EQ(node->position(), (Point{0, 0}));
    scene->addChild(node);
    // Five of six frames leave the node short of 60, and the sixth brings it there.
    h.advanceFrames(5);
    EXPECT_LT(node->position().x, 60);
    h.advanceFrames(1);
    EXPECT_EQ(node->position(), (Point{60, 0}));
}

TEST_F(ActionManagerTest, ANodeLosesItsActionsWhenRemovedOrDestroyed) {
    auto removed = add();
    removed->runAction(MoveTo::create(0.5f, {100, 0}));
    // Removal drops the actions rather than pausing them, so adding the node back does not revive
    // the move.
    removed->removeFromParent();
    EXPECT_EQ(removed->numberOfRunningActions(), 0u);
    scene->addChild(removed);
    h.advanceFrames(30);
    EXPECT_EQ(removed->position(), (Point{0, 0}));

    // A destroyed node's actions are freed with it, and whatever they hold.
    auto held = std::make_shared<int>(0);
    auto destroyed = engine::Node::create();
    // This node never enters a scene, so the delay does not elapse and the call-back only holds
    // its copy of the pointer.
    destroyed->runAction(engine::Sequence::create(engine::DelayTime::create(1),
                                                  engine::CallFunc::create([held](engine::Node*) { ++*held; })));
    ASSERT_EQ(held.use_count(), 2);
    destroyed.reset();
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(ActionManagerTest, AKeptActionRunAgainPlaysAsAFreshOneFromWhereItsNodeStands) {
    images.add("a.png", 8, 8);
    images.add("b.png", 16, 8);
    using engine::EaseAction;
    struct Case {
        const char* name;
        std::function<engine::ActionPtr()> make;
    };
    // The finite cases last at most 0.5 s, so they end within the 30 frames compared below; the
    // repeat's round of 0.25 s goes round twice.
    const Case cases[] = {
        {"a sequence with a call", [] {
             // The call-back doubles whatever scale it finds: from 1.5 it makes 3, and the last
             // action then starts from 3. A start value remembered from an earlier run would show
             // up here.
             return engine::Sequence::create(MoveTo::create(0.2f, {40, 0}), engine::RotateBy::create(0.2f, 90),
                                             engine::CallFunc::create([](engine::Node* n) { n->setScale(n->scaleX() * 2); }),
                                             engine::ScaleTo::create(0.1f, 0.5f));
         }},
        {"an eased jump", [] {
             return EaseAction::create(EaseAction::Curve::BackInOut, engine::JumpTo::create(0.3f, {30, 30}, 10, 2));
         }},
        {"a spawn", [] { return engine::Spawn::create(engine::ScaleTo::create(0.2f, 2), MoveTo::create(0.3f, {10, 50})); }},
        {"a repeat", [] {
             return engine::RepeatForever::create(
                 engine::Sequence::create(MoveTo::create(0.1f, {10, 0}), engine::RotateTo::create(0.15f, 45)));
         }},
        {"frames", [] { return engine::Animate::create({{"b.png", "a.png", "b.png"}, 0.1f}); }},
    };
    for (const Case& c : cases) {
        auto kept = std::shared_ptr<engine::Action>(c.make());
        auto again = engine::Sprite::create("a.png");
        auto fresh = engine::Sprite::create("a.png");
        scene->addChild(again);
        scene->addChild(fresh);
        again->runKeptAction(kept);
        // Leaves the kept action part-way through, so the first pass below restarts it in
        // mid-play.
        h.advanceFrames(7);
        // Run again while it still runs, then again after it ended (a repeat never does).
        for (Point from : {Point{-20, 5}, Point{60, -40}}) {
            // Both sprites are placed before their actions start, because the start state is taken
            // from the node.
            placeAt(*again, from, 1.5f, 30);
            placeAt(*fresh, from, 1.5f, 30);
            again->runKeptAction(kept);
            // The fresh sprite gets a new action each pass, so the old one must go first or an
            // endless repeat would run twice. The kept action needs no such stop: running it again
            // restarts it.
            fresh->stopAllActions();
            fresh->runAction(c.make());
            for (int frame = 1; frame <= 30; ++frame) {
                h.advanceFrames(1);
                ASSERT_EQ(stateOf(*again), stateOf(*fresh)) << c.name << ", from " << from.x << ": frame " << frame;
            }
        }
        // One for the repeat, none for the others: restarting must not leave a second entry
        // behind.
        EXPECT_EQ(again->numberOfRunningActions(), fresh->numberOfRunningActions()) << c.name;
        again->removeFromParent();
        fresh->removeFromParent();
    }
}

TEST_F(ActionManagerTest, AKeptActionRunOnAnotherNodeLeavesTheFirstAndLivesWhileItRuns) {
    auto first = add();
    auto second = add();
    auto kept = std::shared_ptr<engine::Action>(MoveTo::create(0.5f, {100, 0}));
    // Observes the action's lifetime without prolonging it.
    std::weak_ptr<engine::Action> watch = kept;
    first->runKeptAction(kept);
    h.advanceFrames(6);
    // Takes the action away from the first node and starts it afresh on the second.
    second->runKeptAction(kept);
    const Point frozen = first->position();
    // From here on only the running action's own hold keeps it alive.
    kept.reset();
    // Half of the second run's 30 frames; the six spent on the first node do not count towards it.
    h.advanceFrames(15);
    EXPECT_EQ(first->position(), frozen);
    EXPECT_EQ(first->numberOfRunningActions(), 0u);
    EXPECT_FALSE(watch.expired()) << "the running action went with its owner's hold";
    h.advanceFrames(15);
    EXPECT_EQ(second->position(), (Point{100, 0}));
    EXPECT_TRUE(watch.expired()) << "the ended action outlived every hold";
}

} // namespace
