/*
 * Drives the two-laser screen with simulated touches and follows each laser from its home through
 * a drag to its dock, and then the slider knob that opens a close-up screen. The knob shows only
 * once a laser has docked, so the knob tests first call dock() and check the laser's state before
 * they slide. Fingers are placed in canvas units while sprites report their positions in points,
 * so expected places go through layout::toPoints before they are compared. Results are read
 * straight from the scene's own fields, and the close-up is recognised by the screen name after
 * time has been advanced.
 */
#include "../patient/PatientFixture.h"

#include "app/Keys.h"
#include "app/SceneFlow.h"
#include "phase3/PlayArea3.h"

#include <layout/PlayArea3.h>

#include <algorithm>
#include <string>

namespace {

using engine::Point;

// Canvas units, taken from the layout header, so a change of layout moves the expected homes with
// it.
constexpr Point kLeftHome = layout::playarea3::kLeftLaser.home;
constexpr Point kRightHome = layout::playarea3::kRightLaser.home;
// A docked laser snaps to these points instead of staying under the finger. Each lies inside its
// own laser's window: the left one at x 354 between 330 and 380, the right one at x 447 between
// 430 and 460.
constexpr Point kLeftDockAt{354.120728f, 441.111023f};
constexpr Point kRightDockAt{446.946381f, 450.188263f};
constexpr float kKnobStartX = layout::playarea3::kKnobShownX;
// The height of the knob's groove.
constexpr float kTrackY = 850;
// The ring's centre. Its x of 398 falls in the gap between the two windows, past 380 and short of
// 430, so a lift here can dock a laser only through the ring.
constexpr Point kRingAt{397.99408f, 470.071747f};
// Clear of the docking ring and of both windows.
constexpr Point kOffTheRing{600, 700};

// The helpers ask for a sprite's place at the moment of the touch, so they still hit a laser or a
// knob that has moved since the last call.
class PlayArea3Test : public PatientFixture {
protected:
    // Each call starts the scene anew, so a table of cases must take a new reference in every row
    // and not keep the one from the row before.
    PlayArea3& open() {
        PlayArea3& scene = startTreatment<PlayArea3>(1);
        game.advanceFrames(1);
        return scene;
    }
    // Counts over everything played so far, the clicks of taking a laser included. Tests therefore
    // take a count beforehand and compare the difference.
    int clicks() {
        const auto played = game.audio().playedEffects();
        return static_cast<int>(std::count(played.begin(), played.end(), "other button.mp3"));
    }
    // A move of the finger onto the knob where it stands now.
    void moveOverKnob(const PlayArea3& scene) { game.touchMove(game.canvasCentreOf(*scene.zoomKnob)); }
    // Back from points to canvas units, so that it compares directly with kKnobStartX and with
    // steps of seven.
    float knobX(const PlayArea3& scene) { return scene.zoomKnob->position().x / layout::plainScaleX(); }
    // Takes the laser and lets it go on the mouth.
    void dock(const engine::Sprite& laser, Point at) {
        // The move into the window is what docks the laser, and the lift at the same point must
        // leave it docked. With a point outside both the window and the ring the laser goes home
        // instead.
        game.touchDown(game.canvasCentreOf(laser));
        game.touchMove(at);
        game.touchUp(at);
    }
};

TEST_F(PlayArea3Test, BuildsWithBothLasersHomeTheSliderHiddenAndTheUpperLipInTheScene) {
    PlayArea3& scene = open();
    EXPECT_TRUE(near(scene.laserLeft->position(), layout::toPoints(kLeftHome)));
    EXPECT_TRUE(near(scene.laserRight->position(), layout::toPoints(kRightHome)));
    EXPECT_EQ(scene.laserLeftState, PlayArea3::kAtHome);
    EXPECT_EQ(scene.laserRightState, PlayArea3::kAtHome);
    EXPECT_FALSE(scene.zoomKnob->isVisible());
    EXPECT_FALSE(scene.zoomPad->isVisible());
    EXPECT_FALSE(scene.dockingRing->isVisible());
    // The mouth has no layer of its own in this scene, so mouthPart1 is a direct child of the
    // scene.
    EXPECT_EQ(scene.mouth.mouthLayer, nullptr);
    EXPECT_EQ(scene.mouth.mouthPart1->parent(), &scene);
    ASSERT_NE(scene.forwardButton, nullptr);
}

TEST_F(PlayArea3Test, ALaserDocksOnlyWhileTheFingerIsStrictlyInsideItsWindow) {
    struct Case {
        const char* name;
        bool right;
        Point finger;
        bool docks;
    };
    // The borders themselves do not dock: for the left laser x must lie between 330 and 380 and y
    // between 420 and 480, both ends excluded. So {330, 450} fails while {331, 479} docks. The
    // right laser has its own narrower window, x between 430 and 460, and ignores the left one's.
    const Case cases[] = {
        {"left inside", false, {355, 450}, true},
        {"left on x 330", false, {330, 450}, false},
        {"left on x 380", false, {380, 450}, false},
        {"left on y 420", false, {355, 420}, false},
        {"left on y 480", false, {355, 480}, false},
        {"left just inside the corner", false, {331, 479}, true},
        {"right inside", true, {445, 450}, true},
        {"right on x 430", true, {430, 450}, false},
        {"right on x 460", true, {460, 450}, false},
        {"right where the left one docks", true, {355, 450}, false},
        {"right on y 480", true, {445, 480}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayArea3& scene = open();
        engine::Sprite& laser = c.right ? *scene.laserRight : *scene.laserLeft;
        // A reference, not a copy, so the checks below see each change of state as the touches
        // arrive.
        const int& state = c.right ? scene.laserRightState : scene.laserLeftState;
        const Point dockAt = c.right ? kRightDockAt : kLeftDockAt;

        game.touchDown(game.canvasCentreOf(laser));
        EXPECT_EQ(state, PlayArea3::kDragged);
        EXPECT_TRUE(scene.dockingRing->isVisible());
        EXPECT_EQ(scene.dockingRing->numberOfRunningActions(), 1u) << "the ring pulses while the laser is out";
        game.touchMove(c.finger);
        EXPECT_EQ(state, c.docks ? PlayArea3::kDocked : PlayArea3::kDragged) << "docking happens during the drag";
        // With the finger at {355, 450} the docked left laser stands at about {354.1, 441.1}; an
        // undocked one is exactly where the finger is.
        EXPECT_TRUE(near(laser.position(), layout::toPoints(c.docks ? dockAt : c.finger), 0.01f));
        EXPECT_EQ(scene.zoomKnob->isVisible(), c.docks);
        EXPECT_EQ(scene.dockingRing->isVisible(), !c.docks);

        // The lift is kept clear of the ring because a lift on the ring would dock the laser by
        // itself and hide what the window decided.
        game.touchUp(kOffTheRing);
        EXPECT_EQ(state, c.docks ? PlayArea3::kDocked : PlayArea3::kAtHome) << "lifted off the ring: no dock, no undock";
        EXPECT_TRUE(near(laser.position(), layout::toPoints(c.docks ? dockAt : (c.right ? kRightHome : kLeftHome)), 0.01f));
        EXPECT_FALSE(scene.dockingRing->isVisible());
    }
}

TEST_F(PlayArea3Test, ALaserDraggedStraightOntoTheRingDocksWhereverTheMovesFell) {
    struct Case {
        const char* name;
        bool right;
        Point lift;
        bool docks;
    };
    // These lifts are outside the laser's own window, so the ring has to decide. Upper right is
    // {458, 520}, above the window's limit of 480. The ring reaches at least 55 below its centre
    // but not 70: {338, 415} docks and {398, 400} does not.
    const Case cases[] = {
        {"left, on the ring's centre", false, kRingAt, true},
        {"right, on the ring's centre", true, kRingAt, true},
        {"left, on the ring's upper right", false, kRingAt + Point{60, 50}, true},
        {"right, on the ring's lower left", true, kRingAt + Point{-60, -55}, true},
        {"left, just below the ring", false, {398, 400}, false},
        {"right, just below the ring", true, {398, 400}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayArea3& scene = open();
        engine::Sprite& laser = c.right ? *scene.laserRight : *scene.laserLeft;
        const int& state = c.right ? scene.laserRightState : scene.laserLeftState;
        game.drag(game.canvasCentreOf(laser), c.lift, 5);
        EXPECT_EQ(state, c.docks ? PlayArea3::kDocked : PlayArea3::kAtHome);
        const Point rest = c.docks ? (c.right ? kRightDockAt : kLeftDockAt) : (c.right ? kRightHome : kLeftHome);
        EXPECT_TRUE(near(laser.position(), layout::toPoints(rest), 0.01f));
        EXPECT_EQ(scene.zoomKnob->isVisible(), c.docks);
        EXPECT_FALSE(scene.dockingRing->isVisible());
    }
}

TEST_F(PlayArea3Test, ASwipeOfTheKnobTooQuickForItsBoxOpensTheCloseUpWhenItEndsOnTheTrackEnd) {
    struct Case {
        const char* name;
        bool right;
        Point from; // the knob's centre unless given
        Point to;
        int moves; // none of them over the knob's box
        bool opens;
    };
    // A negative x marks "start on the knob", whose place can be asked for only once the scene is
    // open.
    const Point onKnob{-1, -1};
    // To open the close-up, the swipe must begin on the knob and end on the track's end. An end at
    // x 205 is enough, 185 is too short, and 300 is past the slider.
    const Case cases[] = {
        {"left laser, to the track's end", false, onKnob, {205, kTrackY}, 1, true},
        {"right laser, to the track's end", true, onKnob, {205, kTrackY}, 1, true},
        {"lifted short of the through point", false, onKnob, {185, kTrackY}, 1, false},
        {"lifted beyond the slider", false, onKnob, {300, kTrackY}, 3, false},
        {"begun on the slider beside the knob", false, {100, 720}, {205, kTrackY}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayArea3& scene = open();
        dock(c.right ? *scene.laserRight : *scene.laserLeft, c.right ? Point{445, 450} : Point{355, 450});
        const int& state = c.right ? scene.laserRightState : scene.laserLeftState;
        ASSERT_EQ(state, PlayArea3::kDocked);
        const Point from = c.from.x < 0 ? game.canvasCentreOf(*scene.zoomKnob) : c.from;

        game.drag(from, c.to, c.moves);
        EXPECT_EQ(state, c.opens ? PlayArea3::kZoomCompleted : PlayArea3::kDocked);
        // A completed swipe puts the knob where eight single steps of seven would, 56 units on.
        // One that fails leaves it at its start, since no move fell on it.
        EXPECT_NEAR(knobX(scene), kKnobStartX + (c.opens ? 56.0f : 0.0f), 1e-3f) << "where eight steps take it";
        game.advanceSeconds(0.6);
        EXPECT_EQ(game.screenName(), c.opens ? (c.right ? "OpenJoyStickView" : "JoyStickView") : "PlayArea3");
    }
}

TEST_F(PlayArea3Test, NeitherLaserIsTakenWhileTheOtherIsDocked) {
    PlayArea3& scene = open();
    dock(*scene.laserLeft, {355, 450});
    ASSERT_EQ(scene.laserLeftState, PlayArea3::kDocked);

    const int clicksBefore = clicks();
    // The same gesture docks the right laser when the left one is at home, so only the docked left
    // laser can be holding it back.
    game.touchDown(game.canvasCentreOf(*scene.laserRight));
    game.touchMove({445, 450});
    game.touchUp({445, 450});
    EXPECT_EQ(scene.laserRightState, PlayArea3::kAtHome);
    EXPECT_TRUE(near(scene.laserRight->position(), layout::toPoints(kRightHome)));
    EXPECT_EQ(clicks(), clicksBefore);
}

TEST_F(PlayArea3Test, TheKnobMovesSevenUnitsPerMoveOverItClicksOncePerTouchAndEightMovesOpenTheCloseUp) {
    PlayArea3& scene = open();
    dock(*scene.laserLeft, {355, 450});
    ASSERT_EQ(scene.laserLeftState, PlayArea3::kDocked);
    EXPECT_NEAR(knobX(scene), kKnobStartX, 1e-3f);

    const int clicksBefore = clicks();
    game.touchDown(game.canvasCentreOf(*scene.zoomKnob));
    for (int move = 1; move <= 3; ++move) {
        // The knob has moved seven units since the last move, so the finger is aimed at its new
        // centre each time.
        moveOverKnob(scene);
        EXPECT_NEAR(knobX(scene), kKnobStartX + 7.0f * static_cast<float>(move), 1e-3f);
    }
    game.touchMove({400, kTrackY}); // off the knob
    EXPECT_NEAR(knobX(scene), kKnobStartX + 21, 1e-3f);
    EXPECT_EQ(clicks(), clicksBefore + 1);
    game.touchUp({400, kTrackY});
    EXPECT_EQ(scene.laserLeftState, PlayArea3::kDocked) << "the docked laser stays for a later touch";

    // The way already covered is kept between touches: this one starts at 21 units, its four moves
    // reach 49, and the eighth move in all reaches 56 and completes the slide.
    game.touchDown(game.canvasCentreOf(*scene.zoomKnob));
    for (int move = 4; move <= 7; ++move) moveOverKnob(scene);
    EXPECT_EQ(scene.laserLeftState, PlayArea3::kDocked);
    EXPECT_EQ(clicks(), clicksBefore + 2) << "one click for each touch";
    moveOverKnob(scene);
    EXPECT_EQ(scene.laserLeftState, PlayArea3::kZoomCompleted);
    EXPECT_EQ(scene.pendingCloseUp, PlayArea3::kJoystickCloseUp);
    EXPECT_TRUE(game.log().contains("Done Open Zoom View"));
    EXPECT_FALSE(scene.isTouchEnabled());

    // The close-up follows the last step after a delay, which these two checks hold between 0.45
    // and 0.55 seconds.
    game.advanceSeconds(0.45);
    EXPECT_EQ(game.screenName(), "PlayArea3");
    game.advanceSeconds(0.1);
    EXPECT_EQ(game.screenName(), "JoyStickView");
    EXPECT_EQ(game.director().sceneStack().size(), 2u) << "phase three waits beneath the close-up";
    EXPECT_EQ(scene.pendingCloseUp, PlayArea3::kNoCloseUp);
}

TEST_F(PlayArea3Test, PoppedBackFromACloseUpBothLasersAreHomeAndTouchWorks) {
    PlayArea3& scene = open();
    dock(*scene.laserLeft, {355, 450});
    game.touchDown(game.canvasCentreOf(*scene.zoomKnob));
    for (int move = 0; move < 8; ++move) moveOverKnob(scene);
    game.advanceSeconds(0.6);
    ASSERT_EQ(game.screenName(), "JoyStickView");
    game.touchUp({100, 747}); // lifted over the close-up: phase three never hears of it

    // Returning resets the scene: the lasers go home, the knob hides, and the touch that was
    // switched off when the slide completed is on again.
    flow::leaveCloseUp();
    game.advanceFrames(2);
    ASSERT_EQ(game.screenName(), "PlayArea3");
    EXPECT_TRUE(near(scene.laserLeft->position(), layout::toPoints(kLeftHome)));
    EXPECT_TRUE(near(scene.laserRight->position(), layout::toPoints(kRightHome)));
    EXPECT_EQ(scene.laserLeftState, PlayArea3::kAtHome);
    EXPECT_FALSE(scene.zoomKnob->isVisible());
    EXPECT_TRUE(scene.isTouchEnabled());

    // One touch docks the right laser and goes on to slide the knob.
    const int clicksBefore = clicks();
    game.touchDown(game.canvasCentreOf(*scene.laserRight));
    game.touchMove({445, 450});
    ASSERT_EQ(scene.laserRightState, PlayArea3::kDocked);
    EXPECT_NEAR(knobX(scene), kKnobStartX, 1e-3f);
    for (int move = 0; move < 8; ++move) moveOverKnob(scene);
    EXPECT_EQ(clicks(), clicksBefore + 2) << "the laser's click and the knob's, though the last touch never ended here";
    game.advanceSeconds(0.6);
    EXPECT_EQ(game.screenName(), "OpenJoyStickView");
}

TEST_F(PlayArea3Test, TheTeethShowWhatPhasesOneAndTwoDid) {
    struct Case {
        bool whitened;
        bool brushed;
        const char* teeth;
    };
    // Whitening outranks brushing, so with both set the white teeth show; the bad teeth are left
    // for when neither was done.
    for (const Case& c : {Case{true, false, "OpenMouth_part04-white-teeth.png"},
                          Case{true, true, "OpenMouth_part04-white-teeth.png"},
                          Case{false, true, "OpenMouth_part04-brush-teeth.png"},
                          Case{false, false, "OpenMouth_part04-bad-teeth.png"}}) {
        // Both flags are written before open(), because the scene picks its teeth from them as it
        // starts. Writing both in each row also keeps the row before from leaking in.
        game.userDefaults().setBool(keys::playArea2Injury(9), c.whitened);
        game.userDefaults().setBool(keys::IsDoneBrush, c.brushed);
        EXPECT_EQ(open().mouth.teethOverlay->textureName(), c.teeth) << c.whitened << c.brushed;
    }
}

} // namespace
