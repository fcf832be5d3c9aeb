/*
 * Plays the emoji sheet by touch and by advancing time, and checks what a pick does to the stored
 * choice and to the big emoji. A tap on the button grows the sheet, and picks count only 0.6
 * seconds later. A pick stores its number under keys::Emoji, closes the sheet and sends the big
 * emoji in from the right on a walk to the left and back. The stored number must be in place
 * before the scene starts, since it decides where the big emoji waits.
 */
#include "../patient/PatientFixture.h"

#include "app/Keys.h"
#include "phase4/PlayArea4.h"

#include <layout/PlayArea4.h>

#include <algorithm>
#include <string>

namespace {

using engine::Point;

// Canvas units, to be passed through layout::toPoints. The hop lands straight below the resting
// place, and the walk back ends 30 units to the left of that landing.
constexpr Point kRestAt{653.561829f, 376.273529f};
constexpr Point kHopInTo{653.561829f, 200};
constexpr Point kWalkBackTo{623.561829f, 200};
const float kSx = 320.0f / 768;
// Already in points, so it is compared without toPoints. Its x comes to 1200 * 320 / 768 = 500,
// well past a picture 320 points wide.
const Point kOffScreen{1200 * kSx, 653.561829f * kSx};
// The mean of the two axis scales, about 0.443: the size the button must return to when its pulse
// is stopped partway.
const float kMeanScale = (320.0f / 768 + 480.0f / 1024) / 2;

class PlayArea4Test : public PatientFixture {
protected:
    // Stores the choice even when it is 0, so an earlier case's pick cannot carry over into this
    // scene.
    PlayArea4& open(int storedEmoji = 0) {
        game.userDefaults().setInt(keys::Emoji, storedEmoji);
        PlayArea4& scene = startTreatment<PlayArea4>(1);
        game.advanceFrames(1);
        return scene;
    }
    // Taps the emoji button and waits until picks are possible.
    void openSheet(PlayArea4& scene) {
        game.tapNode(*scene.emojiButton);
        game.advanceSeconds(0.6);
    }
    // Emojis are numbered from 1 and the array from 0. n must be at least 1, as 0 would turn into
    // a huge index.
    void tapEmoji(PlayArea4& scene, int n) { game.tapNode(*scene.smallEmoji[static_cast<std::size_t>(n - 1)]); }
    // The finger lands on emoji n (a pick happens on touch-down) and stays.
    void pickEmoji(PlayArea4& scene, int n) {
        game.touchDown(game.canvasCentreOf(*scene.smallEmoji[static_cast<std::size_t>(n - 1)]));
    }
    int played(const char* effect) {
        const auto effects = game.audio().playedEffects();
        return static_cast<int>(std::count(effects.begin(), effects.end(), effect));
    }
};

TEST_F(PlayArea4Test, TheStoredChoiceDecidesWhereTheBigEmojiWaits) {
    struct Case {
        const char* name;
        int stored;
        const char* image;
        Point at;
    };
    // Twelve is the last number with an emoji. Thirteen is treated like no choice at all, with the
    // first image waiting off screen, and is noted in the log.
    const Case cases[] = {
        {"no choice yet", 0, "Big_Emoji_1.png", kOffScreen},
        {"emoji 7", 7, "Big_Emoji_7.png", layout::toPoints(kRestAt)},
        {"emoji 12", 12, "Big_Emoji_12.png", layout::toPoints(kRestAt)},
        {"a stored number of no emoji", 13, "Big_Emoji_1.png", kOffScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayArea4& scene = open(c.stored);
        // Long enough for a hop and the start of a walk, had the scene begun one without a pick.
        game.advanceSeconds(2);
        EXPECT_EQ(scene.bigEmoji->textureName(), c.image);
        EXPECT_TRUE(near(scene.bigEmoji->position(), c.at)) << "and it stays still";
        EXPECT_EQ(scene.emojiLayer->scaleX(), 0);
    }
    EXPECT_TRUE(game.log().contains("Emoji 13"));
}

TEST_F(PlayArea4Test, OpeningTheSheetGrowsItStopsTheButtonsPulseAndHoldsPicksForSixTenths) {
    PlayArea4& scene = open();
    EXPECT_EQ(scene.emojiButton->numberOfRunningActions(), 1u) << "the button pulses";
    game.tapNode(*scene.emojiButton);
    EXPECT_EQ(scene.emojiLayerOpen, 1);
    EXPECT_EQ(scene.emojiButton->numberOfRunningActions(), 0u);
    EXPECT_NEAR(scene.emojiButton->scaleX(), kMeanScale, 1e-6f);
    EXPECT_FALSE(scene.emojiButton->isEnabled());

    // The sheet is at full size by now, yet the tap must do nothing; the remaining tenth of a
    // second makes the same tap count.
    game.advanceSeconds(0.5);
    EXPECT_NEAR(scene.emojiLayer->scaleX(), layout::playarea4::kSheetCardScale, 1e-6f);
    tapEmoji(scene, 3);
    EXPECT_EQ(played("toy select.mp3"), 0) << "touch is still off";
    EXPECT_EQ(game.userDefaults().getInt(keys::Emoji), 0);

    game.advanceSeconds(0.1);
    tapEmoji(scene, 3);
    EXPECT_EQ(played("toy select.mp3"), 1);
    EXPECT_EQ(game.userDefaults().getInt(keys::Emoji), 3);
    // The flag drops at the pick itself, while the sheet takes up to 0.2 seconds more to shrink.
    EXPECT_EQ(scene.emojiLayerOpen, 0);
    game.advanceSeconds(0.2);
    EXPECT_EQ(scene.emojiLayer->scaleX(), 0);
    EXPECT_TRUE(scene.emojiButton->isEnabled());
    game.advanceSeconds(2);
    EXPECT_EQ(scene.emojiButton->numberOfRunningActions(), 0u) << "the pulse does not come back";
}

// The first opening's hold would run out at 0.6 seconds, but the sheet is closed at 0.3 and
// reopened at 0.5. The tap at 1.0 must still be refused, which fails if the first hold is left
// running, and the one at 1.1 counts.
TEST_F(PlayArea4Test, ASheetReopenedRightAfterAClosingStillHoldsPicksForSixTenths) {
    PlayArea4& scene = open();
    game.tapNode(*scene.emojiButton);
    game.advanceSeconds(0.3);
    game.tapNode(*scene.emojiCloseButton);
    game.advanceSeconds(0.2);
    game.tapNode(*scene.emojiButton);
    game.advanceSeconds(0.5);
    tapEmoji(scene, 10);
    EXPECT_EQ(game.userDefaults().getInt(keys::Emoji), 0);
    game.advanceSeconds(0.1);
    tapEmoji(scene, 10);
    EXPECT_EQ(game.userDefaults().getInt(keys::Emoji), 10);
}

TEST_F(PlayArea4Test, ThePickedEmojiHopsInWalksToTheLeftEdgeTurnsAndHopsBack) {
    PlayArea4& scene = open();
    openSheet(scene);
    // The finger stays down so that the starting place is read at the moment of the pick, before
    // the hop moves the emoji.
    pickEmoji(scene, 5);
    engine::Sprite& emoji = *scene.bigEmoji;
    EXPECT_EQ(emoji.textureName(), "Big_Emoji_5.png");
    EXPECT_TRUE(near(emoji.position(), kOffScreen)) << "it comes from off the right edge";
    game.touchUp(game.canvasCentreOf(*scene.smallEmoji[4]));

    game.advanceSeconds(0.5);
    EXPECT_TRUE(near(emoji.position(), layout::toPoints(kHopInTo), 0.01f));
    // The hop takes 0.5 seconds, the walk starts at 0.8 and reaches the left end at 5.8. The way
    // back is done by 10.9.
    game.advanceSeconds(0.3 + 5);
    EXPECT_NEAR(emoji.position().x, 100 * kSx, 1.6f);
    game.advanceSeconds(2.5);
    EXPECT_TRUE(emoji.isFlipX()) << "turned about on the way back";
    game.advanceSeconds(2.6);
    EXPECT_TRUE(near(emoji.position(), layout::toPoints(kWalkBackTo), 0.01f));
    EXPECT_FALSE(emoji.isFlipX());
    EXPECT_EQ(emoji.numberOfRunningActions(), 0u);
}

TEST_F(PlayArea4Test, ASecondPickCutsTheWalkAndHopsInAgainWithTheNewEmoji) {
    PlayArea4& scene = open();
    openSheet(scene);
    tapEmoji(scene, 2);
    // The walk turns at 5.8 seconds, so at 6.8 the emoji is about a second into its way back and
    // still flipped.
    game.advanceSeconds(0.8 + 6); // on its way back, turned about
    ASSERT_TRUE(scene.bigEmoji->isFlipX());

    openSheet(scene);
    pickEmoji(scene, 9);
    engine::Sprite& emoji = *scene.bigEmoji;
    EXPECT_EQ(emoji.textureName(), "Big_Emoji_9.png");
    EXPECT_FALSE(emoji.isFlipX()) << "it hops in facing the way it goes";
    EXPECT_TRUE(near(emoji.position(), kOffScreen));
    EXPECT_EQ(game.userDefaults().getInt(keys::Emoji), 9);
    game.advanceSeconds(0.5);
    EXPECT_TRUE(near(emoji.position(), layout::toPoints(kHopInTo), 0.01f));
    // At 0.75 seconds it must be standing still; a leftover of the old walk would have carried it
    // off.
    game.advanceSeconds(0.25);
    EXPECT_TRUE(near(emoji.position(), layout::toPoints(kHopInTo), 0.01f)) << "the new walk waits 0.8 s";
    game.advanceSeconds(0.05 + 5);
    EXPECT_NEAR(emoji.position().x, 100 * kSx, 1.6f);
}

TEST_F(PlayArea4Test, APickSoonAfterTheLastOneStillGetsItsWholeHopIn) {
    PlayArea4& scene = open();
    openSheet(scene);
    tapEmoji(scene, 1);
    // As soon as the sheet has shrunk away: the first emoji is still hopping in.
    game.advanceSeconds(0.2);
    // The second pick comes about 0.8 seconds after the first, just when the first walk is due to
    // start. That walk must be cancelled, or it would pull the emoji out of its new hop.
    game.tapNode(*scene.emojiButton);
    game.advanceSeconds(0.6);
    tapEmoji(scene, 4);
    game.advanceSeconds(0.5);
    EXPECT_TRUE(near(scene.bigEmoji->position(), layout::toPoints(kHopInTo), 0.01f));
    EXPECT_EQ(scene.bigEmoji->textureName(), "Big_Emoji_4.png");
}

TEST_F(PlayArea4Test, TheCloseButtonClosesTheSheetAndStoresNothing) {
    PlayArea4& scene = open(6);
    openSheet(scene);
    game.tapNode(*scene.emojiCloseButton);
    EXPECT_EQ(scene.emojiLayerOpen, 0);
    EXPECT_FALSE(scene.emojiCloseButton->isEnabled());
    game.advanceSeconds(0.2);
    EXPECT_EQ(scene.emojiLayer->scaleX(), 0);
    // The sheet has shrunk to nothing, so a tap where emoji 8 would be must not change the stored
    // 6.
    tapEmoji(scene, 8);
    EXPECT_EQ(game.userDefaults().getInt(keys::Emoji), 6);
    EXPECT_EQ(scene.bigEmoji->textureName(), "Big_Emoji_6.png");
}

TEST_F(PlayArea4Test, TheCloseButtonWinsWhereTheMenuButtonLiesBeneathIt) {
    PlayArea4& scene = open();
    openSheet(scene);
    const engine::Rect close = scene.emojiCloseButton->worldBoundingBox();
    const engine::Rect menu = scene.menuButton->worldBoundingBox();
    // Without an overlap the point worked out below would lie between the buttons, and the tap
    // would prove nothing.
    ASSERT_TRUE(close.intersectsRect(menu)) << "the art puts them over each other";
    const Point overlap{(std::max(close.minX(), menu.minX()) + std::min(close.maxX(), menu.maxX())) / 2,
                        (std::max(close.minY(), menu.minY()) + std::min(close.maxY(), menu.maxY())) / 2};
    // The boxes are in points and tap() takes canvas units, hence the division. Had the menu
    // button taken the tap, the sheet would still be open.
    game.tap({overlap.x / layout::plainScaleX(), overlap.y / layout::plainScaleY()});
    EXPECT_EQ(game.screenName(), "PlayArea4");
    EXPECT_EQ(scene.emojiLayerOpen, 0);
}

} // namespace
