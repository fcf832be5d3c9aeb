/*
 * Plays the tools of the joystick view by touch and checks when they clear an injury. A tool is
 * taken with a touch down on the shelf, starts to work when a move brings it onto an injury near
 * enough to the zoomer, and goes back on release, except that an injection under way outlasts the
 * release. Clearing sets the injury's key in the user defaults, and a newly opened view takes its
 * remaining targets from those keys. Tests therefore place the zoomer before they count moves.
 */
#include "CloseUpFixture.h"

#include "app/Globals.h"

namespace {

using engine::Point;

class JoystickToolsTest : public CloseUpFixture {
protected:
    JoyStickView& view = open<JoyStickView>();

    engine::Sprite& target(int key) { return *view.targets[static_cast<std::size_t>(key)]; }
    Point at(int key) { return centreOf(target(key)); }
    // One move event a frame, side to side about a canvas point.
    void wiggle(Point around, int moves) {
        // Swings 2 units from side to side so that successive events are real movements. The tests
        // count these events, since tools such as the laser advance by one step per move.
        for (int i = 0; i < moves; ++i) game.touchMove(around + Point{i % 2 ? 1.0f : -1.0f, 0});
    }
    // A plunger step: the finger just below the plunger's head.
    void pushPlunger() {
        const Point plunger = canvas(view.injection.plunger->position());
        game.touchMove({plunger.x, plunger.y - 1});
    }
    // Leaves the finger down. A failed assertion in here returns from this helper but does not
    // stop the test that called it.
    void startInjectionAt6() {
        game.touchDown(toolAt(view, CloseUpScene::kInjection));
        game.touchMove(at(6));
        ASSERT_EQ(view.injecting, 1);
    }
};

TEST_F(JoystickToolsTest, TakingAToolShowsItsHintAndClearsTheCornerAndLiftingPutsEverythingBack) {
    game.touchDown(toolAt(view, CloseUpScene::kLaser));
    EXPECT_EQ(view.laserGun->opacity(), 255);
    EXPECT_EQ(view.laserBeam->opacity(), 255);
    EXPECT_EQ(view.shelf.item(CloseUpScene::kLaser)->opacity(), 0);
    EXPECT_FALSE(view.shelf.item(CloseUpScene::kLaser)->isEnabled());
    EXPECT_EQ(view.hint.sprite->textureName(), "Hint_Tool_13.png");
    EXPECT_EQ(view.joystick.joystickBase->opacity(), 0);
    EXPECT_EQ(view.joystick.joystickKnob->opacity(), 0);
    EXPECT_EQ(view.backButton->opacity(), 0);
    EXPECT_EQ(view.menuButtonMenu->position(), layout::kParkingPoint);
    // The whole list is compared, so opening the view must not have played an effect either.
    EXPECT_EQ(game.audio().playedEffects(), (std::vector<std::string>{"other button.mp3", "laser.mp3"}));
    game.advanceSeconds(0.3);
    EXPECT_EQ(canvas(view.hint.sprite->position()), Point(layout::closeups::kHintShown));

    game.touchUp(toolAt(view, CloseUpScene::kLaser));
    EXPECT_EQ(view.laserGun->opacity(), 0);
    EXPECT_EQ(view.laserBeam->numberOfRunningActions(), 0u);
    EXPECT_TRUE(view.shelf.item(CloseUpScene::kLaser)->isEnabled());
    EXPECT_EQ(view.shelf.item(CloseUpScene::kLaser)->opacity(), 255);
    EXPECT_EQ(canvas(view.hint.sprite->position()), Point(layout::closeups::kHintWaits));
    EXPECT_EQ(view.joystick.joystickBase->opacity(), 255);
    EXPECT_EQ(view.backButton->opacity(), 255);
    EXPECT_EQ(view.menuButtonMenu->position(), layout::toPoints(650, 954));
    game.advanceSeconds(0.2);
    EXPECT_FLOAT_EQ(view.shelf.item(CloseUpScene::kLaser)->scaleY(), 0.8f * layout::plainScaleY()) << "the bounce";
}

TEST_F(JoystickToolsTest, TheLaserClearsAnInjuryOnTheFiftiethMoveAndNotOutsideItsReach) {
    game.touchDown(toolAt(view, CloseUpScene::kLaser));
    // The beam's middle sits 170 above the finger and 6 to the right.
    const Point aim = at(9) - Point{6, 170};
    // The aim is right from the start; it is the zoomer that is too far away, and these ten moves
    // must leave no trace in the count below.
    placeZoomer(view, {700, 510});
    wiggle(aim, 10);
    EXPECT_EQ(target(9).opacity(), 255) << "out of the zoomer's reach";

    placeZoomer(view, at(9));
    // A move takes 5 off the opacity: 255 - 49 x 5 = 10. The fiftieth reaches the end, and the
    // injury is cleared and hidden in that same move.
    wiggle(aim, 49);
    EXPECT_EQ(target(9).opacity(), 10);
    EXPECT_FALSE(key(kJoystickKey, 9));
    wiggle(aim, 1);
    EXPECT_EQ(target(9).opacity(), 0);
    EXPECT_TRUE(key(kJoystickKey, 9));
    EXPECT_TRUE(view.clearBurst.system->isActive());
    EXPECT_EQ(effectsNamed("SoundParticle.m4a"), 1);
}

TEST_F(JoystickToolsTest, TheBarPassesEightyOnTheNineteenthPlungerStepAndTheTwentiethClearsTheInjury) {
    startInjectionAt6();
    EXPECT_EQ(view.injection.plunger->opacity(), 255);
    EXPECT_FLOAT_EQ(canvas(view.injection.plunger->position()).y, 331);
    EXPECT_TRUE(view.toolsDisabled);
    EXPECT_EQ(effectsNamed("injection giving.mp3"), 1);
    // The bar gains 4.3 a step: 77.4 after 18, 81.7 after 19. Passing 80 is not enough by itself;
    // the clearing comes with the next push.
    for (int step = 1; step <= 19; ++step) pushPlunger();
    EXPECT_NEAR(view.injection.medicineBar->percentage(), 81.7f, 1e-3);
    EXPECT_FALSE(key(kJoystickKey, 6));
    pushPlunger();
    EXPECT_TRUE(key(kJoystickKey, 6));
    EXPECT_EQ(target(6).position(), OUTXY);
    EXPECT_TRUE(view.injectionBurst.system->isActive());
    // The clearing also ends the injection while the finger is still down, so the tools, the
    // syringe and the hint must be given back here and not at the release.
    EXPECT_EQ(view.injecting, 0);
    EXPECT_FALSE(view.toolsDisabled);
    EXPECT_EQ(view.injection.plunger->opacity(), 0);
    EXPECT_EQ(view.injection.medicineBar->percentage(), 0);
    engine::MenuItem* syringe = view.shelf.item(CloseUpScene::kInjection);
    EXPECT_TRUE(syringe->isEnabled());
    EXPECT_EQ(syringe->opacity(), 255);
    EXPECT_EQ(canvas(syringe->position()), Point(layout::joystick::kTools[1].shelf));
    EXPECT_EQ(canvas(view.hint.sprite->position()), Point(layout::closeups::kHintWaits));
}

TEST_F(JoystickToolsTest, LiftingTheFingerMidInjectionLeavesTheSetOnScreenAndANewTouchCarriesOn) {
    startInjectionAt6();
    for (int step = 0; step < 5; ++step) pushPlunger();
    const Point plunger = view.injection.plunger->position();
    game.touchUp(canvas(plunger));
    EXPECT_EQ(view.injecting, 1);
    EXPECT_EQ(view.injection.syringeBarrel->opacity(), 255);
    EXPECT_EQ(view.injection.plunger->position(), plunger);
    EXPECT_NEAR(view.injection.medicineBar->percentage(), 5 * 4.3f, 1e-3);
    EXPECT_EQ(view.shelf.activeTool(), CloseUpScene::kInjection);
    EXPECT_FALSE(view.shelf.item(CloseUpScene::kInjection)->isEnabled());

    game.touchDown(canvas(plunger) - Point{0, 1});
    // 5 steps before the lift and 15 after it make the 20 that clear the injury; the bar goes on
    // from 21.5 and does not start again.
    for (int step = 0; step < 15; ++step) pushPlunger();
    EXPECT_TRUE(key(kJoystickKey, 6));
}

TEST_F(JoystickToolsTest, WhileAnInjectionKeepsThemOutOfViewTheJoystickAndTheBackButtonDoNothing) {
    startInjectionAt6();
    game.touchUp(at(6));
    ASSERT_EQ(view.joystick.joystickKnob->opacity(), 0);
    ASSERT_EQ(view.backButton->opacity(), 0);
    // The touches go to where the hidden controls stand; while they are out of view they must not
    // answer.
    game.touchDown(knobCentre(view));
    game.touchMove(onJoystick(view, 2, 0));
    game.touchUp(onJoystick(view, 2, 0));
    EXPECT_EQ(effectsNamed("Joystick.m4a"), 0);
    EXPECT_EQ(effectsNamed("zoomer movement.mp3"), 0);
    game.tap(layout::closeups::kBackButton);
    EXPECT_EQ(game.screenName(), "JoyStickView");
    EXPECT_EQ(view.injecting, 1);
}

TEST_F(JoystickToolsTest, TheSuctionKeepsShrinkingInjurySevenButInjuryEightOnlyWhileOnIt) {
    game.touchDown(toolAt(view, CloseUpScene::kSuction));
    // Injury 8's tip box lies above the cursor and to its right.
    placeZoomer(view, {398, 330});
    game.touchMove(at(8) - Point{30, 86});
    game.advanceSeconds(0.1);
    game.touchMove({100, 600});
    // The shrinking runs with time, not with moves. For injury 8 it stops at the size reached when
    // the finger leaves.
    const float left = target(8).scale();
    EXPECT_LT(left, layout::meanScale());
    game.advanceSeconds(0.5);
    EXPECT_EQ(target(8).scale(), left);
    EXPECT_FALSE(key(kJoystickKey, 8));

    placeZoomer(view, at(7));
    game.touchMove({at(7).x, 840});
    // Leaves injury 7 straight away; unlike injury 8, it goes on shrinking to 0 with the finger
    // elsewhere.
    game.touchMove({100, 600});
    game.advanceSeconds(0.4);
    EXPECT_EQ(target(7).scale(), 0);
    EXPECT_FALSE(key(kJoystickKey, 7)) << "cleared on the next move";
    // The key is set by a move that finds the injury shrunk, so time alone brings the scale to 0
    // without clearing anything.
    game.touchMove({100, 610});
    EXPECT_TRUE(key(kJoystickKey, 7));
    EXPECT_EQ(target(7).position(), OUTXY);
    EXPECT_TRUE(view.suctionBurst.system->isActive());
}

TEST_F(JoystickToolsTest, TheOintmentFadesWithEveryMoveAfterTheFirstTouchWhereverTheFingerGoes) {
    game.touchDown(toolAt(view, CloseUpScene::kOintment));
    // Near enough to injury 11 for the first touch to count.
    placeZoomer(view, {200, 700});
    game.touchMove(at(11));
    EXPECT_EQ(view.ointmentStage, 1);
    EXPECT_EQ(view.ointmentBlob->opacity(), 250);
    EXPECT_EQ(effectsNamed("oinment press.mp3"), 1);
    // The first touch already took 5, leaving 250; 48 more moves leave 250 - 240 = 10, and the one
    // after that ends it. The finger is far from the injury, so the fading needs moves but no
    // contact.
    wiggle({600, 600}, 48);
    EXPECT_EQ(view.ointmentBlob->opacity(), 10);
    EXPECT_FALSE(key(kJoystickKey, 11));
    wiggle({600, 600}, 1);
    EXPECT_EQ(view.ointmentStage, 2);
    EXPECT_TRUE(key(kJoystickKey, 11));
    EXPECT_EQ(view.ointmentBlob->position(), OUTXY);
    EXPECT_EQ(target(11).opacity(), 5);
}

TEST_F(JoystickToolsTest, OfTwoGermsUnderTheKillerTheLowerNumberedGoesAndTheOtherWaitsOneAndAHalfSeconds) {
    // Sets germ 2 close beside germ 1, so that one aim touches both.
    target(2).setPosition(target(1).position() + layout::toPoints(20, 0));
    placeZoomer(view, at(1));
    game.touchDown(toolAt(view, CloseUpScene::kGermKiller));
    // The killer's tip is the top of the sprite, a little to the right of the finger.
    const Point aim = at(1) - Point{5, 30};
    game.touchMove(aim);
    EXPECT_TRUE(key(kJoystickKey, 1));
    EXPECT_FALSE(key(kJoystickKey, 2));
    EXPECT_TRUE(view.germBlasting);
    game.advanceSeconds(1.2);
    EXPECT_EQ(target(1).position(), OUTXY);
    game.touchMove(aim + Point{1, 0});
    EXPECT_FALSE(key(kJoystickKey, 2)) << "still blocked at 1.2 s";
    game.advanceSeconds(0.3);
    EXPECT_FALSE(view.germBlasting);
    EXPECT_EQ(effectsNamed("SoundParticle.m4a"), 1);
    // The aim was worked out before germ 1 was moved away, so it still points at germ 2. By now
    // 1.2 + 0.3 = 1.5 s have passed and the block is over.
    game.touchMove(aim);
    EXPECT_TRUE(key(kJoystickKey, 2));
}

TEST_F(JoystickToolsTest, TheLastTargetClearedByAnInjectionFinishesOnlyAtTheNextRelease) {
    game.touchUp({0, 0});
    setAllKeys(kJoystickKey);
    setKey(kJoystickKey, 6, false);
    // The keys are set before this opening because the new view reads them. The fixture's view
    // still refers to the earlier screen, so its helpers do not fit here and the plunger steps are
    // written out on fresh.
    JoyStickView& fresh = open<JoyStickView>();
    game.touchDown(toolAt(fresh, CloseUpScene::kInjection));
    game.touchMove(centreOf(*fresh.targets[6]));
    for (int step = 0; step < 20; ++step) {
        const Point plunger = canvas(fresh.injection.plunger->position());
        game.touchMove({plunger.x, plunger.y - 1});
    }
    ASSERT_TRUE(key(kJoystickKey, 6));
    // This lift ends the touch that injected and must not finish the stage, even though nothing is
    // left to clear.
    game.touchUp({300, 300});
    game.advanceSeconds(3);
    EXPECT_EQ(game.screen<JoyStickView>(), &fresh);
    EXPECT_FALSE(fresh.finishBurst.system->isActive());

    // Taking and dropping a tool supplies the next release. The burst is running 0.5 s later, the
    // fade is on screen after 2.0 s more, and phase three is back after another 0.6 s.
    game.tap(toolAt(fresh, CloseUpScene::kSuction));
    EXPECT_EQ(fresh.joystick.zoomFrame->opacity(), 0);
    EXPECT_EQ(fresh.joystick.joystickKnob->opacity(), 0);
    const long particleSounds = effectsNamed("SoundParticle.m4a");
    game.advanceSeconds(0.5);
    EXPECT_TRUE(fresh.finishBurst.system->isActive());
    EXPECT_EQ(effectsNamed("SoundParticle.m4a"), particleSounds + 1);
    EXPECT_TRUE(fresh.toolsDisabled);
    game.advanceSeconds(2.0);
    EXPECT_EQ(game.screenName(), "TransitionFadeDown");
    game.advanceSeconds(0.6);
    EXPECT_EQ(game.screenName(), "PlayArea3");
    // A single scene left means that the close-up is gone and no second phase three was stacked on
    // the first.
    EXPECT_EQ(game.director().sceneStack().size(), 1u);
}

TEST_F(JoystickToolsTest, ReenteredWithEveryTargetClearedItShowsNoZoomerAndNeverReturnsByItself) {
    setAllKeys(kJoystickKey);
    JoyStickView& again = open<JoyStickView>();
    EXPECT_TRUE(again.stageComplete);
    const Joystick& joystick = again.joystick;
    for (engine::Node* part : {static_cast<engine::Node*>(joystick.zoomFrame), static_cast<engine::Node*>(joystick.zoomLens),
                               static_cast<engine::Node*>(joystick.joystickBase), static_cast<engine::Node*>(joystick.joystickKnob)})
        EXPECT_EQ(part->opacity(), 0);
    for (engine::Sprite* target : again.targets) EXPECT_EQ(target->position(), OUTXY);
    game.tap(toolAt(again, CloseUpScene::kGermKiller));
    // Longer than the whole finish in the test above, which takes about 3.1 s.
    game.advanceSeconds(5);
    EXPECT_EQ(game.screen<JoyStickView>(), &again);
    EXPECT_FALSE(again.finishBurst.system->isActive());
}

TEST_F(JoystickToolsTest, TheBackButtonShowsTheWaitingPhaseThreeAgainAndKeepsWhatWasCleared) {
    setKey(kJoystickKey, 3);
    game.tap(layout::closeups::kBackButton);
    EXPECT_EQ(game.screenName(), "PlayArea3");
    EXPECT_EQ(game.director().sceneStack().size(), 1u);
    EXPECT_EQ(effectsNamed("other button.mp3"), 1);
    EXPECT_TRUE(key(kJoystickKey, 3));
}

} // namespace
