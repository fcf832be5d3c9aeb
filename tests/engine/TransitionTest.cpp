/*
 * Steps a fade between two scenes frame by frame and checks who hears input and whose timers run
 * while it lasts. Two stages, a scene with a counting layer each, feed both tests. The fade
 * becomes the running scene itself, then gives way to the incoming one, and only from there does
 * the incoming layer count anything.
 */
#include "Harness.h"

#include <engine/Transition.h>

#include <gtest/gtest.h>

namespace {

class TouchCounter : public engine::Layer {
public:
    void touchesBegan(const engine::TouchSet&) override { ++touches; }
    void keyBackClicked() override { ++backs; }
    int touches = 0;
    int backs = 0;
};

// Touches and keys are both switched on here, so a count of zero means the transition held the
// input back, not that the layer was deaf to it.
struct Stage {
    engine::ScenePtr scene = engine::Scene::create();
    std::shared_ptr<TouchCounter> layer = engine::Node::make<TouchCounter>();
    Stage() {
        layer->setTouchEnabled(true);
        layer->setKeypadEnabled(true);
        scene->addChild(layer);
    }
};

TEST(TransitionTest, AFadeDownHandsOverAfterItsDurationAndNeitherSceneHearsInputMeanwhile) {
    harness::Harness h;
    Stage outgoing, incoming;
    h.run(outgoing.scene);
    auto fade = engine::TransitionFadeDown::create(0.5f, incoming.scene);
    h.director().replaceScene(fade);
    h.advanceFrames(1);
    ASSERT_EQ(h.runningScene(), fade.get());

    // Fourteen taps of two frames each, then a back key: 29 of the 30 frames the fade lasts.
    for (int tap = 0; tap < 14; ++tap) {
        h.tap({384, 512});
        EXPECT_EQ(h.runningScene(), fade.get());
    }
    h.pressBack();
    EXPECT_EQ(h.runningScene(), fade.get());
    EXPECT_FALSE(incoming.scene->isRunning());
    EXPECT_GT(h.director().renderQueue().quads().size(), 0u) << "the bands are drawn";
    h.advanceFrames(1);
    EXPECT_EQ(h.runningScene(), incoming.scene.get()) << "30 frames of 1/60 s after the transition began";
    EXPECT_EQ(outgoing.layer->touches + outgoing.layer->backs, 0);
    EXPECT_EQ(incoming.layer->touches + incoming.layer->backs, 0);

    h.tap({384, 512});
    h.pressBack();
    EXPECT_EQ(incoming.layer->touches, 1);
    EXPECT_EQ(incoming.layer->backs, 1);
    EXPECT_EQ(outgoing.layer->touches, 0);
}

TEST(TransitionTest, TheIncomingScenesTimersWaitForTheHandOver) {
    harness::Harness h;
    Stage outgoing, incoming;
    int ticks = 0;
    // An interval of 0 ticks once a frame.
    incoming.scene->schedule(engine::TimerKey("tick"), [&](float) { ++ticks; }, 0);
    h.run(outgoing.scene);
    h.director().replaceScene(engine::TransitionFadeDown::create(0.5f, incoming.scene));
    // One frame starts the transition and 30 more make up its 0.5 s, so the hand-over has only
    // just happened.
    h.advanceFrames(31);
    EXPECT_EQ(ticks, 0);
    h.advanceFrames(2);
    EXPECT_EQ(ticks, 2);
}

} // namespace
