// Phase two played to the end by finger alone: down, move and up, and time passing.
#include "Phase2Fixture.h"

#include "app/Globals.h"

namespace {

using engine::Point;
using Playarea2PlaythroughTest = Phase2Fixture;

TEST_F(Playarea2PlaythroughTest, EveryTroubleIsTreatedWithEveryLineAndBurstAndStaysGoneOnTheNextVisit) {
    Playarea2& phase = enter({}, true, 3);
    auto bursts = [this] { return timesPlayed("SoundParticle.m4a"); };
    auto press = [this](Point at) {
        game.touchDown(at);
        game.touchUp(at);
    };
    auto shelfButton = [&](int tag) { return game.canvasCentreOf(*phase.tools.item(tag)); };

    // The drill, swept along the chocolates until all four are faint.
    game.touchDown(shelfButton(Playarea2::kDrillTag));
    for (int sweep = 0; sweep < 4; ++sweep)
        for (int step = 0; step <= 24; ++step) {
            const float x = 232.0f + 10.0f * static_cast<float>(sweep % 2 ? 24 - step : step);
            game.touchMove({x, 410});
        }
    game.touchUp({232, 410});
    for (int n = 0; n < 4; ++n) EXPECT_TRUE(key(n)) << n;
    EXPECT_EQ(bursts(), 1);

    // The band-aid onto the scar, design 12, the clock, the peeling.
    game.touchDown(shelfButton(Playarea2::kBandaidTag));
    game.touchMove({300, 300});
    game.touchMove(spot::kScar);
    game.touchUp(spot::kScar);
    game.advanceSeconds(0.6);
    press(game.canvasCentreOf(*phase.picker.design(12)));
    EXPECT_TRUE(key(8));
    game.advanceSeconds(1.6);
    EXPECT_FLOAT_EQ(phase.clock.layer->scale(), 1);
    game.advanceSeconds(4.6);
    EXPECT_EQ(bursts(), 2);
    game.advanceSeconds(1.5);

    // The ice, rubbed over the swelling.
    game.touchDown(shelfButton(Playarea2::kIceTag));
    wiggle(spot::kIceA, spot::kIceB, 26);
    game.touchUp(spot::kIceB);
    EXPECT_TRUE(key(7));
    EXPECT_EQ(bursts(), 3);

    // The tweezers, piece by piece onto the plate.
    game.touchDown(shelfButton(Playarea2::kTweezersTag));
    for (Point piece : {spot::kGlass4, spot::kGlass6, spot::kGlass5}) {
        game.touchMove(piece);
        game.touchMove(spot::kPlate);
    }
    game.touchUp(spot::kPlate);
    for (int n : {4, 5, 6}) EXPECT_TRUE(key(n)) << n;
    EXPECT_EQ(bursts(), 4);

    // The whitener along the teeth.
    game.touchDown(shelfButton(Playarea2::kWhitenerTag));
    wiggle(spot::kWhitenA, spot::kWhitenB, 124);
    game.touchUp(spot::kWhitenB);
    EXPECT_TRUE(key(9));
    EXPECT_EQ(bursts(), 5);

    EXPECT_EQ(linesSaid(),
              (std::vector<std::string>{"Oops ! Still my mouth is stinky.mp3", "remove chocolates from the teeth.mp3",
                                        "Band-aid for scar .mp3", "Choose a cool band-aid.mp3",
                                        "it'll take time to heal.mp3", "ahh sore on my  tongue !!.mp3",
                                        "its so cold ! .mp3", "please remove glass pieces.mp3", "Eeeeeh !!!.mp3",
                                        "Oooooh ! It hurts.mp3", "Whiten up my teeth please.mp3"}));
    EXPECT_TRUE(phase.candiesDone && phase.swellingDone && phase.glassDone && phase.whiteningDone && phase.bandaidChosen);

    // Forward to phase three; back in phase two nothing is left but white teeth.
    press(game.canvasCentreOf(*phase.forwardButton));
    game.advanceSeconds(0.4);
    ASSERT_EQ(game.screenName(), "PlayArea3");
    Playarea2& again = start<Playarea2>();
    game.advanceFrames(1);
    for (const engine::Sprite* trouble : {again.candy[0], again.candy[1], again.candy[2], again.candy[3], again.bandaidScar,
                                          again.swelling, again.glassPiece[0], again.glassPiece[1], again.glassPiece[2],
                                          again.mouth.teethOverlay})
        EXPECT_EQ(trouble->position(), OUTXY) << trouble->textureName();
}

} // namespace
