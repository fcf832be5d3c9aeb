/*
 * Checks the ways out of a scene: the back key, the host's ChangeLabelSelector message, and the
 * flow functions for close-ups. Back closes an open language overlay first and leaves the scene
 * only on the next press; the message is handled like the key. The globals lng and lng3 watch the
 * overlays without keeping them alive, so expired() tells whether one is gone. Close-ups lie on
 * the scene stack above phase three, which decides whether the old phase returns or a new one is
 * built.
 */
#include "GameHarness.h"

#include "app/Globals.h"
#include "app/SceneFlow.h"
#include "closeups/OpenJoyStickView.h"
#include "front/HelloWorld.h"
#include "front/LanguageSelection.h"
#include "phase2/Playarea2.h"
#include "phase3/PlayArea3.h"

#include <gtest/gtest.h>

namespace {

using harness::GameHarness;

struct SceneShellTest : ::testing::Test {
    GameHarness game;
    template <class Screen>
    Screen& open() {
        game.run(Screen::scene());
        game.advanceFrames(1);
        return *game.screen<Screen>();
    }
    void postBackMessage() {
        game.engine().messageCenter().post("ChangeLabelSelector", "{}");
        // Frames have to run after the post, so that the message is delivered and a scene change
        // it asks for takes effect.
        game.advanceFrames(2);
    }
};

TEST_F(SceneShellTest, BackOnAPlaySceneGoesToTheChooserAtOnce) {
    open<Playarea2>();
    game.pressBack();
    EXPECT_EQ(game.screenName(), "CharacterSelection");
}

TEST_F(SceneShellTest, BackOnTheHomeScreenClosesTheOverlayFirstThenAsksTheHost) {
    HelloWorld& home = open<HelloWorld>();
    game.tapNode(*home.languageButton);
    ASSERT_EQ(isOpenMore, 1);
    // A weak reference that was never set is expired too, so without this check the later one
    // would pass even if no overlay had opened.
    ASSERT_FALSE(lng.expired());
    game.host().clear();

    game.pressBack();
    EXPECT_EQ(isOpenMore, 0);
    EXPECT_TRUE(lng.expired()) << "the overlay is gone";
    EXPECT_EQ(game.host().methods(), (std::vector<std::string>{"mainScreenTrue", "showMore"}));
    EXPECT_EQ(game.screenName(), "HelloWorld");

    // With no overlay left, this second press goes through to the host as getInstance.
    game.pressBack();
    EXPECT_EQ(game.host().count("getInstance"), 1);
}

TEST_F(SceneShellTest, TheHostMessageDoesWhatTheBackKeyDoes) {
    open<Playarea2>();
    postBackMessage();
    EXPECT_EQ(game.screenName(), "CharacterSelection");
    EXPECT_TRUE(game.log().contains("Tested OK"));
}

TEST_F(SceneShellTest, AMessageNeverReachesAReplacedScene) {
    open<Playarea2>();
    game.pressBack(); // the chooser registers itself instead
    game.pressBack(); // and the home screen registers nothing
    ASSERT_EQ(game.screenName(), "HelloWorld");
    // Zero handlers means that both the play scene and the chooser withdrew their registration
    // when they were replaced.
    EXPECT_EQ(game.engine().messageCenter().handlerCount(), 0u);
    postBackMessage();
    EXPECT_EQ(game.screenName(), "HelloWorld");
    // The handler writes this line, so its absence shows that no handler ran, not merely that the
    // scene stayed the same.
    EXPECT_FALSE(game.log().contains("Tested OK"));
}

TEST_F(SceneShellTest, BackInTheOpenMouthCloseUpClosesItsOverlayThenLeavesTheTreatment) {
    OpenJoyStickView& closeUp = open<OpenJoyStickView>();
    game.tapNode(*closeUp.languageButton);
    // The close-up's overlay is tracked by lng3, separate from the lng used on the home screen.
    ASSERT_FALSE(lng3.expired());
    game.pressBack();
    EXPECT_TRUE(lng3.expired());
    EXPECT_EQ(game.screenName(), "OpenJoyStickView");
    game.pressBack();
    EXPECT_EQ(game.screenName(), "CharacterSelection");
}

TEST_F(SceneShellTest, CloseUpsArePushedOverPhaseThreeAndPaused) {
    open<PlayArea3>();
    // The stack keeps phase three alive under the close-up, so this address can be compared once
    // the close-up is gone.
    engine::Scene* phaseThree = game.runningScene();
    flow::openCloseUp(flow::CloseUp::OpenMouth);
    game.advanceFrames(1);
    ASSERT_EQ(game.director().sceneStack().size(), 2u);
    EXPECT_FALSE(phaseThree->isRunning()) << "the covered phase waits, paused";

    // Leaving uncovers the waiting scene: the very same object runs again, with its state intact.
    flow::leaveCloseUp();
    game.advanceFrames(1);
    EXPECT_EQ(game.runningScene(), phaseThree);
    EXPECT_TRUE(phaseThree->isRunning());

    flow::openCloseUp(flow::CloseUp::OpenMouth);
    game.advanceFrames(1);
    // Finishing, unlike leaving, goes through a fade. The transition is itself the running scene
    // for half a second, and only then does the new phase three take its place.
    flow::closeUpFinished();
    game.advanceFrames(1);
    EXPECT_EQ(game.screenName(), "TransitionFadeDown");
    game.advanceSeconds(0.5);
    game.advanceFrames(1);
    EXPECT_EQ(game.screenName(), "PlayArea3");
    EXPECT_NE(game.runningScene(), phaseThree) << "a fresh phase three";
}

} // namespace
