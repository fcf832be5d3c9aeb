/*
 * Counts how often scheduled callbacks run while the harness steps through frames at 60 a second.
 * Callbacks are asked for either as member functions of a Counter or as lambdas under a TimerKey,
 * and both kinds belong to the node they were asked on. A timer ends when it is unscheduled, when
 * a one-shot has fired, or when its node leaves the tree or is destroyed. timerCount() shows
 * whether one was left behind.
 */
#include "Harness.h"

#include <engine/Layer.h>

#include <gtest/gtest.h>

#include <memory>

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
    // Held here as well as by the scene, so removing it from the scene does not destroy it; a test
    // that wants it gone has to reset this pointer too.
    std::shared_ptr<Counter> counter = engine::Node::make<Counter>();
    engine::ScenePtr scene = engine::Scene::create();
    SchedulerTest() {
        scene->addChild(counter);
        h.run(scene);
    }
};

TEST_F(SchedulerTest, RepeatingTimerFiresOnItsInterval) {
    counter->schedule(&Counter::tick, 5.0f);
    // 5 s is 300 frames, so this stops one frame short.
    h.advanceFrames(299);
    EXPECT_EQ(counter->ticks, 0);
    h.advanceFrames(1);
    EXPECT_EQ(counter->ticks, 1);
    h.advanceSeconds(10);
    EXPECT_EQ(counter->ticks, 3);

    // Time past the moment counts towards the next round, so an interval that is not a whole
    // number of frames keeps its rate: 7.5 frames apart is eight times a second.
    counter->unschedule(&Counter::tick);
    counter->ticks = 0;
    counter->schedule(&Counter::tick, 0.125f);
    h.advanceSeconds(1);
    // Without the carried-over time each round would take 8 whole frames, and 60 frames would hold
    // only 7 calls.
    EXPECT_EQ(counter->ticks, 8);
}

TEST_F(SchedulerTest, AskingAgainOnlySetsTheIntervalAndNeverPostponesAOneShot) {
    counter->scheduleOnce(&Counter::once, 1.0f);
    h.advanceSeconds(0.5);
    counter->scheduleOnce(&Counter::once, 1.0f);
    h.advanceSeconds(0.5);
    EXPECT_EQ(counter->onces, 1);
    // The second request was absorbed by the pending one-shot, so nothing is left to fire at 1.5
    // s.
    h.advanceSeconds(2);
    EXPECT_EQ(counter->onces, 1);

    counter->schedule(&Counter::tick, 1.0f);
    counter->schedule(&Counter::tick, 2.0f);
    EXPECT_EQ(h.engine().scheduler().timerCount(), 1u);
    // Past the first interval of 1 s but short of the new one of 2 s, so a call here would mean
    // the old interval was still in force.
    h.advanceSeconds(1.5);
    EXPECT_EQ(counter->ticks, 0);
    h.advanceSeconds(0.5);
    EXPECT_EQ(counter->ticks, 1);
}

TEST_F(SchedulerTest, AskingAgainKeepsARunningTimersElapsedTimeAndAOneShotsMoment) {
    counter->schedule(&Counter::tick, 1.0f);
    h.advanceSeconds(0.5);
    counter->schedule(&Counter::tick, 1.0f);
    h.advanceSeconds(0.5);
    EXPECT_EQ(counter->ticks, 1) << "not restarted by the second request";

    // A repeat asked for an operation pending as a one-shot neither moves it nor makes it repeat.
    counter->scheduleOnce(&Counter::once, 1.0f);
    counter->schedule(&Counter::once, 3.0f);
    // The one-shot still fires at its own 1 s, not at 3 s, and nothing stays scheduled after it.
    h.advanceSeconds(1);
    EXPECT_EQ(counter->onces, 1);
    EXPECT_FALSE(counter->isScheduled(&Counter::once));
}

TEST_F(SchedulerTest, ATimerFiresAtMostOncePerFrame) {
    counter->schedule(&Counter::tick, 0.001f);
    // A frame lasts about 16.7 ms, room for sixteen intervals of 1 ms, yet it brings a single
    // call.
    h.advanceFrames(10);
    EXPECT_EQ(counter->ticks, 10);
    h.director().mainLoop(1.0);
    EXPECT_EQ(counter->ticks, 11);
}

TEST_F(SchedulerTest, TimersAskedForInsideACallbackStartCountingOnTheNextFrame) {
    int inner = 0;
    // An interval of 0 means every frame. The outer call runs in the first frame, and the timer it
    // adds has to wait for the second instead of joining the same pass.
    counter->scheduleOnce(engine::TimerKey("outer"), [&](float) {
        counter->schedule(engine::TimerKey("inner"), [&](float) { ++inner; }, 0);
    }, 0);
    h.advanceFrames(1);
    EXPECT_EQ(inner, 0);
    h.advanceFrames(1);
    EXPECT_EQ(inner, 1);
}

TEST_F(SchedulerTest, ACallbackMayRescheduleItselfOrDestroyItsOwnTarget) {
    int fired = 0;
    counter->scheduleOnce(engine::TimerKey("again"), [&](float) {
        ++fired;
        // Asked for while the first one-shot is still in its call. It must not be taken for a
        // repeat of that ending timer, or it would be lost and fired would stay at 1.
        counter->scheduleOnce(engine::TimerKey("again"), [&](float) { ++fired; }, 0);
    }, 0);
    h.advanceFrames(5);
    EXPECT_EQ(fired, 2) << "a one-shot asked for again from its own call is a new one-shot";

    std::weak_ptr<engine::Node> watch = counter;
    // These two lines drop the scene's reference and then the fixture's, so the node dies while
    // the scheduler is still inside its callback.
    counter->schedule(engine::TimerKey("suicide"), [this](float) {
        counter->removeFromParent();
        counter.reset();
    }, 0);
    h.advanceFrames(2);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(h.engine().scheduler().timerCount(), 0u);
}

TEST_F(SchedulerTest, AnEndedTimerLetsGoOfItsCallbackAndLeavesNothingToTheNext) {
    auto held = std::make_shared<int>(0);
    counter->scheduleOnce(engine::TimerKey("once"), [held](float) { ++*held; }, 0.1f);
    h.advanceFrames(8);
    EXPECT_EQ(*held, 1);
    // Only the test's own pointer is left, so the captured copy went with the callback.
    EXPECT_EQ(held.use_count(), 1) << "the fired one-shot still holds its callback";

    // The next timer takes the ended one's place and none of its state: it repeats, on its own
    // interval counted from now.
    int fired = 0;
    counter->schedule(engine::TimerKey("every"), [&](float) { ++fired; }, 0.25f);
    // 0.25 s is 15 frames. Elapsed time inherited from the ended timer would make this one fire
    // within the first 14.
    h.advanceFrames(14);
    EXPECT_EQ(fired, 0);
    h.advanceFrames(1);
    EXPECT_EQ(fired, 1);
    h.advanceFrames(15);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(*held, 1);
}

TEST_F(SchedulerTest, RemovingATargetStopsItsTimers) {
    counter->schedule(&Counter::tick, 0);
    counter->removeFromParent();
    EXPECT_FALSE(counter->isScheduled(&Counter::tick));
    // The node outlived its removal, but coming back to the scene does not bring its timers back.
    scene->addChild(counter);
    h.advanceFrames(3);
    EXPECT_EQ(counter->ticks, 0);
}

TEST_F(SchedulerTest, DestroyedTargetLosesItsTimers) {
    // Never added to a scene, yet its timer counts; destroying the node has to be enough to remove
    // it.
    auto loose = engine::Node::make<Counter>();
    loose->schedule(&Counter::tick, 0);
    counter->schedule(&Counter::tick, 0);
    EXPECT_EQ(h.engine().scheduler().timerCount(), 2u);
    loose.reset();
    EXPECT_EQ(h.engine().scheduler().timerCount(), 1u);
    counter->removeFromParent();
    counter.reset();
    EXPECT_EQ(h.engine().scheduler().timerCount(), 0u);
    // Runs on after both targets are gone, when a timer left behind would call into a destroyed
    // node.
    h.advanceFrames(3);
}

} // namespace
