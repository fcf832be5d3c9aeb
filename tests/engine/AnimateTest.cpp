/*
 * Checks which picture a frame animation shows at each step, both played once and repeated
 * forever. The tests run it on a sprite, record the texture name after every frame, and compare
 * the whole record with the expected one, so that a picture changing one frame early or late is
 * caught.
 */
#include "RunningScene.h"

#include <engine/Animate.h>
#include <engine/CompositeActions.h>
#include <engine/Sprite.h>

#include <string>
#include <vector>

namespace {

using AnimateTest = RunningScene;

TEST_F(AnimateTest, ShowsEachFrameForItsDelayThenStaysOnTheLastWithItsSize) {
    images.add("rest.png", 10, 10);
    images.add("blink1.png", 20, 12);
    images.add("blink2.png", 30, 14);
    images.add("blink3.png", 40, 16);
    auto sprite = engine::Sprite::create("rest.png");
    scene->addChild(sprite);
    sprite->runAction(engine::Animate::create({{"blink1.png", "blink2.png", "blink3.png"}, 0.1f}));

    std::vector<std::string> shown;
    for (int frame = 0; frame < 24; ++frame) {
        h.advanceFrames(1);
        shown.push_back(sprite->textureName());
    }
    // Picture i is up from i * 0.1 s, six frames of 1/60 s each; the first step is one frame in.
    std::vector<std::string> expected(5, "blink1.png");
    // Step n is at n / 60 s, so step 6, at 0.1 s, already shows the second picture; the third
    // fills the remaining 24 - 5 - 6 = 13.
    expected.insert(expected.end(), 6, "blink2.png");
    expected.insert(expected.end(), 13, "blink3.png");
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sprite->contentSize(), (engine::Size{40, 16}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, RepeatedForeverItStartsAgainFromTheFirstFrame) {
    images.add("a.png", 8, 8);
    images.add("b.png", 8, 8);
    auto sprite = engine::Sprite::create("a.png");
    scene->addChild(sprite);
    // Each picture lasts three frames and a round six, so twelve records cover two rounds.
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create({{"a.png", "b.png"}, 0.05f})));
    std::vector<std::string> shown;
    for (int frame = 0; frame < 12; ++frame) {
        h.advanceFrames(1);
        shown.push_back(sprite->textureName());
    }
    // Each round starts on the frame the previous one ends.
    EXPECT_EQ(shown, (std::vector<std::string>{"a.png", "a.png", "b.png", "b.png", "b.png", "a.png", "a.png", "a.png",
                                               "b.png", "b.png", "b.png", "a.png"}));
}

} // namespace
