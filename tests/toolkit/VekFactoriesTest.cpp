/*
 * Exercises the toolkit's factories through a headless harness. The fixture writes a few small
 * images, puts one sprite on a layer and runs the scene; the tests then give the sprite an action,
 * step time in 1/60 s frames and compare its state with hand-computed values. Frame counts add up
 * to the exact length of the actions, so the closing checks also show that an action has ended.
 * Bad input is judged by a null result and the harness log.
 */
#include "Harness.h"
#include "TestImages.h"

#include "toolkit/VekArray.h"
#include "toolkit/VekEaseBackInOut.h"
#include "toolkit/VekEaseBounce.h"
#include "toolkit/VekFrameAnimation.h"
#include "toolkit/VekImage.h"
#include "toolkit/VekJumpTo.h"
#include "toolkit/VekMoveTo.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekSequence.h"
#include "toolkit/VekSound.h"
#include "toolkit/VekString.h"

#include <engine/Layer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Point;
using harness::Harness;

struct Images {
    harness::TestImages images;
    Images() {
        images.add("still.png", 10, 10);
        // The widths differ on purpose, 20, 40 and 60, so a test can tell from the content size
        // which frame is showing.
        for (int i = 1; i <= 3; ++i) images.add("eye_" + std::to_string(i) + ".png", 20 * i, 20);
    }
};

struct VekFactoriesTest : ::testing::Test {
    // Must stay above the harness: members are built in order of declaration, and the harness
    // takes the folder these images are written to.
    Images files;
    Harness h{{640, 960}, files.images.folder()};
    std::shared_ptr<engine::Layer> layer = engine::Layer::create();
    VekImage* image = nullptr;

    VekFactoriesTest() {
        auto scene = engine::Scene::create();
        scene->addChild(layer);
        image = VekImage::imageAdd(layer.get(), "still.png", 10, 20);
        h.run(scene);
    }
};

TEST_F(VekFactoriesTest, ImageAddWithoutAParentBuildsNothingAndSaysSo) {
    EXPECT_EQ(VekImage::imageAdd(nullptr, "still.png", 0, 0), nullptr);
    EXPECT_TRUE(h.log().contains("VekImage::imageAdd: no parent for \"still.png\""));
}

TEST_F(VekFactoriesTest, FrameAnimationShowsTheNamedFramesInOrderAtTheDelay) {
    {
        // The array and its strings are gone before the first frame is stepped, so the animation
        // has to manage without them.
        VekArray names;
        for (int i = 1; i <= 3; ++i) names.setObject(VekString::stringWithFormat("eye_%d.png", i));
        image->runAction(VekFrameAnimation::applyFrame(0.1f, names));
    }
    std::vector<std::string> shown;
    for (int frame = 0; frame < 24; ++frame) {
        h.advanceFrames(1);
        shown.push_back(image->textureName());
    }
    // Six 1/60 s frames per 0.1 s image; the last image stays once the animation is over.
    std::vector<std::string> expected;
    // Samples are taken after the step, so frame 6, at 0.1 s, already shows the second image: five
    // samples of eye_1, six of eye_2, then eye_3 from sample 12 on.
    for (int frame = 1; frame <= 24; ++frame)
        expected.push_back(frame < 6 ? "eye_1.png" : frame < 12 ? "eye_2.png" : "eye_3.png");
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(image->contentSize().width, 60) << "the content size follows the frame";
    EXPECT_EQ(image->numberOfRunningActions(), 0u);
}

TEST_F(VekFactoriesTest, FrameAnimationLoadsItsImagesWhenBuilt) {
    VekArray names;
    names.setObject(VekString::stringWithFormat("eye_%d.png", 2));
    names.setObject(VekString("no_such_frame.png"));
    // Only built here, not run: the two checks that follow would fail if loading waited for the
    // first displayed frame.
    auto animation = VekFrameAnimation::applyFrame(0.1f, names);
    EXPECT_TRUE(h.engine().textureCache().contains("eye_2.png"));
    EXPECT_TRUE(h.log().contains("no_such_frame.png")) << "a missing frame is reported up front";
    image->runAction(std::move(animation));
    h.advanceSeconds(0.3);
    EXPECT_EQ(image->textureName(), "no_such_frame.png") << "and shows as a placeholder";
}

TEST_F(VekFactoriesTest, SequenceRunsItsStepsInOrderAndSkipsNulls) {
    // The steps last 0.5, 0.5 and 0.25 s, which is 75 frames and the sum of the four advances
    // below. The null in the middle shows that a null is passed over and does not end the list.
    image->runAction(VekSequence::applySequence(VekMoveTo::applyMove(0.5f, 100, 20), nullptr,
                                                VekJumpTo::applyJump(0.5f, 100, 120, 30, 2),
                                                VekScaleTo::applyScale(0.25f, 2, 3), nullptr));
    h.advanceFrames(30);
    EXPECT_NEAR(image->position().x, 100, 1e-3);
    EXPECT_NEAR(image->position().y, 20, 1e-3);
    // Halfway through two hops: between them, on the straight path.
    h.advanceFrames(15);
    EXPECT_NEAR(image->position().y, 70, 1e-2);
    h.advanceFrames(4);
    // The limit is 102.5. After 19 of 30 frames the straight path from 20 to 120 has reached only
    // about 83.3, so the rest must come from the hop.
    EXPECT_GT(image->position().y, 70 + 0.25f * 50 + 20) << "the second hop lifts it above the path";
    h.advanceFrames(26);
    EXPECT_EQ(image->position(), (Point{100, 120}));
    EXPECT_EQ(image->scaleX(), 2);
    EXPECT_EQ(image->scaleY(), 3);
    EXPECT_EQ(image->numberOfRunningActions(), 0u);
}

TEST_F(VekFactoriesTest, EasesReshapeTheActionAndEndOnTheTarget) {
    image->setPosition(0, 0);
    image->runAction(VekEaseBackInOut::applyAction(VekMoveTo::applyMove(1, 100, 0)));
    h.advanceFrames(6);
    EXPECT_LT(image->position().x, 0) << "back-in-out first pulls back";
    // 6 and 54 frames make the full second. The exact comparison holds only if the ease ends on
    // the target itself and not merely close to it.
    h.advanceFrames(54);
    EXPECT_EQ(image->position().x, 100);

    image->runAction(VekEaseBounce::applyEaseBounce(VekMoveTo::applyMove(1, 0, 0)));
    h.advanceFrames(60);
    EXPECT_EQ(image->position().x, 0);

    // A null action comes back as null and leaves a log line, so a failed inner factory does not
    // crash the outer one.
    EXPECT_EQ(VekEaseBackInOut::applyAction(nullptr), nullptr);
    EXPECT_EQ(VekEaseBounce::applyEaseBounce(nullptr), nullptr);
    EXPECT_TRUE(h.log().contains("VekEaseBackInOut::applyAction: no action to ease"));
    EXPECT_TRUE(h.log().contains("VekEaseBounce::applyEaseBounce: no action to ease"));
}

TEST_F(VekFactoriesTest, APressSquashesFromTheRestScaleAndEndsThere) {
    // Pressed again mid-squash: it starts from where it is and still ends at rest.
    image->setScale(3, 3);
    // The squash is a share of the rest scale {4, 3}, not of the current {3, 3}: 0.5 * 4 gives the
    // 2 checked after 0.1 s, where the current scale would give 1.5.
    image->runAction(VekScaleTo::applyPress(0.1f, 0.2f, {0.5f, 1}, {4, 3}));
    h.advanceFrames(6);
    EXPECT_NEAR(image->scaleX(), 2, 1e-4);
    EXPECT_NEAR(image->scaleY(), 3, 1e-4);
    h.advanceFrames(12);
    EXPECT_EQ(image->scaleX(), 4);
    EXPECT_EQ(image->scaleY(), 3);
    EXPECT_EQ(image->numberOfRunningActions(), 0u);
}

TEST(VekSoundTest, TheButtonClickIsASoundOfTheCatalog) {
    Harness h;
    const unsigned click = VekSound::playButtonClick();
    EXPECT_EQ(h.audio().playedEffects(), (std::vector<std::string>{"other button.mp3"}));
    // The returned number is the handle the audio engine knows the effect by, so a caller can
    // follow that one playback.
    EXPECT_EQ(h.audio().effectState(click), engine::EffectState::Playing);
}

TEST(VekStringTest, FormatsLikePrintf) {
    EXPECT_EQ(VekString::stringWithFormat("char%d_eye_ani_L_%d.png", 3, 12).fetchstring(), "char3_eye_ani_L_12.png");
    // A long result must come back whole, with no cut at a fixed buffer size.
    EXPECT_EQ(VekString::stringWithFormat("%s", std::string(300, 'x').c_str()).fetchstring().size(), 300u);
    EXPECT_EQ(VekString().fetchstring(), "");
}

} // namespace
