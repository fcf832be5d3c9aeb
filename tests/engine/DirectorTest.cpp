/*
 * Checks how the director changes scenes: run, replace, push, pop and replacing the whole stack.
 * Apart from the first run, a change is a request that takes effect while a frame is stepped, so
 * the tests ask, advance and then look. Traced scenes write their entries and exits into a shared
 * list, which shows the order of each hand-over. Further tests cover looping sound effects, which
 * end with the scene that started them, and stopping the main loop.
 */
#include "Harness.h"

#include <engine/IntervalActions.h>
#include <engine/Transition.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using engine::Scene;
using engine::ScenePtr;

// Notes when it enters and leaves the stage.
class TracedScene : public Scene {
public:
    // Holds a reference to the list, which must therefore outlive the scene.
    TracedScene(std::vector<std::string>& trace, std::string name) : trace_(trace), name_(std::move(name)) {}
    void onEnter() override {
        // The base class goes first here and last in onExit, so both notes are made while the
        // scene counts as entered.
        Scene::onEnter();
        trace_.push_back(name_ + " enter");
    }
    void onExit() override {
        trace_.push_back(name_ + " exit");
        Scene::onExit();
    }

private:
    std::vector<std::string>& trace_;
    std::string name_;
};

struct DirectorTest : ::testing::Test {
    // Outlives the engine, whose scenes note their last exit in it.
    std::vector<std::string> trace;
    harness::Harness h;
    // Bound to the harness above, so it has to be declared after it.
    engine::Director& director = h.director();

    std::shared_ptr<TracedScene> scene(const std::string& name) { return engine::Node::make<TracedScene>(trace, name); }
};

TEST_F(DirectorTest, RunEntersTheFirstSceneAtOnce) {
    auto first = scene("first");
    // No frame is advanced: with nothing running yet, there is no old scene to wait for.
    director.runWithScene(first);
    EXPECT_EQ(director.runningScene(), first.get());
    EXPECT_TRUE(first->isRunning());
    EXPECT_EQ(trace, (std::vector<std::string>{"first enter"}));
}

TEST_F(DirectorTest, AReplaceAskedForInsideACallbackWaitsForTheOldScenesCodeToFinish) {
    auto old = scene("old");
    auto next = scene("next");
    director.runWithScene(old);
    auto mover = engine::Node::create();
    old->addChild(mover);
    mover->runAction(engine::MoveTo::create(1, {60, 0}));
    old->scheduleOnce(engine::TimerKey("leave"), [&](float) {
        // Only records the request. The two notes that follow show the old scene still current and
        // running inside its own call-back.
        director.replaceScene(next);
        trace.push_back(director.runningScene() == old.get() ? "still old" : "already next");
        trace.push_back(old->isRunning() ? "old running" : "old stopped");
    }, 0.5f);
    // The timer is due at 0.5 s, frame 30, so this stops one frame short of it.
    h.advanceFrames(29);
    const float before = mover->position().x;
    h.advanceFrames(1);
    // The old scene leaves before the next one enters, both within the frame of the request.
    EXPECT_EQ(trace, (std::vector<std::string>{"old enter", "still old", "old running", "old exit", "next enter"}));
    EXPECT_GT(mover->position().x, before) << "the old scene's actions finish their frame";
    EXPECT_EQ(director.runningScene(), next.get());
    EXPECT_EQ(director.sceneStack().size(), 1u);
}

TEST_F(DirectorTest, PushPausesTheCoveredSceneAndPopResumesIt) {
    auto below = scene("below");
    auto node = engine::Node::create();
    below->addChild(node);
    director.runWithScene(below);
    int ticks = 0;
    // Due after 1 s. Half of that passes before the push, and the five covered seconds must add
    // nothing.
    node->schedule(engine::TimerKey("tick"), [&](float) { ++ticks; }, 1.0f);
    node->runAction(engine::MoveTo::create(1, {60, 0}));
    h.advanceSeconds(0.5);
    const engine::Point halfway = node->position();

    auto top = scene("top");
    director.pushScene(top);
    h.advanceFrames(1);
    EXPECT_EQ(director.runningScene(), top.get());
    EXPECT_FALSE(node->isRunning());
    // The push frame itself still ran the covered scene.
    EXPECT_GT(node->position().x, halfway.x);
    const engine::Point covered = node->position();
    h.advanceSeconds(5);
    // Had time gone on under the cover, the timer would have fired several times.
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node->position(), covered);

    director.popScene();
    h.advanceFrames(1);
    EXPECT_EQ(director.runningScene(), below.get());
    EXPECT_TRUE(node->isRunning());
    // 30 frames before the push and the push frame itself leave 29 of the 60, so half a second
    // more completes both the timer and the move.
    h.advanceSeconds(0.5);
    EXPECT_EQ(ticks, 1) << "resumes with the time it had left";
    EXPECT_EQ(node->position(), (engine::Point{60, 0}));
    EXPECT_EQ(trace, (std::vector<std::string>{"below enter", "below exit", "top enter", "top exit", "below enter"}));
}

TEST_F(DirectorTest, ReplacingTheStackReleasesTheCoveredScenesAndHandsOverFromTheRunningOne) {
    auto covered = scene("covered");
    std::weak_ptr<Scene> coveredAlive = covered;
    director.runWithScene(covered);
    auto top = scene("top");
    director.pushScene(top);
    h.advanceFrames(1);
    // Drops the test's own hold, so that the weak pointer tells whether the scene stack still
    // keeps the scene.
    covered.reset();

    auto fresh = scene("fresh");
    auto fade = engine::TransitionFadeDown::create(0.5f, fresh);
    // The transition is what goes on the stack; the scene inside it takes its place when the fade
    // ends.
    director.replaceSceneStack(fade);
    h.advanceFrames(1);
    EXPECT_EQ(director.sceneStack().size(), 1u);
    EXPECT_TRUE(coveredAlive.expired()) << "nothing can return to it, so nothing keeps it";
    // Longer than the 0.5 s fade, so the hand-over is complete.
    h.advanceSeconds(0.6);
    EXPECT_EQ(director.runningScene(), fresh.get());
    EXPECT_EQ(director.sceneStack().size(), 1u);
    // The covered scene left when it was pushed over; it neither enters nor exits again on being
    // released.
    EXPECT_EQ(trace, (std::vector<std::string>{"covered enter", "covered exit", "top enter", "top exit", "fresh enter"}));
}

TEST(DirectorDeathTest, APopAskedAfterAStackReplaceHasNothingToReturnTo) {
    harness::Harness h;
    h.run(engine::Scene::create());
    h.director().pushScene(engine::Scene::create());
    auto fresh = engine::Scene::create();
    h.director().replaceSceneStack(fresh);
    // The pending stack replace already counts, although two scenes are still on the stack. In a
    // debug build the pop happens in a child process, and in a release build it is refused, so the
    // replace goes ahead either way.
    EXPECT_DEBUG_DEATH(h.director().popScene(), "popScene: called with no scene below the running one to return to");
    h.advanceFrames(1);
    EXPECT_EQ(h.runningScene(), fresh.get());
    EXPECT_EQ(h.director().sceneStack().size(), 1u);
}

TEST_F(DirectorTest, APopAskedBeforeThePushItUndoesTakesEffectInOrder) {
    auto below = scene("below");
    director.runWithScene(below);
    director.pushScene(scene("top"));
    director.popScene();
    // One frame carries out both requests in the order they were made, so the top scene enters and
    // exits within it.
    h.advanceFrames(1);
    EXPECT_EQ(director.runningScene(), below.get());
    EXPECT_EQ(trace, (std::vector<std::string>{"below enter", "below exit", "top enter", "top exit", "below enter"}));
}

TEST(SceneLoopsTest, LoopingEffectsStopWhenTheSceneThatStartedThemStopsRunning) {
    using State = engine::EffectState;
    struct Case {
        const char* name;
        // Leaves the running scene by this change, with `next` to go to.
        void (*leave)(engine::Director& director, ScenePtr next);
    };
    // Each entry leaves the running scene in a different way; the pop ignores the scene it is
    // handed and returns to the one below.
    const Case cases[] = {
        {"replaced", [](engine::Director& d, ScenePtr next) { d.replaceScene(std::move(next)); }},
        {"replaced by a builder", [](engine::Director& d, ScenePtr next) { d.replaceScene([next] { return next; }); }},
        {"with the whole stack", [](engine::Director& d, ScenePtr next) { d.replaceSceneStack(std::move(next)); }},
        {"through a transition",
         [](engine::Director& d, ScenePtr next) { d.replaceScene(engine::TransitionFadeDown::create(0.1f, std::move(next))); }},
        {"covered by a push", [](engine::Director& d, ScenePtr next) { d.pushScene(std::move(next)); }},
        {"popped", [](engine::Director& d, ScenePtr) { d.popScene(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::Harness fresh;
        engine::Director& d = fresh.director();
        d.runWithScene(engine::Scene::create());
        // A second scene gives the pop something to return to.
        d.pushScene(engine::Scene::create());
        // The push has to take effect before any sound is played, or the effects would belong to
        // the scene below.
        fresh.advanceFrames(1);
        engine::AudioEngine& audio = fresh.engine().audio();
        audio.playBackgroundMusic("BGM.mp3", true);
        const unsigned loop = audio.playEffect("laser.mp3", true);
        const unsigned paused = audio.playEffect("ice.mp3", true);
        // A paused loop has to be stopped too, or it could be resumed after its scene is gone.
        audio.pauseEffect(paused);
        const unsigned once = audio.playEffect("SoundParticle.m4a", false);
        const unsigned stoppedEarlier = audio.playEffect("teeth whitener.mp3", true);
        audio.stopEffect(stoppedEarlier);

        c.leave(d, engine::Scene::create());
        // 0.2 s outlasts the 0.1 s transition, so the change is complete in every case.
        fresh.advanceSeconds(0.2);
        const auto& recorded = fresh.audio();
        EXPECT_EQ(recorded.effectState(loop), State::Stopped);
        EXPECT_EQ(recorded.effectState(paused), State::Stopped);
        EXPECT_EQ(recorded.effectState(once), State::Playing) << "a one-shot plays out";
        EXPECT_EQ(recorded.musicState(), State::Playing) << "music is no scene's";
        // The single recorded call is the one made above; a second would mean that the scene
        // change stopped the effect again.
        EXPECT_EQ(std::count_if(recorded.calls().begin(), recorded.calls().end(),
                                [&](const auto& call) { return call.operation == "stopEffect" && call.id == stoppedEarlier; }),
                  1)
            << "what the scene stopped itself is not stopped again";

        // Started after the change, so a late clean-up of the old scene's loops would wrongly
        // catch it.
        const unsigned next = audio.playEffect("laser.mp3", true);
        fresh.advanceFrames(1);
        EXPECT_EQ(recorded.effectState(next), State::Playing) << "the next scene's loops are its own";
    }
}

TEST_F(DirectorTest, StoppedAnimationFreezesFramesUntilStartedAgain) {
    auto only = scene("only");
    director.runWithScene(only);
    int ticks = 0;
    // An interval of 0 fires on every frame, so the ticks count the frames that really ran.
    only->schedule(engine::TimerKey("tick"), [&](float) { ++ticks; }, 0);
    h.advanceFrames(2);
    director.stopAnimation();
    // These frames advance neither the count nor the time, and are not made up later: three more
    // after the restart give 5 ticks, not 15.
    h.advanceFrames(10);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(director.frameCount(), 2u);
    EXPECT_DOUBLE_EQ(director.time(), 2 * harness::Harness::kFrame);
    director.startAnimation();
    h.advanceFrames(3);
    EXPECT_EQ(ticks, 5);
}

} // namespace
