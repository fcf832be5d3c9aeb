#include "Harness.h"

#include <engine/Layer.h>

#include <gtest/gtest.h>

namespace {

using harness::Harness;

class Counter : public engine::Layer {
public:
    void tick(float) { ++ticks; }
    void once(float) { ++onces; }
    int ticks = 0;
    int onces = 0;
};

struct SchedulerTest : ::testing::Test {
    Harness h;
    std::shared_ptr<Counter> counter = engine::Node::make<Counter>();
    SchedulerTest() {
        auto scene = engine::Scene::create();
        scene->addChild(counter);
        h.run(scene);
    }
};

TEST_F(SchedulerTest, RepeatingTimerFiresOnItsInterval) {
    counter->schedule(&Counter::tick, 5.0f);
    h.advanceFrames(299);
    EXPECT_EQ(counter->ticks, 0);
    h.advanceFrames(1);
    EXPECT_EQ(counter->ticks, 1);
    h.advanceSeconds(10);
    EXPECT_EQ(counter->ticks, 3);
}

TEST_F(SchedulerTest, AskingAgainOnlySetsTheIntervalAndNeverPostponesAOneShot) {
    counter->scheduleOnce(&Counter::once, 1.0f);
    h.advanceSeconds(0.5);
    counter->scheduleOnce(&Counter::once, 1.0f);
    h.advanceSeconds(0.5);
    EXPECT_EQ(counter->onces, 1);
    h.advanceSeconds(2);
    EXPECT_EQ(counter->onces, 1);

    counter->schedule(&Counter::tick, 1.0f);
    counter->schedule(&Counter::tick, 2.0f);
    EXPECT_EQ(h.engine().scheduler().timerCount(), 1u);
    h.advanceSeconds(1.5);
    EXPECT_EQ(counter->ticks, 0);
    h.advanceSeconds(0.5);
    EXPECT_EQ(counter->ticks, 1);
}

TEST_F(SchedulerTest, DestroyedTargetLosesItsTimers) {
    counter->schedule(&Counter::tick, 0);
    counter->removeFromParent();
    counter.reset();
    EXPECT_EQ(h.engine().scheduler().timerCount(), 0u);
    h.advanceFrames(3);
}

} // namespace
