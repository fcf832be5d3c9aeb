/*
 * Takes the home screen from launch through its title, play button, settings panel and share
 * button. Each test opens it with openHome(), then taps nodes and steps time, reading the result
 * from the screen's own members, the audio, the log and the host's calls. Language and sound
 * settings live in globals outside the screen, so some tests open a second home screen to see what
 * carries over. Tap positions are in canvas units of 768 x 1024, node positions in design points
 * of 320 x 480.
 */
#include "GameHarness.h"
#include "RealPixels.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "front/HelloWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using harness::GameHarness;
using engine::headless::MemoryUserDefaults;

struct HelloWorldTest : ::testing::Test {
    // Held by pointer so that a test can replace the whole game with one that has its own store or
    // renderer.
    std::unique_ptr<GameHarness> game = std::make_unique<GameHarness>();
    // Launch on a device language and go from the splash to the home screen.
    HelloWorld& openHome(const std::string& language = "en", std::unique_ptr<MemoryUserDefaults> store = nullptr) {
        // The old game must go first: assignment alone would build the new one while the old one
        // still existed.
        if (store) game.reset();
        if (store) game = std::make_unique<GameHarness>(engine::Size{640, 960}, std::move(store));
        // Set before the launch, so the device language is already there when the game starts up.
        game->setLanguage(language);
        game->launch();
        game->director().replaceScene(HelloWorld::scene());
        game->advanceFrames(1);
        return *game->screen<HelloWorld>();
    }
};

TEST_F(HelloWorldTest, TheTitleFollowsTheDeviceLanguageAndOnlyEnglishGetsTheExtraDecorations) {
    HelloWorld& french = openHome("fr");
    EXPECT_EQ(LanguageID, 1);
    EXPECT_EQ(dynamic_cast<engine::MenuItemImage*>(french.titleButton)->normalImage()->textureName(), "tital_French.png");
    EXPECT_EQ(french.titleTo, nullptr);
    EXPECT_EQ(game->findByTexture("Home_pellwick_To.png"), nullptr);
    EXPECT_TRUE(game->log().contains("LanguageID IsLocalAppLanguage false 1"));

    game->director().replaceScene(HelloWorld::scene());
    game->advanceFrames(1);
    EXPECT_EQ(LanguageID, 1) << "every home screen reads the device anew, not the id it left";
    EXPECT_NE(game->findByTexture("tital_French.png"), nullptr);
}

TEST_F(HelloWorldTest, AStoredLanguageOutsideTheTableShowsTheEnglishTitle) {
    // Ids on both sides of the table's range. Each pass builds a new game on its own store, and
    // English shows although the device says zh.
    for (int stored : {10, 11, -3, 54}) {
        auto store = std::make_unique<MemoryUserDefaults>();
        store->setBool(keys::IsLocalAppLanguage, true);
        store->setInt(keys::MyMultiLanguageID, stored);
        HelloWorld& home = openHome("zh", std::move(store));
        EXPECT_NE(game->findByTexture("Home_pellwick_Title_English.png"), nullptr) << stored;
        ASSERT_NE(home.titleTo, nullptr) << stored;
        game->advanceSeconds(0.6);
        EXPECT_GT(home.titleTo->scaleX(), 0) << "the decorations grow in";
    }
}

TEST_F(HelloWorldTest, TheTitleEntersAndTheJinglePlaysAfterAFifthOfASecondAtMostOncePer12Seconds) {
    HelloWorld& home = openHome();
    // Recounts the whole list of played effects at each call, so the results are running totals.
    auto jingles = [&] {
        const auto played = game->audio().playedEffects();
        return std::count(played.begin(), played.end(), "pellwick.mp3");
    };
    EXPECT_EQ(jingles(), 0);
    game->advanceSeconds(0.2);
    EXPECT_EQ(jingles(), 1);
    game->advanceSeconds(0.8);
    EXPECT_NEAR(home.titleButton->position().x, -100 * 320.0f / 768, 1e-3);
    // About 0.8 s after the first jingle, which is too soon; the tap further down comes about 1.3
    // s after it and is let through.
    game->tapNode(*home.titleButton);
    EXPECT_EQ(jingles(), 1) << "too soon after the first";
    game->advanceSeconds(0.5);
    game->tapNode(*home.titleButton);
    EXPECT_EQ(jingles(), 2);
}

TEST_F(HelloWorldTest, ATitleTouchedDuringItsSlideInFinishesTheSlideAndPulses) {
    HelloWorld& home = openHome();
    // The slide starts with the jingle, so at this point the title is on its way but far from
    // home.
    game->advanceSeconds(0.2);
    const float homeX = -100 * 320.0f / 768;
    ASSERT_GT(home.titleButton->position().x, homeX + 50) << "still sliding in";
    // Where it already shows: its right part is still beyond the window's edge.
    const engine::Rect box = home.titleButton->worldBoundingBox();
    // Aims at the middle of the part that shows, with the right side cut off at the window's 320
    // points, then turns design points into canvas units.
    game->tap({(box.minX() + std::min(box.maxX(), 320.0f)) / 2 * 768 / 320, box.midY() * 1024 / 480});
    // The touch puts the title straight at its home instead of letting the slide run on.
    EXPECT_NEAR(home.titleButton->position().x, homeX, 1e-3);
    game->advanceSeconds(0.2);
    // The resting scale is 320 / 768, about 0.417, not 1, so pressed in means below that.
    EXPECT_LT(home.titleButton->scaleX(), 320.0f / 768) << "pressed in";
    game->advanceSeconds(1);
    EXPECT_NEAR(home.titleButton->position().x, homeX, 1e-3) << "stays home";
    EXPECT_NEAR(home.titleButton->position().y, 792.530151f * 480.0f / 1024, 1e-3);
    EXPECT_NEAR(home.titleButton->scaleX(), 320.0f / 768, 1e-4);
    EXPECT_NEAR(home.titleButton->scaleY(), 480.0f / 1024, 1e-4);
}

TEST_F(HelloWorldTest, PlayOpensTheChooserHalfASecondLater) {
    HelloWorld& home = openHome();
    game->advanceSeconds(1);
    game->tapNode(*home.playButton);
    EXPECT_TRUE(home.playPressed);
    // Together with the next step this brackets the delay: not yet at 0.45 s, done by 0.55 s.
    game->advanceSeconds(0.45);
    EXPECT_EQ(game->screenName(), "HelloWorld");
    game->advanceSeconds(0.1);
    EXPECT_EQ(game->screenName(), "CharacterSelection");
    EXPECT_TRUE(game->log().contains("Play"));
}

TEST_F(HelloWorldTest, TheGearTouchedTwiceQuicklyLeavesTheItemsDisabled) {
    HelloWorld& home = openHome();
    game->tapNode(*home.settingsGear);
    EXPECT_TRUE(home.panelOpen);
    EXPECT_FALSE(home.settingsSound->isEnabled());
    // Still within the opening slide, which has the items enabled by 1.1 s in the next test.
    game->advanceSeconds(0.3);
    game->tapNode(*home.settingsGear);
    EXPECT_FALSE(home.panelOpen);
    // Long enough for an enabling left over from the first touch to arrive; it must not, as the
    // panel is closed.
    game->advanceSeconds(2);
    EXPECT_FALSE(home.settingsSound->isEnabled());
    EXPECT_FALSE(home.settingsShare->isEnabled());
    EXPECT_EQ(home.settingsSound->position(), home.settingsGear->position()) << "back under the gear";
}

TEST_F(HelloWorldTest, TheOpenPanelSlidesOutAndTheSoundSwitchMutesOnlyTheMusic) {
    HelloWorld& home = openHome();
    game->tapNode(*home.settingsGear);
    // The items take touches only after sliding out, so a tap on the sound switch has to wait for
    // this.
    game->advanceSeconds(1.1);
    ASSERT_TRUE(home.settingsSound->isEnabled());
    EXPECT_GT(home.settingsSound->position().x, home.settingsGear->position().x);
    EXPECT_GT(home.settingsShare->position().x, home.settingsSound->position().x);

    game->tapNode(*home.settingsSound);
    EXPECT_EQ(isPlaySound, 0);
    EXPECT_FLOAT_EQ(game->audio().backgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(game->audio().effectsVolume(), 1.0f) << "the clicks stay";
    EXPECT_EQ(home.settingsSound->normalImage()->textureName(), "Setting_sound-off.png");

    // A new screen has to draw its switch from the global setting, as the old screen's nodes are
    // gone.
    game->director().replaceScene(HelloWorld::scene());
    game->advanceFrames(1);
    EXPECT_FLOAT_EQ(game->audio().backgroundMusicVolume(), 0.0f) << "the next home screen leaves the volumes alone";
    EXPECT_EQ(game->screen<HelloWorld>()->settingsSound->normalImage()->textureName(), "Setting_sound-off.png");
}

TEST_F(HelloWorldTest, ShareCapturesWithoutTheControlsAndHandsTheNameToTheHost) {
    // A picture is saved only where something draws one.
    game.reset();
    game = std::make_unique<GameHarness>(engine::Size{640, 960}, nullptr, harness::realPixels());
    HelloWorld& home = openHome();
    game->tapNode(*home.settingsGear);
    game->advanceSeconds(1.1);
    const engine::Point playAt = home.playButton->position();
    // Drops the calls made since the launch, so the list below holds only what sharing caused.
    game->host().clear();
    game->tapNode(*home.settingsShare);
    // The order counts: hideMore has to reach the host before the picture is handed over.
    EXPECT_EQ(game->host().methods(), (std::vector<std::string>{"hideMore", "SaveImageAndroidJNI"}));
    EXPECT_EQ(home.playButton->position(), playAt) << "put back after the capture";
    EXPECT_TRUE(home.settingsGear->isVisible());
    // Touches and the menu stay off after the capture and are back within two seconds, while
    // showMore already comes in the first half second.
    EXPECT_FALSE(home.isTouchEnabled());
    EXPECT_FALSE(home.homeMenu->isEnabled());
    game->advanceSeconds(0.5);
    EXPECT_EQ(game->host().count("showMore"), 1);
    game->advanceSeconds(1.5);
    EXPECT_TRUE(home.isTouchEnabled());
    EXPECT_TRUE(home.homeMenu->isEnabled());
}

} // namespace
