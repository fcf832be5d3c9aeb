#include "RunningScene.h"

#include <engine/CompositeActions.h>
#include <engine/InstantActions.h>
#include <engine/IntervalActions.h>

namespace {

using engine::MoveTo;
using engine::Point;

using ActionManagerTest = RunningScene;

TEST_F(ActionManagerTest, StoppingAllActionsOfOneNodeLeavesTheOthersRunning) {
    auto stopped = add();
    auto other = add();
    stopped->runAction(MoveTo::create(0.5f, {100, 0}));
    stopped->runAction(engine::RotateBy::create(0.5f, 90));
    other->runAction(MoveTo::create(0.5f, {100, 0}));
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
    engine::Action* move = node->runAction(MoveTo::create(0.5f, {100, 0}));
    node->runAction(engine::RotateBy::create(0.5f, 90));
    h.advanceFrames(1);
    node->stopAction(move);
    h.advanceFrames(29);
    EXPECT_LT(node->position().x, 5);
    EXPECT_FLOAT_EQ(node->rotation(), 90);
}

TEST_F(ActionManagerTest, ActionsWaitUntilTheirNodeIsInARunningScene) {
    auto node = engine::Node::create();
    node->runAction(MoveTo::create(0.1f, {60, 0}));
    h.advanceFrames(10);
    EXPECT_EQ(node->position(), (Point{0, 0}));
    scene->addChild(node);
    h.advanceFrames(5);
    EXPECT_LT(node->position().x, 60);
    h.advanceFrames(1);
    EXPECT_EQ(node->position(), (Point{60, 0}));
}

TEST_F(ActionManagerTest, ANodeLosesItsActionsWhenRemovedOrDestroyed) {
    auto removed = add();
    removed->runAction(MoveTo::create(0.5f, {100, 0}));
    removed->removeFromParent();
    EXPECT_EQ(removed->numberOfRunningActions(), 0u);
    scene->addChild(removed);
    h.advanceFrames(30);
    EXPECT_EQ(removed->position(), (Point{0, 0}));

    // A destroyed node's actions are freed with it, and whatever they hold.
    auto held = std::make_shared<int>(0);
    auto destroyed = engine::Node::create();
    destroyed->runAction(engine::Sequence::create(engine::DelayTime::create(1),
                                                  engine::CallFunc::create([held](engine::Node*) { ++*held; })));
    ASSERT_EQ(held.use_count(), 2);
    destroyed.reset();
    EXPECT_EQ(held.use_count(), 1);
}

} // namespace
