/*
 * Walks the treatment phases by their forward and menu buttons and checks when the scene changes,
 * how often, and what happens to images and sounds on the way. The fixture opens a phase directly,
 * and the tests then move game time on by hand, since the forward button acts only after a delay.
 */
#include "GameHarness.h"

#include "phase1/Playarea1.h"
#include "phase2/Playarea2.h"
#include "phase3/PlayArea3.h"
#include "phase4/PlayArea4.h"

#include <engine/MenuItem.h>
#include <engine/TextureCache.h>
#include <engine/TouchDispatcher.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using harness::GameHarness;

// A new fixture is built for each test, so the count starts at zero.
struct PhaseFlowTest : ::testing::Test {
    GameHarness game;
    template <class Phase>
    Phase& open() {
        game.run(Phase::scene());
        game.advanceFrames(1);
        return *game.screen<Phase>();
    }
    int sceneChanges = 0;
    // Call it after open(), or the change that opens the phase may be counted as well.
    void countSceneChanges() {
        game.director().setSceneObserver([this](engine::SceneChange, engine::Scene&) { ++sceneChanges; });
    }
};

TEST_F(PhaseFlowTest, TwoTouchesOnTheForwardButtonWithinItsDelayMakeOneSceneChange) {
    Playarea1& phase = open<Playarea1>();
    countSceneChanges();
    game.tapNode(*phase.forwardButton);
    game.advanceFrames(5);
    game.tapNode(*phase.forwardButton);
    EXPECT_EQ(game.screenName(), "Playarea1");
    game.advanceSeconds(0.3);
    EXPECT_EQ(game.screenName(), "Playarea2");
    // Leaves time for a second change, which would raise the count to 2 or move on past the second
    // phase.
    game.advanceSeconds(1);
    EXPECT_EQ(sceneChanges, 1);
}

TEST_F(PhaseFlowTest, TheForwardButtonChangesExactly03SecondsAfterTheTouch) {
    Playarea1& phase = open<Playarea1>();
    game.touchDown(game.canvasCentreOf(*phase.forwardButton));
    game.touchUp(game.canvasCentreOf(*phase.forwardButton)); // the standard menu fires here
    // The target is set at the touch, well before the scene changes.
    EXPECT_EQ(phase.nextTarget, PhaseScene::kNextPhase);
    // At 60 frames a second 0.3 seconds is 18 frames: after 17 the old phase still stands, and one
    // more brings the next.
    game.advanceFrames(17);
    EXPECT_EQ(game.screenName(), "Playarea1");
    game.advanceFrames(1);
    EXPECT_EQ(game.screenName(), "Playarea2");
    const std::vector<std::string> played = game.audio().playedEffects();
    EXPECT_EQ(std::count(played.begin(), played.end(), "other button.mp3"), 1);
}

TEST_F(PhaseFlowTest, EveryPhaseChangeLetsGoOfImagesNoSceneUsesAndSharesTheRest) {
    // Phase four is left out because it has no forward button to tap.
    for (engine::ScenePtr (*scene)() : {&Playarea1::scene, &Playarea2::scene, &PlayArea3::scene}) {
        game.director().replaceScene(scene());
        // Past the last tap's double-tap guard, which keeps it off the new scene's button.
        game.advanceSeconds(engine::TouchDispatcher::kDoubleTapSeconds);
        auto* phase = game.screen<PhaseScene>();
        engine::TextureCache& cache = game.engine().textureCache();
        // Puts an image in the cache and keeps no handle to it, so the test itself does not hold
        // it there.
        cache.texture("Home_bg_Ipad.png");
        const std::string shown = dynamic_cast<engine::MenuItemImage&>(*phase->menuButton).normalImage()->textureName();
        // Only the address is kept, for comparing after the change; a shared handle here could
        // keep the image alive and spoil the check.
        const engine::Texture* menuImage = cache.texture(shown).get();
        const std::string before = game.screenName();
        game.tapNode(*phase->forwardButton);
        game.advanceSeconds(0.3);
        // Stops here if the phase did not change, as the cache checks mean something only
        // afterwards.
        ASSERT_NE(game.screenName(), before);
        EXPECT_FALSE(cache.contains("Home_bg_Ipad.png")) << game.screenName();
        EXPECT_EQ(cache.texture(shown).get(), menuImage) << "an image both phases show is decoded once";
    }
}

TEST_F(PhaseFlowTest, PhaseFourHasNoWayForwardAndTheMenuButtonLeadsToTheChooser) {
    PlayArea4& phase = open<PlayArea4>();
    EXPECT_EQ(phase.forwardButton, nullptr);
    // Searching by tag also catches a button that is in the scene but not in the field.
    EXPECT_EQ(game.findByTag(PhaseScene::kForwardButtonTag), nullptr);
    // The returned number finds this sound again after the phase has gone, to show that leaving
    // stopped it.
    const unsigned line = game.audio().playEffect("Brushing time.mp3", true);
    game.tapNode(*phase.menuButton);
    EXPECT_EQ(game.screenName(), "CharacterSelection");
    EXPECT_EQ(game.audio().effects().at(line).state, engine::headless::RecordingAudio::State::Stopped);
}

} // namespace
