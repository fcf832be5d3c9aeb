/*
 * Follows the band-aid from the shelf onto the scar, through the picker card and the healing
 * clock, to the plate that carries it away. Laying it down opens the picker and locks the scene; a
 * choice saves key 8 and flies the design to the scar, and a second later the clock locks the
 * scene again for five seconds. The lock and the enabled state of the buttons are separate, and
 * the tests check both because they differ between choice and clock. enter() has to run first,
 * since the helpers work through the scene pointer it sets. Waits of half a second let the card
 * finish growing before it is tapped.
 */
#include "Phase2Fixture.h"

#include <layout/Playarea2.h>

#include <cmath>

namespace {

using engine::Point;
using BandaidPickerTest = Phase2Fixture;

// Tags of the shelf tools that both button checks walk through, together with the forward and menu
// buttons.
constexpr int kShelf[] = {101, 102, 103, 104, 105};

class ScarFixture : public Phase2Fixture {
public:
    // Picks the band-aid and drags it onto the scar; the finger stays down.
    void layOnScar() {
        pick(Playarea2::kBandaidTag);
        game.touchMove({300, 300});
        game.touchMove(spot::kScar);
    }
    // The canvas centre of design n in the open picker.
    Point designAt(int n) { return game.canvasCentreOf(*scene->picker.design(n)); }
    bool buttonsEnabled() {
        bool all = scene->forwardButton->isEnabled() && scene->menuButton->isEnabled();
        for (int tag : kShelf) all = all && scene->tools.item(tag)->isEnabled();
        return all;
    }
    // Not the opposite of buttonsEnabled(): with one button on and the others off, both return
    // false. A test has to call the one it means and not negate the other.
    bool buttonsDisabled() {
        bool none = !scene->forwardButton->isEnabled() && !scene->menuButton->isEnabled();
        for (int tag : kShelf) none = none && !scene->tools.item(tag)->isEnabled();
        return none;
    }
};

using PickerTest = ScarFixture;

TEST_F(PickerTest, TheBandaidLaidOnTheScarOpensThePickerFromTheMiddle) {
    // The local reference hides the fixture's pointer of the same name. Both lead to the same
    // scene, and the helpers use the pointer.
    Playarea2& scene = enter();
    layOnScar();
    // The drop ends the tool's use while the finger is still down: the cursor is transparent and
    // back at its place, and the shelf button shows again.
    EXPECT_FALSE(scene.toolActive(Playarea2::kBandaidTag));
    EXPECT_EQ(scene.bandaidButton->opacity(), 255);
    EXPECT_EQ(scene.bandaidCursor->opacity(), 0);
    EXPECT_TRUE(near(scene.bandaidCursor->position(), units(233, 168)));
    EXPECT_FALSE(scene.hint.sprite->isVisible());
    EXPECT_EQ(linesSaid().back(), "Choose a cool band-aid.mp3");
    EXPECT_EQ(scene.sceneLocked, 1);
    EXPECT_TRUE(buttonsDisabled());
    // No time has passed since the drop, so the card is still at the start of its growth.
    EXPECT_FLOAT_EQ(scene.picker.layer->scale(), 0);
    // Half of the half-second growth, so about half the final scale; the tolerance allows for time
    // advancing in whole frames.
    game.advanceSeconds(0.25);
    EXPECT_NEAR(scene.picker.layer->scale(), layout::playarea2::kPickerCardScale / 2, 0.04f);
    // Growing about the middle: the centre of the window stays put.
    EXPECT_TRUE(near(scene.picker.layer->convertToWorldSpace({160, 240}), {160, 240}));
    game.advanceSeconds(0.3);
    EXPECT_FLOAT_EQ(scene.picker.layer->scale(), layout::playarea2::kPickerCardScale);

    // Lifting the finger that laid it changes nothing more.
    game.touchUp(spot::kScar);
    EXPECT_TRUE(buttonsDisabled());
    EXPECT_EQ(scene.sceneLocked, 1);
    // The menu button lies under the panel, next to the close item: a touch there stays here.
    game.tapNode(*scene.menuButton);
    EXPECT_EQ(game.screenName(), "Playarea2");
}

// Design n stands in column (n - 1) % 5 and row (n - 1) / 5. Design 8 gives column 2 and row 1, so
// it is two steps right of the first column at design height 520. The step is 120 * 320 / 768,
// which is 50 points.
TEST_F(PickerTest, FifteenDesignsStandOnAFiveByThreeGridOfWholePointSteps) {
    Playarea2& scene = enter();
    const float sx = 320.0f / 768;
    const float sy = 480.0f / 1024;
    const float step = std::floor(120 * sx);
    for (int n = 1; n <= 15; ++n) {
        const engine::MenuItem& item = *scene.picker.design(n);
        const int column = (n - 1) % 5;
        const float rowY[] = {794, 520, 246};
        EXPECT_EQ(item.tag(), n);
        EXPECT_TRUE(near(item.position(), {layout::playarea2::kPickerFirstColumnX * sx + static_cast<float>(column) * step, rowY[(n - 1) / 5] * sy})) << n;
    }
    EXPECT_EQ(scene.picker.closeItem->tag(), 999);
}

TEST_F(PickerTest, ClosingWithoutAChoiceLeavesTheScarAndTheBandaidUsable) {
    Playarea2& scene = enter();
    layOnScar();
    game.touchUp(spot::kScar);
    game.advanceSeconds(0.5);
    game.tapNode(*scene.picker.closeItem);
    // Closing frees the scene and the buttons at once, while the card still needs time to shrink.
    EXPECT_EQ(scene.sceneLocked, 0);
    EXPECT_TRUE(buttonsEnabled());
    game.advanceSeconds(0.5);
    EXPECT_FLOAT_EQ(scene.picker.layer->scale(), 0);
    // Without a choice nothing is saved and the scar keeps its place, which is what lets the
    // band-aid be laid down a second time.
    EXPECT_FALSE(key(8));
    EXPECT_TRUE(scene.bandaidScar->isVisible());
    EXPECT_TRUE(near(scene.bandaidScar->position(), units(431, 434)));

    layOnScar();
    EXPECT_EQ(scene.sceneLocked, 1);
    EXPECT_EQ(timesPlayed("Choose a cool band-aid.mp3"), 2) << ::testing::PrintToString(linesSaid());
}

TEST_F(PickerTest, Design12FliesOntoTheScarFromTheThirdRowSecondColumn) {
    Playarea2& scene = enter();
    layOnScar();
    game.touchUp(spot::kScar);
    game.advanceSeconds(0.5);
    // This position is in the card's own coordinates, while the applied band-aid is placed in the
    // scene's, so the check below converts it through the scaled layer. That check comes before
    // any further advance, while the flight is at its start.
    const Point from = scene.picker.design(12)->position();
    EXPECT_TRUE(near(from, {layout::playarea2::kPickerFirstColumnX * 320.0f / 768 + std::floor(120 * 320.0f / 768), 246 * 480.0f / 1024}));
    game.tap(designAt(12));
    EXPECT_EQ(scene.appliedBandaid->textureName(), "Bandaid_Used_12.png");
    EXPECT_EQ(scene.appliedBandaid->opacity(), 255);
    EXPECT_TRUE(key(8));
    EXPECT_TRUE(scene.bandaidChosen);
    EXPECT_TRUE(near(scene.appliedBandaid->position(), scene.picker.layer->convertToWorldSpace(from)))
        << "it leaves from the thumbnail, where the card shows it";
    game.advanceSeconds(0.3);
    EXPECT_TRUE(near(scene.appliedBandaid->position(), units(437, 433)));
}

TEST_F(PickerTest, AChoiceHoldsTheButtonsThroughTheSecondBeforeTheClockAndTheClockItself) {
    Playarea2& scene = enter();
    layOnScar();
    game.touchUp(spot::kScar);
    game.advanceSeconds(0.5);
    game.tap(designAt(3));
    // The start of the one-second wait, kept so that the frames left can be worked out after the
    // taps and moves in between.
    const double chosen = game.time();

    // The second between: not locked, yet nothing on the shelf or the forward button answers.
    game.advanceSeconds(0.5);
    // The lock is already open here, so the disabled buttons alone have to stop the taps that
    // follow.
    EXPECT_EQ(scene.sceneLocked, 0);
    EXPECT_TRUE(buttonsDisabled());
    game.tapNode(*scene.forwardButton);
    pick(Playarea2::kIceTag);
    EXPECT_FALSE(scene.toolActive(Playarea2::kIceTag));
    game.touchUp(spot::kClear);

    // The clock at 1.0 s, with its line, for five seconds.
    game.advanceFrames(static_cast<int>((1.0 - (game.time() - chosen)) / harness::Harness::kFrame) - 1);
    // The advance above stops at least one frame short of the 1.0 s mark, so the line must not be
    // heard yet. Three more frames carry the time past it.
    EXPECT_EQ(timesPlayed("it'll take time to heal.mp3"), 0);
    game.advanceFrames(3);
    EXPECT_EQ(linesSaid().back(), "it'll take time to heal.mp3");
    EXPECT_EQ(scene.sceneLocked, 1);
    game.advanceSeconds(0.5);
    EXPECT_FLOAT_EQ(scene.clock.layer->scale(), 1);
    game.tapNode(*scene.forwardButton);
    EXPECT_TRUE(buttonsDisabled());
    // About 4.5 s into the clock the scene is still locked; the 0.6 s further down goes past the
    // fifth second and frees it.
    game.advanceSeconds(4.0);
    EXPECT_EQ(scene.sceneLocked, 1);
    EXPECT_EQ(game.screenName(), "Playarea2") << "the forward button did nothing";

    game.advanceSeconds(0.6);
    EXPECT_EQ(scene.sceneLocked, 0);
    EXPECT_TRUE(buttonsEnabled());
    EXPECT_EQ(timesPlayed("SoundParticle.m4a"), 1);
}

// The close item can no longer be caught while the picker shrinks after a choice: the buttons
// stay held, and the forward button does nothing while the clock holds the scene.
TEST_F(PickerTest, TheForwardButtonIsIgnoredWhileTheClockHoldsTheScene) {
    Playarea2& scene = enter();
    layOnScar();
    game.touchUp(spot::kScar);
    game.advanceSeconds(0.5);
    game.tap(designAt(5));
    // Three frames after the choice the card is still shrinking, so the close item is tapped while
    // it is on its way out.
    game.advanceFrames(3);
    game.tapNode(*scene.picker.closeItem);
    EXPECT_TRUE(buttonsDisabled());
    game.advanceSeconds(1.0);
    ASSERT_EQ(scene.sceneLocked, 1);
    game.tapNode(*scene.forwardButton);
    game.advanceSeconds(0.5);
    EXPECT_EQ(game.screenName(), "Playarea2");
    // The tap must not be remembered either: a target of 0 shows that no change of screen is
    // waiting for the clock to end.
    EXPECT_EQ(scene.nextTarget, 0);
    game.advanceSeconds(5);
    EXPECT_EQ(scene.sceneLocked, 0);
    EXPECT_TRUE(buttonsEnabled());
    game.tapNode(*scene.forwardButton);
    game.advanceSeconds(0.4);
    EXPECT_EQ(game.screenName(), "PlayArea3") << "leaving does not wait for the other troubles";
}

TEST_F(PickerTest, TheClockHandTurnsOnceInFiveSeconds) {
    Playarea2& scene = enter();
    layOnScar();
    game.touchUp(spot::kScar);
    game.advanceSeconds(0.5);
    game.tap(designAt(1));
    // One second before the clock starts and half of its five. The hand turns 72 degrees a second,
    // so a tolerance of 3 degrees allows about 0.04 s.
    game.advanceSeconds(1.0 + 2.5);
    EXPECT_NEAR(scene.clock.clockHand->rotation(), 180, 3);
    game.advanceSeconds(2.5);
    EXPECT_FLOAT_EQ(scene.clock.clockHand->rotation(), 360);
    // Another five seconds show that the hand stops after one turn and the clock stays closed.
    game.advanceSeconds(5);
    EXPECT_FLOAT_EQ(scene.clock.clockHand->rotation(), 360);
    EXPECT_FLOAT_EQ(scene.clock.layer->scale(), 0);
}

TEST_F(PickerTest, AfterTheClockTheScarIsGoneAndTheBandaidLeavesOnThePlate) {
    Playarea2& scene = enter();
    layOnScar();
    game.touchUp(spot::kScar);
    game.advanceSeconds(0.5);
    game.tap(designAt(7));
    // One second of waiting plus five of the clock. The scar is removed when the clock ends,
    // before the plate has arrived.
    game.advanceSeconds(6.0);
    EXPECT_FALSE(scene.bandaidScar->isVisible());
    EXPECT_EQ(scene.bandaidScar->position(), OUTXY);
    game.advanceSeconds(0.3);
    EXPECT_TRUE(near(scene.handPlate->position(), units(183, 363), 0.5f));
    // The plate arrives first and the band-aid comes down to it; then both leave to the left, well
    // outside the window.
    game.advanceSeconds(0.2);
    EXPECT_TRUE(near(scene.appliedBandaid->position(), units(281, 374), 0.5f));
    game.advanceSeconds(1.0);
    EXPECT_LT(scene.handPlate->position().x, -500);
    EXPECT_LT(scene.appliedBandaid->position().x, -500);

    // A second drop is impossible in this visit and the next.
    layOnScar();
    // With the scar gone the same drag finds nothing to land on, so no picker opens and the scene
    // is not locked.
    EXPECT_EQ(scene.sceneLocked, 0);
    game.touchUp(spot::kScar);
    // Enters again with key 8 as the sole injury flag set, so the saved choice alone must keep the
    // scar away.
    Playarea2& again = enter({8});
    EXPECT_EQ(again.bandaidScar->position(), OUTXY);
}

} // namespace
