/*
 * Drives the character chooser through taps and drags and checks what it leaves in the stored
 * progress, in the global selection and on the screen. A test opens the chooser first, which runs
 * one frame, and adds another frame where it needs thumbnails or the patient to respond. Delayed
 * screen changes are checked from both sides: still the old screen shortly before, the new one
 * shortly after.
 */
#include "GameHarness.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "patient/CharacterSelection.h"

#include <gtest/gtest.h>

namespace {

using harness::GameHarness;

struct CharacterSelectionTest : ::testing::Test {
    GameHarness game;
    // Null until open() has run, and of use only while the chooser is the running screen.
    CharacterSelection* chooser = nullptr;
    // The chooser as the home screen's play button opens it: built in one frame, shown from
    // the next.
    void open() {
        game.director().replaceScene(CharacterSelection::scene());
        game.advanceFrames(1);
        chooser = game.screen<CharacterSelection>();
    }
    // Finds by picture, because tags do not follow the patients' numbers. The cast is unchecked,
    // so the thumbnails must all be image items.
    engine::MenuItem* thumbnailShowing(const std::string& image) {
        for (engine::MenuItem* thumbnail : chooser->thumbnails)
            if (static_cast<engine::MenuItemImage*>(thumbnail)->normalImage()->textureName() == image) return thumbnail;
        return nullptr;
    }
};

TEST_F(CharacterSelectionTest, EnteringClearsTheWholeTreatment) {
    auto& store = game.userDefaults();
    // Twelve injuries in each of four key families, all set, so that a single key left behind
    // fails the test.
    for (int i = 0; i <= 11; ++i) {
        store.setBool(keys::playArea1Injury(i), true);
        store.setBool(keys::playArea2Injury(i), true);
        store.setBool(keys::joystickInjuryCleared(i), true);
        store.setBool(keys::injuryCleared(i), true);
    }
    store.setBool(keys::IsDoneBrush, true);
    store.setBool(keys::IsGermDone, true);
    store.setInt(keys::Emoji, 7);
    open();
    // A key may be gone or may hold false or zero; both count as cleared. The visit compares
    // whichever type is stored with 0.
    for (const auto& [key, value] : store.values())
        EXPECT_FALSE(std::visit([](auto v) { return v != 0; }, value)) << key;
    EXPECT_EQ(SelectedCharacter, 1);
    EXPECT_FALSE(isMainScreen);
    EXPECT_EQ(game.host().count("showInterstitialAd"), 1);
}

TEST_F(CharacterSelectionTest, ThumbnailsPickTheirPatientWhateverTheirTag) {
    open();
    game.advanceFrames(1);
    struct Case {
        const char* image;
        int tag;
        int patient;
    };
    // The pictures of patients 3 and 4 carry each other's tags, so a pick that went by the tag
    // would fail on these two.
    for (const Case& c : {Case{"CharacterSelection_Char4.png", 3, 4}, Case{"CharacterSelection_Char3.png", 4, 3},
                          Case{"CharacterSelection_Char2.png", 2, 2}, Case{"CharacterSelection_Char1.png", 1, 1}}) {
        engine::MenuItem* thumbnail = thumbnailShowing(c.image);
        ASSERT_NE(thumbnail, nullptr) << c.image;
        EXPECT_EQ(thumbnail->tag(), c.tag);
        game.tapNode(*thumbnail);
        EXPECT_EQ(SelectedCharacter, c.patient) << c.image;
        EXPECT_TRUE(game.log().contains("Character " + std::to_string(c.patient) + " Selected"));
        EXPECT_TRUE(chooser->pickSparkle->isActive());
    }
}

TEST_F(CharacterSelectionTest, ThumbnailsIgnoreTheFirstFrame) {
    open();
    // There is no second frame after open(), so the tap is dropped and the selection stays at 1,
    // as entering set it.
    game.tapNode(*thumbnailShowing("CharacterSelection_Char2.png"));
    EXPECT_EQ(SelectedCharacter, 1);
}

TEST_F(CharacterSelectionTest, ATapOnThePatientStartsPhaseOneAndNothingElseCountsMeanwhile) {
    open();
    game.advanceFrames(1);
    game.tap({300, 600});
    EXPECT_TRUE(chooser->startSparkle->isActive());
    game.tapNode(*thumbnailShowing("CharacterSelection_Char2.png"));
    EXPECT_EQ(SelectedCharacter, 1) << "touches are off once the treatment starts";
    // The change comes about half a second after the tap, so 0.4 s is still short of it.
    game.advanceSeconds(0.4);
    EXPECT_EQ(game.screenName(), "CharacterSelection");
    game.advanceSeconds(0.1);
    EXPECT_EQ(game.screenName(), "Playarea1");
}

TEST_F(CharacterSelectionTest, ASwipeOverThePatientDoesNotStartTheTreatment) {
    open();
    game.advanceFrames(1);
    game.drag({200, 500}, {330, 500}, 5); // 130 canvas units is about 54 points
    // Longer than the delay of a real start, so one set off by mistake would show.
    game.advanceSeconds(1);
    EXPECT_EQ(game.screenName(), "CharacterSelection");
    game.tap({50, 950}); // off the patient
    game.advanceSeconds(1);
    EXPECT_EQ(game.screenName(), "CharacterSelection");
}

TEST_F(CharacterSelectionTest, TheBackButtonReturnsHomeAfterItsPulse) {
    open();
    // Unlike the thumbnails, this button already answers in the first frame.
    game.tapNode(*chooser->chooserBackButton);
    game.advanceSeconds(0.25);
    EXPECT_EQ(game.screenName(), "CharacterSelection");
    game.advanceSeconds(0.1);
    EXPECT_EQ(game.screenName(), "HelloWorld");
}

} // namespace
