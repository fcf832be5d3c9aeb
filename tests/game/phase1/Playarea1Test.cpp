/*
 * Drives the first treatment screen one finger move at a time and pins down what each tool does:
 * step sizes, limits, sounds, faces and the flags saved for the next visit. A test builds the
 * screen with start(), takes a tool with pick(), drags it with moveCanvas or moveWorld and ends
 * with lift(). Results are read from three places: the scene's sprites, the user defaults and the
 * recorded audio. Flags that should shape the build have to be set before start(). Many counts
 * depend on one move being one step, so an extra or missing move changes the expected number.
 */
#include "PhaseOneFixture.h"

#include <cmath>
#include <string>

namespace {

using Playarea1Test = PhaseOneFixture;
using engine::Point;
using engine::Rect;
using State = engine::headless::RecordingAudio::State;

TEST_F(Playarea1Test, BuildsTheMouthShelfAndHiddenToolsAndSpeaksFirstAtThreeTenths) {
    Playarea1& p = start();
    // The water exists from the start but has no size; moves of the spray grow it later.
    EXPECT_EQ(p.mouthWater->parent(), p.mouth.mouthLayer);
    EXPECT_EQ(p.mouthWater->scaleX(), 0);
    for (engine::Sprite* bubble : p.bubbles) EXPECT_EQ(bubble->opacity(), 0);
    // The loop walks the tool tags as consecutive numbers from kSpray to kSuction. Shelf item and
    // held tool are separate nodes, so at rest the item is enabled while the tool itself is
    // transparent.
    for (int tag = Playarea1::kSpray; tag <= Playarea1::kSuction; ++tag) {
        EXPECT_EQ(tool(tag).opacity(), 0);
        EXPECT_TRUE(p.tools.item(tag)->isEnabled());
    }
    EXPECT_EQ(tool(Playarea1::kSpray).anchorPoint(), (Point{0.5f, 0.9f}));
    EXPECT_EQ(tool(Playarea1::kSuction).anchorPoint(), (Point{0.5f, 0.9f}));
    EXPECT_FALSE(p.hint.sprite->isVisible());
    // Every tool's card is ready from the build, so a pick loads no image.
    for (int card = 1; card <= 5; ++card)
        EXPECT_TRUE(game.engine().textureCache().contains("Hint_Tool_" + std::to_string(card) + ".png")) << card;
    // Read before time advances, so a line spoken during the build would fail here and one later
    // than 0.3 s would fail below.
    EXPECT_EQ(count("I think something's worng with my tongue.mp3"), 0);
    game.advanceSeconds(0.3);
    EXPECT_EQ(count("I think something's worng with my tongue.mp3"), 1);
}

// Pins the limit to a single unit: y 834 is ignored and y 833 moves the tool. The position set at
// y 700 is the reference for both.
TEST_F(Playarea1Test, AFingerAboveTheShelfLineMovesNothing) {
    start();
    pick(Playarea1::kToothbrush);
    moveCanvas({400, 700});
    const Point placed = tool(Playarea1::kToothbrush).position();
    moveCanvas({400, 834});
    EXPECT_EQ(tool(Playarea1::kToothbrush).position(), placed);
    moveCanvas({400, 833});
    EXPECT_NE(tool(Playarea1::kToothbrush).position(), placed);
}

TEST_F(Playarea1Test, TheMouthFillsWithWaterOnlyWhileTheSprayIsAtTheMouth) {
    Playarea1& p = start();
    pick(Playarea1::kSpray);
    // Thirty moves would be enough to fill the mouth inside the window, so a scale of 0 shows that
    // x 214 lies outside it and not that too few moves were made.
    for (int i = 0; i < 30; ++i) moveCanvas({214, 300}); // just left of the window
    EXPECT_EQ(p.mouthWater->scale(), 0);
    // Each move at the mouth adds 0.02 to the scale, so this rounds up to the first move that
    // reaches the mean. With a mean of 0.45 it gives 23: after 22 moves the water is at 0.44,
    // still short, and the next one takes it to 0.46.
    const int toFill = static_cast<int>(std::ceil(layout::meanScale() / 0.02f));
    for (int i = 0; i < toFill - 1; ++i) moveCanvas({300, 300});
    EXPECT_LT(p.mouthWater->scale(), layout::meanScale());
    moveCanvas({300, 300});
    EXPECT_GE(p.mouthWater->scale(), layout::meanScale());
    EXPECT_EQ(p.mouthWater->scaleY(), p.mouthWater->scaleX());
    // The last step may overshoot the mean slightly. Growth must stop there, so one more move
    // leaves the scale exactly as it was.
    const float full = p.mouthWater->scale();
    moveCanvas({300, 300});
    EXPECT_EQ(p.mouthWater->scale(), full);
}

// Each move takes 10 from a sore's opacity of 255: 24 moves leave 15 and the 25th leaves 5, which
// counts as gone. The flag for item 3 is checked before the last move on each sore, so it must
// stay false even when the first two are already faded; the three flags are written together.
TEST_F(Playarea1Test, ASoreFadesInTwentyFiveMovesAndTheThreeCompleteTogether) {
    Playarea1& p = start();
    pick(Playarea1::kTongueCleaner);
    for (std::size_t i = 0; i < p.sores.size(); ++i) {
        SCOPED_TRACE(i);
        const Rect sore = p.sores[i]->boundingBox();
        const Point at = fingerPutting(Playarea1::kTongueCleaner, BoxX::Mid, BoxY::Mid, {sore.midX(), sore.maxY() - 25 * h()});
        for (int move = 0; move < 24; ++move) moveWorld(at);
        EXPECT_EQ(p.sores[i]->opacity(), 15);
        EXPECT_FALSE(key(keys::playArea1Injury(3)));
        moveWorld(at);
        EXPECT_EQ(p.sores[i]->opacity(), 5);
    }
    EXPECT_TRUE(p.soresDone);
    for (int item = 3; item <= 5; ++item) EXPECT_TRUE(key(keys::playArea1Injury(item)));
    EXPECT_EQ(count("SoundParticle.m4a"), 1);
}

TEST_F(Playarea1Test, TwoGermsUnderTheKillerDieOneAfterTheOther) {
    Playarea1& p = start();
    // Put germ 2 right over germ 1, so one move meets both.
    p.germs[1]->setPosition(p.germs[0]->position());
    pick(Playarea1::kGermKiller);
    const Rect germ = p.germs[0]->boundingBox();
    const Point at = fingerPutting(Playarea1::kGermKiller, BoxX::Min, BoxY::Max, {germ.midX() - 15 * w(), germ.midY() + 15 * h()});
    // Both germs lie under the tool, yet one move may kill just one. The flag is saved at the hit,
    // before the blast animation has finished.
    moveWorld(at);
    EXPECT_TRUE(key(keys::playArea1Injury(0)));
    EXPECT_FALSE(key(keys::playArea1Injury(1)));
    EXPECT_EQ(count("germ killer.m4a"), 1);
    game.advanceSeconds(0.1);
    moveWorld(at);
    EXPECT_FALSE(key(keys::playArea1Injury(1))) << "blocked for 0.2 s";
    // This completes 0.2 s since the hit. The block is over, and the first germ has played its
    // blast to frame 15 and been parked off screen, so the next move at the same spot meets the
    // second germ.
    game.advanceSeconds(0.1);
    EXPECT_EQ(p.germs[0]->position(), OUTXY);
    EXPECT_EQ(p.germs[0]->textureName(), "Phase1_Germ_Blast_15.png");
    moveWorld(at);
    EXPECT_TRUE(key(keys::playArea1Injury(1)));
}

TEST_F(Playarea1Test, TheThirdGermThanksTheDoctorWithAHappyFaceUntilRelease) {
    Playarea1& p = start();
    pick(Playarea1::kGermKiller);
    for (engine::Sprite* germ : p.germs) {
        const Rect box = germ->boundingBox();
        moveWorld(fingerPutting(Playarea1::kGermKiller, BoxX::Min, BoxY::Max, {box.midX() - 15 * w(), box.midY() + 15 * h()}));
        // Longer than the 0.2 s block after a hit; with a shorter wait the next germ would not
        // react to its move.
        game.advanceSeconds(0.25);
    }
    // One more move follows the last hit before completion is read, as in the play-through of the
    // whole phase.
    moveCanvas({700, 100});
    EXPECT_TRUE(p.germsDone);
    EXPECT_TRUE(key(keys::IsGermDone));
    EXPECT_EQ(count("thanks for helping doctor !!.mp3"), 1);
    EXPECT_EQ(p.face.expressionBusy, 1);
    // The happy face is kept going by a scheduled callback while the tool is held, and letting go
    // has to remove it.
    EXPECT_TRUE(p.isScheduled(&Playarea1::HappyExpression));
    lift();
    EXPECT_FALSE(p.isScheduled(&Playarea1::HappyExpression));
}

TEST_F(Playarea1Test, BrushingRaisesFoamByTenToTwoFortyAndSprayingLowersIt) {
    Playarea1& p = start();
    engine::Sprite& bubble = *p.bubbles[5];
    pick(Playarea1::kToothbrush);
    const Rect box = bubble.boundingBox();
    const Point brushAt = fingerPutting(Playarea1::kToothbrush, BoxX::Min, BoxY::Mid, {box.midX() - 15 * w(), box.midY()});
    moveWorld(brushAt);
    EXPECT_EQ(bubble.opacity(), 10);
    // With the move before, this makes 31 strokes, worth 310 at 10 each, so 240 is a cap and not
    // the sum.
    for (int i = 0; i < 30; ++i) moveWorld(brushAt);
    EXPECT_EQ(bubble.opacity(), 240);
    lift();

    pick(Playarea1::kSpray);
    const Point sprayAt = fingerPutting(Playarea1::kSpray, BoxX::Mid, BoxY::Max, {box.midX(), box.midY()});
    moveWorld(sprayAt);
    EXPECT_EQ(bubble.opacity(), 230);
    // From 230 the foam needs 23 moves to reach 0. The other seven must leave it there and not
    // take it below zero.
    for (int i = 0; i < 30; ++i) moveWorld(sprayAt);
    EXPECT_EQ(bubble.opacity(), 0);
}

// Keeps two results apart: some foam is enough to mark the teeth as brushed on release, while
// foamComplete needs the full foam on the bubbles. Twelve strokes bring the first bubble to 120,
// half of the 240 cap.
TEST_F(Playarea1Test, OneFoamedBubbleBrushesTheTeethButTheRinseIsNotThanked) {
    Playarea1& p = start();
    pick(Playarea1::kToothbrush);
    const Rect first = p.bubbles[0]->boundingBox();
    for (int i = 0; i < 12; ++i)
        moveWorld(fingerPutting(Playarea1::kToothbrush, BoxX::Min, BoxY::Mid, {first.midX() - 15 * w(), first.midY()}));
    lift();
    EXPECT_TRUE(key(keys::IsDoneBrush));
    EXPECT_EQ(p.mouth.teethOverlay->textureName(), "OpenMouth_part04-brush-teeth.png");
    EXPECT_FALSE(p.foamComplete);

    // Rinse everything off: no thanks, since the foam was never complete.
    pick(Playarea1::kSpray);
    // Fills the mouth first, so that missing water cannot be the reason why no thanks are heard.
    for (int i = 0; i < 30; ++i) moveCanvas({300, 300});
    for (engine::Sprite* bubble : p.bubbles) {
        const Rect box = bubble->boundingBox();
        // Thirty moves can remove 300, more than the 240 a bubble can hold, so nothing is left of
        // the foam whatever it started with.
        for (int i = 0; i < 30; ++i) moveWorld(fingerPutting(Playarea1::kSpray, BoxX::Mid, BoxY::Max, {box.midX(), box.midY()}));
    }
    lift();
    EXPECT_EQ(count("Thanks ! .mp3"), 0);
    EXPECT_FALSE(p.rinseDone);
}

// The whitening flag belongs to phase two but decides the teeth here as well. White teeth win over
// brushed ones both at the build and when the brush is released.
TEST_F(Playarea1Test, BrushingAfterWhiteningShowsTheWhiteTeeth) {
    game.userDefaults().setBool(keys::playArea2Injury(9), true);
    Playarea1& p = start();
    EXPECT_EQ(p.mouth.teethOverlay->textureName(), "OpenMouth_part04-white-teeth.png");
    pick(Playarea1::kToothbrush);
    const Rect first = p.bubbles[0]->boundingBox();
    for (int i = 0; i < 12; ++i)
        moveWorld(fingerPutting(Playarea1::kToothbrush, BoxX::Min, BoxY::Mid, {first.midX() - 15 * w(), first.midY()}));
    lift();
    EXPECT_EQ(p.mouth.teethOverlay->textureName(), "OpenMouth_part04-white-teeth.png");
}

TEST_F(Playarea1Test, SuctionTakesTheWaterAndTheMucusAtTheirThresholds) {
    Playarea1& p = start();
    pick(Playarea1::kSpray);
    for (int i = 0; i < 30; ++i) moveCanvas({300, 300});
    lift();
    pick(Playarea1::kSuction);
    const float mean = layout::meanScale();
    // The tip's reach runs left from its left edge, so the target must span it: the tip's left
    // edge at the target's right edge, its top offset a little above the target's centre.
    auto suck = [&](const engine::Sprite& target) {
        // The box is read again for each stroke because the target shrinks, and its right edge
        // moves with it.
        const Rect box = target.boundingBox();
        moveWorld(fingerPutting(Playarea1::kSuction, BoxX::Min, BoxY::Max,
                                {box.maxX() - 0.5f, box.midY() - 5 * h() + 30 * w()}));
    };
    float before = p.mouthWater->scale();
    // Above 0.3 of the mean a stroke takes 0.1; below it the next stroke takes the rest at once.
    // With a mean of 0.45 the limit is 0.135: water at 0.46 goes to 0.36, 0.26, 0.16 and 0.06, and
    // then to 0. The ASSERT also ends the test if a stroke changes nothing, where an EXPECT would
    // let the loop run on.
    while (p.mouthWater->scale() >= 0.3f * mean) {
        suck(*p.mouthWater);
        ASSERT_NEAR(p.mouthWater->scale(), before - 0.1f, 1e-5f);
        before = p.mouthWater->scale();
    }
    suck(*p.mouthWater);
    EXPECT_EQ(p.mouthWater->scale(), 0);

    // Two strokes take 0.1 each and save nothing. The third removes the blob whole, parks it and
    // writes its flag.
    suck(*p.mucusBlob);
    suck(*p.mucusBlob);
    EXPECT_NEAR(p.mucusBlob->scale(), layout::plainScaleX() - 0.2f, 1e-5f);
    EXPECT_FALSE(key(keys::playArea1Injury(6)));
    suck(*p.mucusBlob);
    EXPECT_EQ(p.mucusBlob->scale(), 0);
    EXPECT_EQ(p.mucusBlob->position(), OUTXY);
    EXPECT_TRUE(key(keys::playArea1Injury(6)));
    EXPECT_TRUE(p.suctionDone);
}

TEST_F(Playarea1Test, ReleasedToolsGoHomeAndTheirItemComesBackWithASquash) {
    Playarea1& p = start();
    for (int tag = Playarea1::kSpray; tag <= Playarea1::kSuction; ++tag) {
        SCOPED_TRACE(tag);
        engine::MenuItem& item = *p.tools.item(tag);
        // Read before the pick, since the drag moves the tool away from it.
        const Point home = tool(tag).position();
        pick(tag);
        EXPECT_EQ(item.opacity(), 0);
        EXPECT_FALSE(item.isEnabled());
        EXPECT_EQ(tool(tag).opacity(), 255);
        moveCanvas({380, 400});
        lift();
        EXPECT_EQ(tool(tag).position(), home);
        EXPECT_EQ(tool(tag).opacity(), 0);
        EXPECT_EQ(item.opacity(), 255);
        EXPECT_TRUE(item.isEnabled());
        // The squash takes 0.4 s: halfway the item is at 0.8 of its height with its width
        // unchanged, and then it is back at full height.
        game.advanceSeconds(0.2);
        EXPECT_NEAR(item.scaleY(), 0.8f * h(), 1e-4f);
        EXPECT_NEAR(item.scaleX(), w(), 1e-5f);
        game.advanceSeconds(0.2);
        EXPECT_NEAR(item.scaleY(), h(), 1e-5f);
    }
}

// The two top menus are put out of reach in different ways: the forward menu is made transparent
// and disabled, while the other is moved to the parking point. Release has to undo both.
TEST_F(Playarea1Test, WhileAToolIsHeldTheTopButtonsAreOutOfReach) {
    Playarea1& p = start();
    pick(Playarea1::kTongueCleaner);
    EXPECT_EQ(p.forwardMenu->opacity(), 0);
    EXPECT_FALSE(p.forwardMenu->isEnabled());
    EXPECT_EQ(p.menuButtonMenu->position(), layout::kParkingPoint);
    EXPECT_TRUE(p.hint.sprite->isVisible());
    EXPECT_EQ(p.hint.sprite->textureName(), "Hint_Tool_2.png");
    game.advanceSeconds(0.2);
    EXPECT_EQ(p.hint.sprite->position(), layout::toPoints(layout::treatment::kHintTo));
    lift();
    EXPECT_EQ(p.forwardMenu->opacity(), 255);
    EXPECT_TRUE(p.forwardMenu->isEnabled());
    EXPECT_EQ(p.menuButtonMenu->position(), layout::toPoints(650, 954));
    EXPECT_FALSE(p.hint.sprite->isVisible());
}

TEST_F(Playarea1Test, EachToolSpeaksOnlyWhileItHasWorkToDo) {
    struct Case {
        const char* tool;
        int tag;
        const char* line;
        std::vector<std::string> doneKeys;
    };
    // doneKeys holds the complete set of flags that marks a tool's work as finished.
    const Case cases[] = {
        {"tongue cleaner", Playarea1::kTongueCleaner, "ohhh, its soothing.mp3",
         {keys::playArea1Injury(3), keys::playArea1Injury(4), keys::playArea1Injury(5)}},
        {"germ killer", Playarea1::kGermKiller, "germs'll  Damage my teeth.mp3",
         {keys::playArea1Injury(0), keys::playArea1Injury(1), keys::playArea1Injury(2)}},
        {"toothbrush", Playarea1::kToothbrush, "Brushing time.mp3", {keys::IsDoneBrush}},
    };
    // Each case runs twice, first with the work open and then with its flags set. The tool is not
    // dragged, so it cannot finish the work itself. Clearing the audio keeps the first run's line
    // out of the second count, and resetting the flags keeps one case from silencing the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        start();
        pick(c.tag);
        lift();
        EXPECT_EQ(count(c.line), 1);
        for (const std::string& done : c.doneKeys) game.userDefaults().setBool(done, true);
        game.audio().clearCalls();
        start();
        pick(c.tag);
        lift();
        EXPECT_EQ(count(c.line), 0);
        for (const std::string& done : c.doneKeys) game.userDefaults().setBool(done, false);
    }
}

TEST_F(Playarea1Test, TheSprayAsksForWaterOnEveryPickAndANewLineCutsTheOld) {
    start();
    game.advanceSeconds(0.3);
    // Effect ids grow with time, so the last entry of the map is the newest sound, here the
    // opening line.
    const unsigned first = game.audio().effects().rbegin()->first;
    pick(Playarea1::kSpray);
    lift();
    EXPECT_EQ(game.audio().effects().at(first).state, State::Stopped);
    pick(Playarea1::kSpray);
    lift();
    EXPECT_EQ(count("Water spray please .mp3"), 2);
}

TEST_F(Playarea1Test, TheToolSoundFollowsTheDragSpeed) {
    Playarea1& p = start();
    pick(Playarea1::kTongueCleaner);
    // The sound is started by the pick but held paused until the finger moves, so its id is
    // already valid here.
    const unsigned sound = p.tools.toolSoundId;
    EXPECT_EQ(game.audio().effects().at(sound).state, State::Paused);
    moveCanvas({300, 300});
    EXPECT_EQ(game.audio().effects().at(sound).state, State::Playing);
    moveCanvas({350, 300});
    EXPECT_EQ(game.audio().effects().at(sound).state, State::Paused) << "resumes and pauses on alternate fast moves";
    // The same point again makes a move of zero length, the slowest possible.
    moveCanvas({350, 300});
    EXPECT_EQ(game.audio().effects().at(sound).state, State::Paused) << "a slow move pauses";
    lift();
    EXPECT_EQ(game.audio().effects().at(sound).state, State::Stopped);
}

TEST_F(Playarea1Test, ItemsRecordedAsGoneStayGoneOnReEntry) {
    // Items 0 to 2 are the germs, 3 to 5 the sores and 6 the mucus. They are set before start()
    // because the build reads them.
    for (int item = 0; item <= 6; ++item) game.userDefaults().setBool(keys::playArea1Injury(item), true);
    Playarea1& p = start();
    for (engine::Sprite* germ : p.germs) EXPECT_EQ(germ->position(), OUTXY);
    for (engine::Sprite* sore : p.sores) EXPECT_EQ(sore->position(), OUTXY);
    EXPECT_EQ(p.mucusBlob->position(), OUTXY);
}

TEST_F(Playarea1Test, PickingTheSprayOrTheCleanerShowsItsFace) {
    Playarea1& p = start();
    pick(Playarea1::kTongueCleaner);
    game.advanceFrames(1);
    EXPECT_EQ(p.face.expressionBusy, 1);
    EXPECT_EQ(p.rig.eyelidL->textureName(), "char1_eye_ani_L_16.png");
    EXPECT_TRUE(p.isScheduled(&Playarea1::ConfusedExpression));
    lift();
    EXPECT_FALSE(p.isScheduled(&Playarea1::ConfusedExpression));
    // Gives the confused face time to end, because an expression does not start while another is
    // running.
    game.advanceSeconds(1.1);

    pick(Playarea1::kSpray);
    game.advanceFrames(1);
    EXPECT_EQ(p.rig.eyelidL->textureName(), "char1_eye_ani_L_6.png") << "one blink";
    // Holding the spray takes the regular blinking off the schedule, and release puts it back.
    EXPECT_FALSE(p.isScheduled(&Playarea1::EyeBlinkingExpression)) << "no blinking while the tool is held";
    lift();
    EXPECT_TRUE(p.isScheduled(&Playarea1::EyeBlinkingExpression));
}

} // namespace
