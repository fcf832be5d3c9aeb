/*
 * Plays the patient's blinks, winks, moods and gaze in a running scene and checks the face after a
 * chosen number of frames. A test typically starts a scene through the fixture, calls an
 * expression or sends touches, advances the game, and compares the rig's sprites with rig.home,
 * their resting places, or with the frame number in an image name. Timing is often checked by
 * looking shortly before and shortly after a moment, so the frame counts within a test add up and
 * cannot be changed one at a time. The expressions share one face and one busy flag, and several
 * tests are about what happens when a second request or a touch arrives before the first has
 * finished.
 */
#include "PatientFixture.h"

#include "phase2/Playarea2.h"
#include "phase3/PlayArea3.h"
#include "phase4/PlayArea4.h"

#include <engine/TextureCache.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Point;
using FaceAnimationTest = PatientFixture;

constexpr double kFrame = harness::Harness::kFrame;
// The 768 by 1024 canvas maps to 320 by 480 points, so the factors differ: about 0.4167 across and
// 0.46875 down. Their mean, about 0.4427, is the single scale expected of the eyeballs during a
// blink and after Confused's return.
const float kMeanScale = (320.0f / 768 + 480.0f / 1024) / 2;
// A spot on the canvas where no button, tool or shelf item lies in any treatment scene.
constexpr Point kClearSpot{740, 700};

// The moments (scene time) at which the left eyelid started a blink, over `seconds`.
std::vector<double> blinkStarts(harness::Harness& game, const PatientRig& rig, double seconds) {
    std::vector<double> starts;
    // Starting from the frame on show keeps a blink already at frame 6 from being counted as a new
    // one.
    int shown = frameOf(*rig.eyelidL);
    // The added half rounds to the nearest frame; a quotient a hair under a whole number would
    // otherwise lose its last frame.
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) {
        game.advanceFrames(1);
        const int now = frameOf(*rig.eyelidL);
        // Frame 6 opens a blink and stays up for several game frames, so only the change to it
        // counts. The time is read after the frame has run, so a start can be stamped slightly
        // late, which the callers' tolerance of 2.5 frames absorbs.
        if (now == 6 && shown != 6) starts.push_back(game.time());
        shown = now;
    }
    return starts;
}

// Sixteen seconds hold the blinks due at 5, 10 and 15 s and stop well short of the one at 20 s, so
// exactly three must be seen.
TEST_F(FaceAnimationTest, BlinksEveryFiveSecondsWhileNoFingerIsDown) {
    TreatmentScene& scene = startTreatment(1);
    const double start = game.time();
    const std::vector<double> starts = blinkStarts(game, scene.rig, 16);
    ASSERT_EQ(starts.size(), 3u);
    for (std::size_t i = 0; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i] - start, 5.0 * static_cast<double>(i + 1), 2.5 * kFrame) << "blink " << i + 1;
}

// The finger goes down at 3 s and stays for 9 s, a span in which an unheld count would blink at 5
// s and 10 s. After release the blink must take a full 5 s; a count that merely resumed would
// blink after 2 s. The 6 s window ends before a second blink is due.
TEST_F(FaceAnimationTest, AFingerDownHoldsTheBlinkAndReleaseRestartsTheCount) {
    TreatmentScene& scene = startTreatment(2);
    game.advanceSeconds(3);
    game.touchDown({384, 900});
    EXPECT_TRUE(blinkStarts(game, scene.rig, 9).empty());
    game.touchUp({384, 900});
    const double released = game.time();
    const std::vector<double> starts = blinkStarts(game, scene.rig, 6);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0] - released, 5.0, 2.5 * kFrame);
}

TEST_F(FaceAnimationTest, EveryExpressionShowsImagesLoadedWhenTheSceneWasBuilt) {
    TreatmentScene& scene = startTreatment(2);
    engine::TextureCache& cache = game.engine().textureCache();
    // Emptying keeps what the scene holds: its parts and every frame its face can show.
    cache.removeAllTextures();
    // Only images still in use survive the emptying. An expression that needs any other image has
    // to load it again, which makes the cache grow past this size; without the emptying, a
    // leftover copy would hide that load.
    const std::size_t held = cache.size();
    const std::function<void()> expressions[] = {
        [&] { scene.EyeBlinkingExpression(0); }, [&] { scene.face.LeftEyeCloseAnimation(); },
        [&] { scene.face.RightEyeCloseAnimation(); }, [&] { scene.face.HappyExpression(); },
        [&] { scene.face.SadExpression(); }, [&] { scene.face.ConfusedExpression(); },
        [&] { scene.face.NormalExpression(); },
    };
    for (const auto& expression : expressions) {
        expression();
        // A second lets the later frames of an expression come up too, not just the image it sets
        // at once.
        game.advanceSeconds(1);
    }
    EXPECT_EQ(cache.size(), held) << "an expression decoded an image";
}

TEST_F(FaceAnimationTest, ABlinkShowsFramesSixToTenAndIsCutAtFourTenthsByTheReturn) {
    TreatmentScene& scene = startTreatment(3);
    const PatientRig& rig = scene.rig;
    scene.EyeBlinkingExpression(0);
    // No frame has been advanced yet, so the busy flag, the brow images and the lowered eyeballs
    // must all be set within the call itself.
    EXPECT_EQ(scene.face.expressionBusy, 1);
    EXPECT_EQ(rig.eyebrowL->textureName(), "char3_eyebrow_L_5.png");
    EXPECT_EQ(rig.eyebrowR->textureName(), "char3_eyebrow_R_5.png");
    EXPECT_TRUE(near(rig.eyeballL->position(), rig.home.eyeballL + units(0, -7)));
    EXPECT_TRUE(near(rig.eyeballR->position(), rig.home.eyeballR + units(0, -7)));
    EXPECT_FLOAT_EQ(rig.eyeballL->scale(), kMeanScale);

    // One eyelid image and the step, counted from 1, at which it was first seen.
    struct Change {
        int frame;
        int step;
    };
    std::vector<Change> left;
    std::vector<int> right;
    for (int step = 1; step <= 40; ++step) {
        game.advanceFrames(1);
        // Only changes are recorded, so a frame held over several steps gives one entry. The right
        // lid needs no step numbers because just its sequence is compared with the left one.
        if (left.empty() || left.back().frame != frameOf(*rig.eyelidL)) left.push_back({frameOf(*rig.eyelidL), step});
        if (right.empty() || right.back() != frameOf(*rig.eyelidR)) right.push_back(frameOf(*rig.eyelidR));
    }
    // Five closing frames and at least one from the return; the checks below index up to left[5]
    // and must not run on a shorter list.
    ASSERT_GE(left.size(), 6u);
    // Closing at 0.08 s a frame, from the first step on.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(left[static_cast<std::size_t>(i)].frame, 6 + i);
        EXPECT_NEAR(left[static_cast<std::size_t>(i)].step * kFrame, kFrame + 0.08 * i, kFrame) << "frame " << 6 + i;
    }
    // Then the return's opening frames, never the blink's own way back (10, 9, 8 ...).
    EXPECT_NEAR(left[5].step * kFrame, kFrame + 0.4, kFrame);
    // The frames from here on must lie above 1, rise strictly and end at 5, though one may be
    // skipped. A blink opening by its own way back would show 9 and then 8, and the second of
    // these fails the rising check.
    int previous = 1;
    for (std::size_t i = 5; i < left.size(); ++i) {
        EXPECT_GE(left[i].frame, 2);
        EXPECT_GT(left[i].frame, previous);
        previous = left[i].frame;
    }
    EXPECT_EQ(left.back().frame, 5);
    std::vector<int> leftFrames;
    for (const Change& c : left) leftFrames.push_back(c.frame);
    EXPECT_EQ(right, leftFrames);

    EXPECT_EQ(scene.face.expressionBusy, 0);
    EXPECT_EQ(rig.eyebrowL->textureName(), "char3_eyebrow_L_3.png");
    EXPECT_TRUE(near(rig.eyebrowL->position(), rig.home.eyebrowL));
    EXPECT_TRUE(near(rig.eyeballR->position(), rig.home.eyeballR));
}

// Happy's return is due at 1.0 s, about frame 60, and the second request comes at frame 30. The
// flag must still be up at frame 58 (30 + 1 + 27) and down at frame 62. A second Happy that
// restarted the wait would keep it up until 1.5 s, and a blink bringing its own return after 0.4 s
// would drop it at 0.9 s.
TEST_F(FaceAnimationTest, HappysReturnKeepsItsMomentWhateverIsAskedMeanwhile) {
    struct Case {
        const char* second;
        std::function<void(TreatmentScene&)> ask;
        // Whether the second request must show on the lids at once, although Happy is still busy.
        bool blinks;
    };
    const Case cases[] = {
        {"Happy again", [](TreatmentScene& s) { s.HappyExpression(0); }, false},
        {"a blink", [](TreatmentScene& s) { s.EyeBlinkingExpression(0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        TreatmentScene& scene = startTreatment(1);
        scene.HappyExpression(0);
        game.advanceFrames(30);
        c.ask(scene);
        game.advanceFrames(1);
        if (c.blinks) {
            EXPECT_EQ(frameOf(*scene.rig.eyelidL), 6) << "a blink starts at once";
        }
        game.advanceFrames(27);
        EXPECT_EQ(scene.face.expressionBusy, 1) << "no return before 1.0 s";
        game.advanceFrames(4);
        EXPECT_EQ(scene.face.expressionBusy, 0) << "the return at 1.0 s";
        EXPECT_EQ(scene.rig.eyebrowR->textureName(), "char1_eyebrow_R_3.png");

        // Nothing else is left pending: an expression started now keeps its face past 1.5 s.
        game.advanceFrames(10);
        scene.HappyExpression(0);
        // Happy was started again at frame 72, so this runs to frame 102. A return left over from
        // the request at frame 30 would fall near frame 90 and clear the flag, while the new one
        // is not due until about frame 132.
        game.advanceFrames(30);
        EXPECT_EQ(scene.face.expressionBusy, 1);
    }
}

TEST_F(FaceAnimationTest, HappyLeavesHairAndEyesUpUntilSadOrConfused) {
    struct Case {
        const char* expression;
        void (TreatmentScene::*run)(float);
        // Offsets from home, in canvas units, that the two hair pieces keep after the expression
        // is over.
        Point hair, hair2;
    };
    for (const Case& c : {Case{"Sad", &TreatmentScene::SadExpression, {0, -3}, {0, 0}},
                          Case{"Confused", &TreatmentScene::ConfusedExpression, {0, -5}, {0, -5}}}) {
        SCOPED_TRACE(c.expression);
        // Patient 2 is needed here, being the one with a second hair piece.
        TreatmentScene& scene = startTreatment<Playarea2>(2);
        const PatientRig& rig = scene.rig;
        scene.HappyExpression(0);
        game.advanceSeconds(1.5);
        // The blink adds a second return after Happy's own, showing that neither of them lowers
        // the hair, whites and lids.
        scene.EyeBlinkingExpression(0);
        game.advanceSeconds(1.0);
        // The return put ears, eyeballs and brows home, but not what Happy lifted.
        EXPECT_EQ(scene.face.expressionBusy, 0);
        EXPECT_TRUE(near(rig.hair->position(), rig.home.hair + units(0, 5)));
        EXPECT_TRUE(near(rig.hair2->position(), rig.home.hair2 + units(0, 10)));
        EXPECT_TRUE(near(rig.eyeWhiteL->position(), rig.home.eyeWhiteL + units(0, 5)));
        EXPECT_TRUE(near(rig.eyeWhiteR->position(), rig.home.eyeWhiteR + units(0, 5)));
        EXPECT_TRUE(near(rig.eyelidL->position(), rig.home.eyelidL + units(0, 5)));
        EXPECT_TRUE(near(rig.eyeballL->position(), rig.home.eyeballL));
        EXPECT_TRUE(near(rig.earR->position(), rig.home.earR));
        EXPECT_TRUE(near(rig.eyebrowL->position(), rig.home.eyebrowL));

        (scene.*c.run)(0);
        // Long enough for the expression to play and return. The eyes are home by then, but the
        // hair stays where Sad or Confused put it, for example 3 units below home after Sad.
        game.advanceSeconds(1.5);
        EXPECT_TRUE(near(rig.hair->position(), rig.home.hair + units(c.hair.x, c.hair.y)));
        EXPECT_TRUE(near(rig.hair2->position(), rig.home.hair2 + units(c.hair2.x, c.hair2.y)));
        EXPECT_TRUE(near(rig.eyeWhiteL->position(), rig.home.eyeWhiteL));
        EXPECT_TRUE(near(rig.eyeWhiteR->position(), rig.home.eyeWhiteR));
        EXPECT_TRUE(near(rig.eyelidR->position(), rig.home.eyelidR));
        EXPECT_FLOAT_EQ(rig.eyeWhiteL->scaleY(), 480.0f / 1024);
    }
}

TEST_F(FaceAnimationTest, ConfusedEyesDartUntilTheReturnPutsThemHome) {
    TreatmentScene& scene = startTreatment(3);
    const PatientRig& rig = scene.rig;
    scene.ConfusedExpression(0);
    // Targets of the first four steps as offsets from home in canvas units. Each step lasts 12
    // frames, and the two eyes part slightly from the second step on.
    const Point left[] = {{-10, -5}, {-10, -3}, {-8, -8}, {10, -5}};
    const Point right[] = {{-10, -5}, {-8, -3}, {-8, -7}, {10, -4}};
    for (int step = 0; step < 4; ++step) {
        game.advanceFrames(12);
        // One frame of the next step at most: a twelfth of a step's way.
        EXPECT_TRUE(near(rig.eyeballL->position(), rig.home.eyeballL + units(left[step].x, left[step].y), 0.6f)) << step;
        EXPECT_TRUE(near(rig.eyeballR->position(), rig.home.eyeballR + units(right[step].x, right[step].y), 0.6f)) << step;
    }
    EXPECT_EQ(frameOf(*rig.eyelidL), 16);
    // This is frame 59 of the 60 before the return. Eleven twelfths of the way from 10 to -12
    // units is about -10.2 units, or -4.2 points, hence the limit of 4.
    game.advanceFrames(11);
    EXPECT_LT(rig.eyeballL->position().x, rig.home.eyeballL.x - 4) << "on the way to (-12, -1)";
    // The return at 1.0 s, where the fifth step ends: home at once, the sixth step never runs.
    game.advanceFrames(2);
    EXPECT_TRUE(near(rig.eyeballL->position(), rig.home.eyeballL));
    EXPECT_TRUE(near(rig.eyeballR->position(), rig.home.eyeballR));
    EXPECT_FLOAT_EQ(rig.eyeballL->scale(), kMeanScale);
    // With an action still running, the sixth step would pull the eyeball away from home again.
    EXPECT_EQ(rig.eyeballL->numberOfRunningActions(), 0u);
}

TEST_F(FaceAnimationTest, WinksCloseOneEyeAndSquintTheOther) {
    struct Case {
        const char* wink;
        void (TreatmentScene::*run)(float);
        int leftFrame, rightFrame;
        Point leftBrow, rightBrow;
        // Frames from the call to the return, 0.8 s for the left wink and 0.4 s for the right.
        int returnFrames;
    };
    for (const Case& c : {Case{"left", &TreatmentScene::LeftEyeCloseAnimation, 1, 15, {5, -5}, {-5, -5}, 48},
                          Case{"right", &TreatmentScene::RightEyeCloseAnimation, 15, 1, {5, 5}, {5, 5}, 24}}) {
        SCOPED_TRACE(c.wink);
        TreatmentScene& scene = startTreatment<Playarea2>(4);
        const PatientRig& rig = scene.rig;
        (scene.*c.run)(0);
        game.advanceFrames(21);
        EXPECT_EQ(frameOf(*rig.eyelidL), c.leftFrame);
        EXPECT_EQ(frameOf(*rig.eyelidR), c.rightFrame);
        EXPECT_EQ(rig.eyebrowL->textureName(), "char4_eyebrow_L_5.png");
        EXPECT_TRUE(near(rig.eyebrowL->position(), rig.home.eyebrowL + units(c.leftBrow.x, c.leftBrow.y)));
        EXPECT_TRUE(near(rig.eyebrowR->position(), rig.home.eyebrowR + units(c.rightBrow.x, c.rightBrow.y)));
        EXPECT_TRUE(near(rig.earL->position(), rig.home.earL + units(0, -10)));
        EXPECT_TRUE(near(rig.eyeballR->position(), rig.home.eyeballR + units(0, -7)));
        // With the 21 frames already run this stops two frames before the return, at 46 or 22, and
        // the next four end two frames after it. A returnFrames below 23 would make the count
        // negative.
        game.advanceFrames(c.returnFrames - 23);
        EXPECT_EQ(scene.face.expressionBusy, 1);
        game.advanceFrames(4);
        EXPECT_EQ(scene.face.expressionBusy, 0);
    }
}

TEST_F(FaceAnimationTest, EyesFollowTheFingerFromTheGazeCentre) {
    struct Case {
        int patient;
        // The gaze centre on the canvas: (W / 2, H / 2 - 350 or 250 units) in points.
        Point centre;
        // How many points the eyeballs shift for a finger 100 points to the right of the centre.
        float pointsRightPerHundred;
    };
    for (const Case& c : {Case{1, {384, 162}, 6}, Case{2, {384, 262}, 5}, Case{3, {384, 262}, 5}, Case{4, {384, 262}, 5}}) {
        SCOPED_TRACE(c.patient);
        TreatmentScene& scene = startTreatment(c.patient);
        const PatientRig& rig = scene.rig;
        game.touchDown(c.centre);
        game.touchMove(c.centre);
        EXPECT_TRUE(near(rig.eyeballL->position(), rig.home.eyeballL));
        EXPECT_TRUE(near(rig.eyeballR->position(), rig.home.eyeballR));

        // 240 canvas units are 240 * 320 / 768 = 100 points, so the eyeballs must move by exactly
        // the table's figure and not at all up or down.
        game.touchMove(c.centre + Point{240, 0});
        const Point right{c.pointsRightPerHundred, 0};
        EXPECT_TRUE(near(rig.eyeballL->position(), rig.home.eyeballL + right));
        EXPECT_TRUE(near(rig.eyeballR->position(), rig.home.eyeballR + right));
        // The ears drift the other way, against a point 50 units above the window centre.
        const Point earDrift = (scene.lastTouch - Point{160, 240 + 50 * 480.0f / 1024}) * 0.007f;
        // The finger is 100 points right of the window's middle, so at 0.007 the ears go 0.7
        // points left.
        EXPECT_TRUE(near(rig.earL->position(), rig.home.earL - earDrift));
        EXPECT_TRUE(near(rig.earR->position(), rig.home.earR - earDrift));
        EXPECT_LT(rig.earL->position().x, rig.home.earL.x);
    }
}

TEST_F(FaceAnimationTest, ReleaseSendsTheEyesHomeAndTheEarsAsTheSceneSays) {
    struct Case {
        const char* scene;
        StartTreatment start;
        bool earsHomeAtRelease;
    };
    const Case cases[] = {
        {"Playarea1", [](PatientFixture& f, int p) -> TreatmentScene& { return f.startTreatment<Playarea1>(p); }, true},
        {"Playarea2", [](PatientFixture& f, int p) -> TreatmentScene& { return f.startTreatment<Playarea2>(p); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        TreatmentScene& scene = c.start(*this, 1);
        const PatientRig& rig = scene.rig;
        game.touchDown(kClearSpot);
        game.touchMove(kClearSpot);
        // Kept before the release, because Playarea2 must leave the ears exactly here while
        // Playarea1 puts them home at once.
        const Point drifted = rig.earL->position();
        game.touchUp(kClearSpot);
        EXPECT_TRUE(near(rig.earL->position(), c.earsHomeAtRelease ? rig.home.earL : drifted));
        // The eyes travel home instead of jumping, so right after the release they are still off
        // and 0.2 s later they have arrived.
        EXPECT_FALSE(near(rig.eyeballL->position(), rig.home.eyeballL));
        game.advanceSeconds(0.2);
        EXPECT_TRUE(near(rig.eyeballL->position(), rig.home.eyeballL));
        EXPECT_TRUE(near(rig.eyeballR->position(), rig.home.eyeballR));

        // An ear move under way when the finger lifts goes on to its end.
        game.touchDown(kClearSpot);
        game.touchMove(kClearSpot);
        scene.HappyExpression(0);
        game.advanceFrames(2);
        game.touchUp(kClearSpot);
        // The look has to come after the ear move ends but before Happy's return at 1.0 s, which
        // takes the ears home. Both scenes must reach 5 units above home, whatever the release did
        // to the ears on the way.
        game.advanceSeconds(0.3);
        EXPECT_TRUE(near(rig.earR->position(), rig.home.earR + units(0, 5)));
    }
}

TEST_F(FaceAnimationTest, TheChoosersReleaseCutsAnEarMoveAndPutsTheEarsHome) {
    CharacterSelection& scene = startChooser();
    const PatientRig& rig = scene.patients.rig(1);
    game.touchDown(kClearSpot);
    scene.HappyExpression(0);
    game.advanceFrames(2);
    game.touchUp(kClearSpot);
    EXPECT_TRUE(near(rig.earR->position(), rig.home.earR));
    // The first check would also pass if the ears were set home with the move still running;
    // waiting shows that the move is gone.
    game.advanceSeconds(0.3);
    EXPECT_TRUE(near(rig.earR->position(), rig.home.earR));
}

// The blink starts while the eyes are still on their way home from the finger. In PlayArea3 it
// stops that way, leaving the eyeballs 7 units low until the blink's return; in PlayArea4 they
// reach home in spite of the blink. Neither scene raises the busy flag for it.
TEST_F(FaceAnimationTest, PlayArea3sBlinkCutsTheEyesWayHomeAndKeepsNoBusyFlag) {
    struct Case {
        const char* scene;
        StartTreatment start;
        Point eyeballAfter;
    };
    const Case cases[] = {
        {"PlayArea3", [](PatientFixture& f, int p) -> TreatmentScene& { return f.startTreatment<PlayArea3>(p); }, {0, -7}},
        {"PlayArea4", [](PatientFixture& f, int p) -> TreatmentScene& { return f.startTreatment<PlayArea4>(p); }, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        TreatmentScene& scene = c.start(*this, 2);
        const PatientRig& rig = scene.rig;
        game.touchDown(kClearSpot);
        game.touchMove(kClearSpot);
        game.touchUp(kClearSpot);
        scene.EyeBlinkingExpression(0);
        EXPECT_EQ(scene.face.expressionBusy, 0);
        // Before the blink's return at 0.4 s, when the two scenes still differ; the next 0.2 s
        // pass it, and both end with the eyes home and the lids at frame 5.
        game.advanceSeconds(0.3);
        EXPECT_TRUE(near(rig.eyeballL->position(), rig.home.eyeballL + units(c.eyeballAfter.x, c.eyeballAfter.y)));
        game.advanceSeconds(0.2);
        EXPECT_TRUE(near(rig.eyeballL->position(), rig.home.eyeballL));
        EXPECT_EQ(frameOf(*rig.eyelidR), 5);
    }
}

} // namespace
