/*
 * Treats the troubles by finger and checks how many moves each takes, when its key is written and
 * when the stage's burst sounds. A test enters the scene, picks a tool, which leaves the finger
 * down, and then drives the work with touchMove, since progress is made per move and not by time.
 * Time is advanced only to let sprites and faces finish moving. The keys outlive the visit,
 * whereas the glass states and the done flags belong to the scene, and several tests rest on that
 * difference.
 */
#include "Phase2Fixture.h"

#include "app/Globals.h"

namespace {

using engine::Point;
using Playarea2ToolsTest = Phase2Fixture;
using State = Phase2Fixture::Audio::State;

// Counting this effect tells whether a stage has been completed, and that it was completed only
// once.
constexpr const char* kBurst = "SoundParticle.m4a";

// Each move over the chocolate takes 10 off its opacity: 255 - 24 * 10 = 15 is not yet below 10,
// and the 25th move brings 5, which writes the key.
TEST_F(Playarea2ToolsTest, TheDrillFadesAChocolateTo5In25MovesAndKeysItOnceBelow10) {
    Playarea2& scene = enter();
    pick(Playarea2::kDrillTag);
    // The two points lie only 2 apart in each direction, so the tip stays on the first chocolate
    // through all the moves.
    wiggle(spot::kDrillOnCandy0, spot::kDrillOnCandy0 + Point{2, 2}, 24);
    EXPECT_EQ(scene.candy[0]->opacity(), 15);
    EXPECT_EQ(scene.candy[1]->opacity(), 255) << "the tip touches the first chocolate only";
    EXPECT_FALSE(key(0));
    game.touchMove(spot::kDrillOnCandy0);
    EXPECT_EQ(scene.candy[0]->opacity(), 5);
    EXPECT_TRUE(key(0));
    // Below 10 the fading stops, so one more move leaves the opacity at 5.
    game.touchMove(spot::kDrillOnCandy0 + Point{2, 2});
    EXPECT_EQ(scene.candy[0]->opacity(), 5);
    // Faintly there for the rest of the visit.
    EXPECT_EQ(scene.candy[0]->opacity(), 5);
    EXPECT_TRUE(near(scene.candy[0]->position(), units(328, 610)));
    EXPECT_EQ(timesPlayed(kBurst), 0);
    // The drill follows the finger, its spinning head above it.
    EXPECT_TRUE(near(scene.drill->position(), scene.lastTouch));
    EXPECT_TRUE(near(scene.drillSpin->position(), scene.lastTouch + units(10, 146)));
    EXPECT_EQ(scene.drillSpin->numberOfRunningActions(), 1u);
}

// The finger may lift at the very move that bursts the stage: every chocolate is keyed by then.
TEST_F(Playarea2ToolsTest, TheChocolateStageBurstsOnceWhenAllFourAreFaintInOneVisit) {
    struct Case {
        const char* name;
        std::initializer_list<int> clearedBefore;
        int bursts;
    };
    // A chocolate cleared on an earlier visit never turns faint in this one. The second case
    // therefore ends with all four keys true but without a burst and with candiesDone false.
    for (const Case& c : {Case{"all four here", {}, 1}, Case{"one cleared before", {2}, 0}}) {
        SCOPED_TRACE(c.name);
        Playarea2& scene = enter(c.clearedBefore);
        // Only the difference from this count is used, so bursts from the case before do not
        // matter.
        const int before = timesPlayed(kBurst);
        pick(Playarea2::kDrillTag);
        // Sweeps along the row of chocolates, tip first, until the burst or four sweeps.
        for (int move = 0; move < 100 && timesPlayed(kBurst) == before; ++move) {
            // A sweep is 25 moves, 10 apart, from x = 232 to 472, and odd sweeps run backwards.
            // Move 24 ends the first sweep at 472 and move 25 starts the second at the same 472.
            const int step = move % 25;
            const int x = 232 + 10 * ((move / 25) % 2 ? 24 - step : step);
            game.touchMove({static_cast<float>(x), 410});
        }
        game.touchUp(spot::kClear);
        EXPECT_EQ(timesPlayed(kBurst) - before, c.bursts);
        EXPECT_EQ(scene.candiesDone, c.bursts == 1);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(key(i)) << i;
    }
}

TEST_F(Playarea2ToolsTest, IceSoundWakesAndSleepsOnAlternateFastMovesOverTheSwelling) {
    Playarea2& scene = enter();
    pick(Playarea2::kIceTag);
    const unsigned sound = scene.tools.toolSoundId;
    EXPECT_EQ(game.audio().effects().at(sound).state, State::Playing);
    game.touchMove(spot::kClear);
    EXPECT_EQ(game.audio().effects().at(sound).state, State::Paused) << "off the swelling";
    // The jump from the clear spot counts as a fast move, so it wakes the sound that was paused
    // off the swelling.
    game.touchMove(spot::kIceA);
    EXPECT_EQ(game.audio().effects().at(sound).state, State::Playing) << "a long jump onto it";
    // The finger is at kIceA, so the first hop goes to kIceB and each hop covers 50 units. Each
    // fast move flips the sound: paused, playing, paused.
    const State afterFastMoves[] = {State::Paused, State::Playing, State::Paused};
    for (int i = 0; i < 3; ++i) {
        game.touchMove(i % 2 ? spot::kIceA : spot::kIceB);
        EXPECT_EQ(game.audio().effects().at(sound).state, afterFastMoves[i]) << "fast move " << i;
    }
    EXPECT_EQ(scene.iceSoundOn, 0);
    // Another fast move, which by the same alternation wakes the sound, so the pause checked next
    // comes from the short move of 10 units.
    game.touchMove(spot::kIceA);
    game.touchMove(spot::kIceA + Point{10, 0});
    EXPECT_EQ(game.audio().effects().at(sound).state, State::Paused) << "a short move sleeps it";
    game.touchMove(spot::kIceA + Point{20, 0});
    EXPECT_EQ(game.audio().effects().at(sound).state, State::Paused) << "and keeps it asleep";
}

TEST_F(Playarea2ToolsTest, TheSwellingMeltsOverTwentySixMovesAndGoesWithItsLine) {
    Playarea2& scene = enter();
    pick(Playarea2::kIceTag);
    // 25 moves of 10 leave 255 - 250 = 5. Unlike a chocolate, the swelling is not finished at that
    // point: it takes one more move to park it and write its key.
    wiggle(spot::kIceA, spot::kIceB, 25);
    EXPECT_EQ(scene.swelling->opacity(), 5);
    EXPECT_FALSE(key(7));
    // The 25th move already ended on kIceA, so this one covers no distance and still counts
    // towards the melting.
    game.touchMove(spot::kIceA);
    EXPECT_EQ(scene.swelling->position(), OUTXY);
    EXPECT_TRUE(key(7));
    EXPECT_EQ(linesSaid().back(), "its so cold ! .mp3");
    EXPECT_EQ(timesPlayed(kBurst), 1);
    // Rubbing on where the swelling was must not finish the stage a second time.
    wiggle(spot::kIceA, spot::kIceB, 4);
    game.touchUp(spot::kIceB);
    EXPECT_EQ(timesPlayed(kBurst), 1);
    EXPECT_EQ(scene.iceSoundOn, 0);
}

TEST_F(Playarea2ToolsTest, TheWhitenerFadesTheStainIn123MovesAndTheWhiteTeethShowThrough) {
    Playarea2& scene = enter();
    pick(Playarea2::kWhitenerTag);
    // The stain loses 2 a move: 255 - 2 * 123 = 9. The key is not written by the move that reaches
    // 9 but by the next one, which finds the stain below 10 and fades it no further.
    wiggle(spot::kWhitenA, spot::kWhitenB, 123);
    EXPECT_EQ(scene.mouth.teethOverlay->opacity(), 9);
    EXPECT_FALSE(key(9));
    EXPECT_TRUE(near(scene.whitenerRing->position(), scene.lastTouch + units(0, 126)));
    game.touchMove(spot::kWhitenA);
    EXPECT_TRUE(key(9));
    EXPECT_EQ(timesPlayed(kBurst), 1);
    game.touchMove(spot::kWhitenB);
    EXPECT_EQ(timesPlayed(kBurst), 1);
    EXPECT_EQ(scene.mouth.teethOverlay->opacity(), 9) << "not moved away in this visit";
    // Key 9 parks the overlay only when a scene is entered with it already true.
    EXPECT_NE(scene.mouth.teethOverlay->position(), OUTXY);
}

TEST_F(Playarea2ToolsTest, TheTweezersPluckAPieceAndLayItOnThePlate) {
    Playarea2& scene = enter();
    pick(Playarea2::kTweezersTag);
    EXPECT_EQ(scene.tweezers->textureName(), "plucker02.png");
    game.touchMove(spot::kGlass6);
    // A piece's state is 0 while it has not been taken, 1 in the tweezers and 2 once it has left
    // them. holdingGlass is 1 only between the last two, and it keeps a second piece from being
    // plucked.
    EXPECT_EQ(scene.glassStateOf(6), 1);
    EXPECT_EQ(scene.holdingGlass, 1);
    EXPECT_EQ(scene.tweezers->textureName(), "plucker01.png");
    // A piece has two sprites: the one on the tongue is parked, and the one from glassHeld()
    // follows the finger instead.
    EXPECT_EQ(scene.glassOnTongue(6)->position(), OUTXY);
    game.advanceSeconds(0.3);
    EXPECT_EQ(frameOf(*scene.rig.eyelidL), 1) << "the left eye winks";
    EXPECT_EQ(frameOf(*scene.rig.eyelidR), 15);
    EXPECT_TRUE(near(scene.handPlate->position(), units(183, 363)));

    // Only one piece at a time: passing over another leaves it.
    game.touchMove(spot::kGlass5);
    EXPECT_EQ(scene.glassStateOf(5), 0);
    // The held piece hangs 40 units to the left of the finger and half the tweezers' height above
    // it, so its place depends on the size of the tweezers' picture.
    const float halfTweezers = scene.tweezers->boundingBox().size.height / 2;
    EXPECT_TRUE(near(scene.glassHeld(6)->position(), scene.lastTouch + Point{units(-40, 0).x, halfTweezers}));

    game.touchMove(spot::kPlate);
    EXPECT_EQ(scene.glassStateOf(6), 2);
    EXPECT_EQ(scene.holdingGlass, 0);
    EXPECT_TRUE(key(6));
    EXPECT_EQ(scene.tweezers->textureName(), "plucker02.png");
    // State and key change with the move itself, but the piece still needs a moment to reach its
    // place on the plate.
    game.advanceSeconds(0.2);
    EXPECT_TRUE(near(scene.glassHeld(6)->position(), units(270, 370)));

    // Piece 5 cries out on the plate.
    game.touchMove(spot::kGlass5);
    game.touchMove(spot::kPlate);
    EXPECT_TRUE(key(5));
    EXPECT_EQ(linesSaid().back(), "Oooooh ! It hurts.mp3");

    // The plate and what lies on it leave to the left when the tweezers go back.
    game.touchUp(spot::kPlate);
    game.advanceSeconds(0.3);
    EXPECT_LT(scene.handPlate->position().x, -500);
    EXPECT_LT(scene.glassHeld(6)->position().x, -500);
    EXPECT_LT(scene.glassHeld(5)->position().x, -500);
}

TEST_F(Playarea2ToolsTest, HoldingPieceFourRestartsItsSquealOnEveryMoveAndKeysItBeforeThePlate) {
    Playarea2& scene = enter();
    pick(Playarea2::kTweezersTag);
    game.touchMove(spot::kGlass4);
    game.advanceFrames(5);
    EXPECT_EQ(frameOf(*scene.rig.eyelidL), 15) << "the right eye winks";
    EXPECT_EQ(frameOf(*scene.rig.eyelidR), 1);
    EXPECT_FALSE(key(4));
    for (int move = 1; move <= 3; ++move) {
        // The steps lead towards the plate but stop short of it: from (520, 420) the third one
        // reaches (400, 330), and the state is still 1 afterwards.
        game.touchMove(spot::kGlass4 + Point{-40.0f * static_cast<float>(move), -30.0f * static_cast<float>(move)});
        EXPECT_EQ(timesPlayed("Eeeeeh !!!.mp3"), move);
        EXPECT_EQ(lastStateOf("Eeeeeh !!!.mp3"), State::Playing);
        int playing = 0;
        // Adds 1 for each squeal still sounding. Three have been started by the last round, yet
        // the sum has to stay at 1.
        for (const auto& [id, effect] : game.audio().effects())
            playing += effect.name == "Eeeeeh !!!.mp3" && effect.state == State::Playing;
        EXPECT_EQ(playing, 1) << "each squeal cuts off the one before";
    }
    EXPECT_TRUE(key(4));
    EXPECT_EQ(scene.glassStateOf(4), 1);
    const float halfTweezers = scene.tweezers->boundingBox().size.height / 2;
    // Piece 4 is held 20 units higher than piece 6, whose offset is half the tweezers' height
    // alone.
    EXPECT_TRUE(near(scene.glassHeld(4)->position(), scene.lastTouch + Point{units(-40, 0).x, halfTweezers + units(0, 20).y}));
    game.touchMove(spot::kPlate);
    EXPECT_EQ(timesPlayed("Eeeeeh !!!.mp3"), 4) << "once more on the way onto the plate";
    EXPECT_EQ(scene.glassStateOf(4), 2);
}

// Lifting the finger is enough to finish a piece: its key is written and its state becomes 2, just
// as if it had reached the plate.
TEST_F(Playarea2ToolsTest, LiftingTheTweezersDropsTheHeldPieceAndCountsItAsRemoved) {
    Playarea2& scene = enter();
    pick(Playarea2::kTweezersTag);
    game.touchMove(spot::kGlass5);
    game.touchUp(spot::kGlass5);
    EXPECT_TRUE(key(5));
    EXPECT_EQ(scene.glassStateOf(5), 2);
    EXPECT_EQ(scene.holdingGlass, 0);
    // Taken right after the lift, because the piece falls straight down: after a second x is
    // unchanged and y is at -200 units, below the canvas.
    const float x = scene.glassHeld(5)->position().x;
    game.advanceSeconds(1.0);
    EXPECT_TRUE(near(scene.glassHeld(5)->position(), {x, units(0, -200).y}));
}

// The check for a finished stage is made on a move, not on the lift. Two pieces go to the plate
// and the third is dropped by lifting, so all three are in state 2 while glassDone is still false,
// until the tweezers are picked again and moved.
TEST_F(Playarea2ToolsTest, TheGlassBurstWaitsForAMoveAfterTheLastPieceIsDropped) {
    Playarea2& scene = enter();
    pick(Playarea2::kTweezersTag);
    for (Point piece : {spot::kGlass4, spot::kGlass6}) {
        game.touchMove(piece);
        game.touchMove(spot::kPlate);
    }
    game.touchMove(spot::kGlass5);
    game.touchUp(spot::kGlass5);
    EXPECT_EQ(timesPlayed(kBurst), 0);
    EXPECT_FALSE(scene.glassDone);
    pick(Playarea2::kTweezersTag);
    EXPECT_EQ(timesPlayed("please remove glass pieces.mp3"), 1) << "all three keys are set now";
    // Any move will do, even over a spot with no glass.
    game.touchMove(spot::kClear);
    EXPECT_EQ(timesPlayed(kBurst), 1);
    EXPECT_TRUE(scene.glassDone);
    game.touchMove(spot::kClear);
    EXPECT_EQ(timesPlayed(kBurst), 1);
}

// The burst needs all three pieces to reach state 2 in the same visit. Piece 4 is kept away by its
// key and its state stays 0, so laying the other two on the plate does not complete the stage.
TEST_F(Playarea2ToolsTest, PiecesTakenOnAnEarlierVisitStayGoneAndTheStageNeverBursts) {
    Playarea2& scene = enter({4});
    pick(Playarea2::kTweezersTag);
    game.touchMove(spot::kGlass4);
    EXPECT_EQ(scene.glassStateOf(4), 0);
    EXPECT_EQ(scene.holdingGlass, 0);
    for (Point piece : {spot::kGlass6, spot::kGlass5}) {
        game.touchMove(piece);
        game.touchMove(spot::kPlate);
    }
    game.touchMove(spot::kClear);
    EXPECT_EQ(timesPlayed(kBurst), 0);
}

} // namespace
