/*
 * Plays the tools of the open view by touch; no test has to steer anything into place first, so
 * the finger's position is what counts. Clearing an injury sets its key in the user defaults and
 * in the end moves its sprite to OUTXY, and with all keys set a later release starts the finish
 * and the return to phase three. Laser, suction and plunger advance with moves, while the ointment
 * and the pause between germ blasts run on the clock.
 */
#include "CloseUpFixture.h"

#include "app/Globals.h"

namespace {

using engine::Point;

class OpenViewTest : public CloseUpFixture {
protected:
    OpenJoyStickView& view = open<OpenJoyStickView>();

    engine::Sprite& target(int key) { return *view.targets[static_cast<std::size_t>(key)]; }
    Point at(int key) { return canvas(target(key).position()); }
    void wiggle(Point around, int moves) {
        for (int i = 0; i < moves; ++i) game.touchMove(around + Point{i % 2 ? 1.0f : -1.0f, 0});
    }
    void pushPlunger() {
        const Point plunger = canvas(view.injection.plunger->position());
        game.touchMove({plunger.x, plunger.y - 1});
    }
};

// Where the syringe is held to inject injuries 5 and 6.
constexpr Point kWindow5{375, 515};
constexpr Point kWindow6{585, 545};

TEST_F(OpenViewTest, TheShellHasTheLanguageButtonUpLeftNoMenuButtonAndTheHintHidesOnlyTheBackButton) {
    ASSERT_NE(view.languageButton, nullptr);
    // The canvas is 768 by 1024, so (384, 512) is its middle and the button is placed by its
    // offset from there; (160, 240) below is the same middle in points.
    EXPECT_NEAR(centreOf(*view.languageButton).x, 384 - 140, 1e-3);
    EXPECT_NEAR(centreOf(*view.languageButton).y, 512 + 430, 1e-3);
    EXPECT_EQ(view.menuButton, nullptr);
    EXPECT_EQ(view.viewFrame->position(), (Point{160, 240}));
    game.touchDown(toolAt(view, CloseUpScene::kGermKiller));
    EXPECT_EQ(view.backButton->opacity(), 0);
    EXPECT_EQ(view.languageButton->opacity(), 255);
    EXPECT_EQ(game.audio().playedEffects(), (std::vector<std::string>{"other button.mp3", "zomer germ killer.mp3"}));
    game.touchUp(toolAt(view, CloseUpScene::kGermKiller));
    EXPECT_EQ(view.backButton->opacity(), 255);
}

TEST_F(OpenViewTest, InjuriesFiveAndSixAreInjectedOnlyThroughTheirWindows) {
    game.touchDown(toolAt(view, CloseUpScene::kInjection));
    game.touchMove(at(5));
    game.touchMove(at(6));
    EXPECT_EQ(view.injectionTarget, 0) << "the injury sprites themselves do nothing";
    game.touchMove(kWindow5);
    // 1 stands for injury 5 and 2 for injury 6; 0 means that no injection is under way.
    EXPECT_EQ(view.injectionTarget, 1);
    EXPECT_EQ(canvas(view.injection.plunger->position()), Point(layout::openmouth::kInjections[0].plunger));
    EXPECT_EQ(view.injection.syringeBarrel->opacity(), 255);
    EXPECT_EQ(canvas(view.hint.sprite->position()), Point(layout::closeups::kHintWaits)) << "the hint goes as the injection starts";
    EXPECT_TRUE(view.toolsDisabled);
    EXPECT_EQ(effectsNamed("injection giving.mp3"), 1);
}

TEST_F(OpenViewTest, ASyringeTakenAfterInjuryFiveWasClearedIgnoresItsWindow) {
    // The key changes with the view already open, so what was read at the opening is not enough to
    // pass.
    setKey(kOpenKey, 5);
    game.touchDown(toolAt(view, CloseUpScene::kInjection));
    game.touchMove(kWindow5);
    EXPECT_EQ(view.injectionTarget, 0);
    game.touchMove(kWindow6);
    EXPECT_EQ(view.injectionTarget, 2);
}

TEST_F(OpenViewTest, TheBarPassesSeventyOnTheSeventeenthStepAndTheEighteenthClearsTheInjury) {
    game.touchDown(toolAt(view, CloseUpScene::kInjection));
    game.touchMove(kWindow5);
    // The bar gains 4.3 a step: 68.8 after 16, 73.1 after 17. The step that passes 70 does not
    // clear; the next one does.
    for (int step = 1; step <= 17; ++step) pushPlunger();
    EXPECT_NEAR(view.injection.medicineBar->percentage(), 73.1f, 1e-3);
    EXPECT_FALSE(key(kOpenKey, 5));
    pushPlunger();
    EXPECT_TRUE(key(kOpenKey, 5));
    EXPECT_EQ(target(5).position(), OUTXY);
    EXPECT_EQ(view.injectionTarget, 0);
    EXPECT_FALSE(view.toolsDisabled);
    EXPECT_EQ(view.injection.medicineBar->opacity(), 0);
    EXPECT_EQ(effectsNamed("SoundParticle.m4a"), 2) << "the clearing and the end of the injection";
    EXPECT_EQ(view.shelf.activeTool(), 0);
}

TEST_F(OpenViewTest, ThePlungerStopsAboveThreeHundredAndFifty) {
    game.touchDown(toolAt(view, CloseUpScene::kInjection));
    game.touchMove(kWindow6);
    // The set of injury 6 stands higher: 24 steps before the floor, more than the bar needs.
    for (int step = 0; step < 17; ++step) pushPlunger();
    // 17 steps of 4 units make 68, one step short of the count that clears injury 5 in the test
    // above.
    EXPECT_FLOAT_EQ(canvas(view.injection.plunger->position()).y, 448.027008f - 68);
    view.injection.plunger->setPosition(layout::toPoints(585.698608f, 350));
    // The eighteenth push, which would be due to clear the injury if it counted. At the floor it
    // moves nothing and clears nothing.
    pushPlunger();
    EXPECT_FLOAT_EQ(canvas(view.injection.plunger->position()).y, 350);
    EXPECT_FALSE(key(kOpenKey, 6));
}

TEST_F(OpenViewTest, TheSuctionTakesInjurySevenInFourFixedSteps) {
    game.touchDown(toolAt(view, CloseUpScene::kSuction));
    const Point aim = at(7) + Point{5, -16};
    // A move takes 0.1 off the scale, so three take 0.3; the fourth clears the injury in the same
    // event.
    wiggle(aim, 3);
    EXPECT_NEAR(target(7).scale(), layout::meanScale() - 0.3f, 1e-5);
    EXPECT_FALSE(key(kOpenKey, 7));
    wiggle(aim, 1);
    EXPECT_TRUE(key(kOpenKey, 7));
    EXPECT_EQ(target(7).position(), OUTXY);
    game.touchUp(aim);
    EXPECT_EQ(canvas(view.suctionCursor->position()), Point(layout::openmouth::kTools[0].hand.released));
}

TEST_F(OpenViewTest, TheLaserClearsAnInjuryOnTheFiftyFirstMove) {
    game.touchDown(toolAt(view, CloseUpScene::kLaser));
    const Point aim = openLaserAim(view, at(9));
    // 255 - 50 x 5 = 5 is not yet the end here: the joystick view clears on the fiftieth move,
    // this one on the next.
    wiggle(aim, 50);
    EXPECT_EQ(target(9).opacity(), 5);
    wiggle(aim, 1);
    EXPECT_TRUE(key(kOpenKey, 9));
    EXPECT_EQ(target(9).position(), OUTXY);
    game.touchUp(aim);
    EXPECT_EQ(canvas(view.laserBeam->position()), Point(layout::openmouth::kTools[2].beam->released));
    EXPECT_EQ(view.laserBeam->numberOfRunningActions(), 0u);
}

TEST_F(OpenViewTest, TheOintmentClearsInjuryElevenSevenTenthsOfASecondAfterTheFirstTouchFingerOrNot) {
    game.touchDown(toolAt(view, CloseUpScene::kOintment));
    game.touchMove(at(11) - Point{15, 145});
    EXPECT_TRUE(view.tubeUsed);
    EXPECT_EQ(target(11).opacity(), 100);
    EXPECT_TRUE(view.tubeParticle->isActive());
    EXPECT_EQ(effectsNamed("oinment press.mp3"), 1);
    // The finger leaves at once for a far point; from the first touch on, the clearing runs on
    // time alone.
    game.touchUp({600, 300});
    game.advanceSeconds(0.6);
    EXPECT_FALSE(key(kOpenKey, 11));
    // 0.6 s was still too early; 0.6 + 0.1 = 0.7 s is the moment.
    game.advanceSeconds(0.1);
    EXPECT_TRUE(key(kOpenKey, 11));
    EXPECT_EQ(target(11).position(), OUTXY);
    EXPECT_EQ(view.ointmentBlob->opacity(), 0);
}

TEST_F(OpenViewTest, AGermBlastBlocksTheNextForOneSecond) {
    game.touchDown(toolAt(view, CloseUpScene::kGermKiller));
    // The killer's tip is its upper left corner.
    game.touchMove(at(0) + Point{35, -11});
    EXPECT_TRUE(key(kOpenKey, 0));
    game.advanceSeconds(0.9);
    // Just 0.9 s after the first blast, so this touch must do nothing.
    game.touchMove(at(1) + Point{35, -11});
    EXPECT_FALSE(key(kOpenKey, 1));
    game.advanceSeconds(0.1);
    EXPECT_FALSE(view.germBlasting);
    EXPECT_EQ(target(0).position(), OUTXY);
    // One unit beside the last point, so that the event is a real movement.
    game.touchMove(at(1) + Point{36, -11});
    EXPECT_TRUE(key(kOpenKey, 1));
}

TEST_F(OpenViewTest, TheLastTargetClearedByAnInjectionFinishesOnlyAtTheNextRelease) {
    game.touchUp({0, 0});
    setAllKeys(kOpenKey);
    setKey(kOpenKey, 5, false);
    // The plunger steps below are written out because the helpers work on view, the screen opened
    // before this one.
    OpenJoyStickView& fresh = open<OpenJoyStickView>();
    game.touchDown(toolAt(fresh, CloseUpScene::kInjection));
    game.touchMove(kWindow5);
    for (int step = 0; step < 18; ++step) {
        const Point plunger = canvas(fresh.injection.plunger->position());
        game.touchMove({plunger.x, plunger.y - 1});
    }
    ASSERT_TRUE(key(kOpenKey, 5));
    // The release right after the last clearing does not finish the stage; the next one, from the
    // tap below, does.
    game.touchUp({300, 300});
    game.advanceSeconds(4);
    EXPECT_EQ(game.screen<OpenJoyStickView>(), &fresh);
    EXPECT_EQ(fresh.viewFrame->opacity(), 255);

    game.tap(toolAt(fresh, CloseUpScene::kLaser));
    // The frame goes at the release itself, the burst follows 1.9 + 0.1 = 2.0 s later, and the 2.6
    // s after that cover the rest of the finish and the return.
    EXPECT_EQ(fresh.viewFrame->opacity(), 0);
    game.advanceSeconds(1.9);
    EXPECT_FALSE(fresh.finishBurst.system->isActive());
    game.advanceSeconds(0.1);
    EXPECT_TRUE(fresh.finishBurst.system->isActive());
    game.advanceSeconds(2.6);
    EXPECT_EQ(game.screenName(), "PlayArea3");
    EXPECT_EQ(game.director().sceneStack().size(), 1u);
}

} // namespace
