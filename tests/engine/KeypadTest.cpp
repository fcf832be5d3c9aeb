/*
 * Presses the back key through the harness and counts which layers hear it. Scenes are built with
 * counting layers and then pushed, popped or replaced, so the counts show how delivery depends on
 * the running scene and on a layer's own keypad switch. Counters add up over a test, and an
 * unchanged count means that a press was not heard.
 */
#include "Harness.h"

#include <gtest/gtest.h>

namespace {

class BackCounter : public engine::Layer {
public:
    void keyBackClicked() override { ++backs; }
    int backs = 0;
};

std::shared_ptr<BackCounter> keypadLayer(engine::Node& parent, bool enabled) {
    auto layer = engine::Node::make<BackCounter>();
    layer->setKeypadEnabled(enabled);
    parent.addChild(layer);
    return layer;
}

TEST(KeypadTest, BackKeyReachesTheKeypadEnabledLayersOfTheRunningSceneOnly) {
    harness::Harness h;
    auto below = engine::Scene::create();
    auto belowLayer = keypadLayer(*below, true);
    h.run(below);

    auto top = engine::Scene::create();
    auto enabled = keypadLayer(*top, true);
    // A child of another layer, showing that the key reaches deeper than a scene's direct
    // children.
    auto nested = keypadLayer(*enabled, true);
    auto disabled = keypadLayer(*top, false);
    auto waiting = engine::Scene::create();
    auto waitingLayer = keypadLayer(*waiting, true);
    h.director().pushScene(top);
    // A frame passes after the push, and again after the pop below, before the key is pressed.
    h.advanceFrames(1);

    h.pressBack();
    EXPECT_EQ(enabled->backs, 1);
    EXPECT_EQ(nested->backs, 1);
    EXPECT_EQ(disabled->backs, 0);
    EXPECT_EQ(belowLayer->backs, 0) << "covered scene";
    EXPECT_EQ(waitingLayer->backs, 0) << "scene never run";

    // The switches are swapped while the scene runs, so the next press must follow their current
    // state and not the state at the push.
    disabled->setKeypadEnabled(true);
    enabled->setKeypadEnabled(false);
    h.pressBack();
    EXPECT_EQ(disabled->backs, 1);
    EXPECT_EQ(enabled->backs, 1);

    h.director().popScene();
    h.advanceFrames(1);
    h.pressBack();
    // The uncovered scene hears its first press, while the layer of the popped scene stays at 1.
    EXPECT_EQ(belowLayer->backs, 1);
    EXPECT_EQ(disabled->backs, 1);
}

TEST(KeypadTest, ABackKeyThatReplacesTheSceneIsNotHeardByTheNewOne) {
    harness::Harness h;
    auto scene = engine::Scene::create();
    auto first = keypadLayer(*scene, true);
    h.run(scene);
    auto next = engine::Scene::create();
    auto nextLayer = keypadLayer(*next, true);

    struct Replacer : BackCounter {
        engine::ScenePtr next;
        void keyBackClicked() override {
            BackCounter::keyBackClicked();
            // The replacement is asked for while the key is still being delivered. The old scene's
            // other layer must hear this press, and the new scene's layer must wait for the next
            // one.
            engine::Engine::current().director().replaceScene(next);
        }
    };
    auto replacer = engine::Node::make<Replacer>();
    replacer->next = next;
    replacer->setKeypadEnabled(true);
    scene->addChild(replacer);

    h.pressBack();
    EXPECT_EQ(replacer->backs, 1);
    EXPECT_EQ(first->backs, 1);
    EXPECT_EQ(nextLayer->backs, 0);
    EXPECT_EQ(h.runningScene(), next.get());
    h.pressBack();
    EXPECT_EQ(nextLayer->backs, 1);
    EXPECT_EQ(replacer->backs, 1);
}

} // namespace
