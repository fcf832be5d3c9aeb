/*
 * Drives the language overlay through taps and then checks the screen, the stored choice, the
 * globals and the calls made to the host. Each test builds its own game, launches it and opens the
 * overlay from a screen's language button, so the starting screen is what varies: home, chooser or
 * close-up. A tap on the overlay then closes it or picks a language, and the checks follow. The
 * overlay is found again in the running scene each time, so a null result is how a test knows it
 * has gone.
 */
#include "GameHarness.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "closeups/OpenJoyStickView.h"
#include "front/HelloWorld.h"
#include "front/LanguageSelection.h"
#include "patient/CharacterSelection.h"

#include <gtest/gtest.h>

namespace {

using harness::GameHarness;

// Looks only at the direct children of the running scene and returns null when none of them is the
// overlay.
LanguageSelection* overlay(GameHarness& game) {
    for (const auto& child : game.runningScene()->children())
        if (auto* found = dynamic_cast<LanguageSelection*>(child.get())) return found;
    return nullptr;
}

// Works for any screen with a static scene() and a languageButton. The tap has to open the
// overlay, because the result is dereferenced at once; use the reference only until a tap closes
// the overlay or changes the scene.
template <class Screen>
LanguageSelection& openOverlay(GameHarness& game) {
    game.director().replaceScene(Screen::scene());
    game.advanceFrames(2);
    game.tapNode(*game.screen<Screen>()->languageButton);
    return *overlay(game);
}

TEST(LanguageSelectionTest, ElevenButtonsInTheirGridOverADimmedBackdrop) {
    GameHarness game;
    game.launch();
    LanguageSelection& languages = openOverlay<HelloWorld>(game);
    EXPECT_EQ(languages.backdropButton->opacity(), 150);
    EXPECT_EQ(game.analytics().screens().back(), "Pellwick_LanguageSelection");
    for (int i = 0; i < 11; ++i) {
        engine::MenuItem* button = languages.languageButtons[static_cast<std::size_t>(i)];
        EXPECT_EQ(button->tag(), i);
        // Rows of three from the top, left to right.
        const engine::Point at = game.canvasCentreOf(*button);
        // Rows are measured from button 0 and columns from the button to the left. Button 10 is in
        // row 10 / 3 = 3 and column 10 % 3 = 1, so it belongs 450 below button 0 and 189 right of
        // button 9.
        const engine::Point first = game.canvasCentreOf(*languages.languageButtons[0]);
        EXPECT_NEAR(at.x, i % 3 == 0 ? first.x : game.canvasCentreOf(*languages.languageButtons[static_cast<std::size_t>(i - 1)]).x + 189, 0.5) << i;
        EXPECT_NEAR(at.y, first.y - 150 * static_cast<float>(i / 3), 0.5) << i;
    }
}

// The dimmed backdrop covers the whole window, yet leaves each button its touch area: on a
// phone turned sideways, where a button is drawn about 23 pixels tall, a tap 20 points above
// English's centre picks English, and one 20 points right of the close button's closes.
TEST(LanguageSelectionTest, OnAPhoneTurnedSidewaysATap20PointsOffAButtonsCentreTakesIt) {
    // The tap ends the overlay, so each case needs a fresh game.
    for (const bool close : {false, true}) {
        GameHarness game;
        game.launch();
        LanguageSelection& languages = openOverlay<HelloWorld>(game);
        // The window changes shape while the overlay is already open, so the touch areas must
        // follow the new size.
        game.director().setFrameSize({2532, 1170}, 3);
        const engine::Node& button = close ? *languages.closeButton : *languages.languageButtons[10];
        // Turns 20 window points into world points, the unit of the bounding box below.
        const float off = 20 * game.director().pointsPerWindowPoint();
        const engine::Rect box = button.worldBoundingBox();
        const engine::Point at{box.midX() + (close ? off : 0), box.midY() + (close ? 0 : off)};
        // Scales world points (320 by 480) to canvas units (768 by 1024): world 160, 240 becomes
        // canvas 384, 512.
        game.tap({at.x * 768 / 320, at.y * 1024 / 480});
        EXPECT_EQ(overlay(game), nullptr) << (close ? "closed" : "picked");
        EXPECT_EQ(game.userDefaults().getInt(keys::MyMultiLanguageID), close ? 0 : 10);
    }
}

TEST(LanguageSelectionTest, EnglishPickedOnAChineseDeviceIsStoredAndSentAtTheNextLaunch) {
    auto store = std::make_unique<engine::headless::MemoryUserDefaults>();
    // Taken before the store is moved into the game, and read only inside the block where that
    // game lives.
    auto* kept = store.get();
    {
        GameHarness game({640, 960}, std::move(store));
        game.setLanguage("zh");
        game.launch();
        LanguageSelection& languages = openOverlay<HelloWorld>(game);
        // Seeing the Chinese title first shows that the English one below comes from the pick.
        ASSERT_NE(game.findByTexture("tital_Chinese.png"), nullptr);
        game.tapNode(*languages.languageButtons[10]);
        EXPECT_EQ(game.screenName(), "HelloWorld");
        EXPECT_NE(game.findByTexture("Home_pellwick_Title_English.png"), nullptr);
        EXPECT_EQ(isOpenMore, 0);
        EXPECT_TRUE(kept->getBool(keys::IsLocalAppLanguage));
        EXPECT_EQ(kept->getInt(keys::MyMultiLanguageID), 10);
        EXPECT_GE(kept->flushCount(), 2);
    }
    // The first store went to the first game, so the second launch gets a new one holding the same
    // two values.
    auto next = std::make_unique<engine::headless::MemoryUserDefaults>();
    next->setBool(keys::IsLocalAppLanguage, true);
    next->setInt(keys::MyMultiLanguageID, 10);
    GameHarness relaunch({640, 960}, std::move(next));
    relaunch.setLanguage("zh");
    relaunch.launch();
    // The stored id must go out as text in the very first host call, even though the device
    // language is zh.
    ASSERT_EQ(relaunch.host().calls().front().method, "call_multilang");
    EXPECT_EQ(relaunch.host().calls().front().arguments, std::vector<std::string>{"10"});
}

TEST(LanguageSelectionTest, ClosingOnTheChooserLeavesTheHomePopupOff) {
    GameHarness game;
    game.launch();
    LanguageSelection& languages = openOverlay<CharacterSelection>(game);
    // Drops the calls made by launching and opening, so the zero counts below speak of the closing
    // tap alone.
    game.host().clear();
    game.tapNode(*languages.closeButton);
    EXPECT_EQ(overlay(game), nullptr);
    EXPECT_EQ(isOpenMore, 0);
    EXPECT_EQ(game.host().count("mainScreenTrue"), 0);
    EXPECT_EQ(game.host().count("showMore"), 0);
}

TEST(LanguageSelectionTest, ClosingOnTheHomeScreenBringsBackThePopupAndTheMoreGamesButton) {
    GameHarness game;
    game.launch();
    LanguageSelection& languages = openOverlay<HelloWorld>(game);
    game.advanceSeconds(1);
    game.host().clear();
    game.tapNode(*languages.closeButton);
    // Compares the whole list, so an extra call or a swapped order fails too.
    EXPECT_EQ(game.host().methods(), (std::vector<std::string>{"showMore", "mainScreenTrue"}));
}

TEST(LanguageSelectionTest, PickingALanguageInTheCloseUpLeavesTheTreatmentForTheHomeScreen) {
    GameHarness game;
    game.launch();
    LanguageSelection& languages = openOverlay<OpenJoyStickView>(game);
    game.tapNode(*languages.languageButtons[2]);
    EXPECT_EQ(game.screenName(), "HelloWorld");
    EXPECT_EQ(LanguageID, 2);
    EXPECT_TRUE(isMainScreen);
    EXPECT_NE(game.findByTexture("tital_German.png"), nullptr);
}

TEST(LanguageSelectionTest, TheBackdropKeepsTouchesFromTheSceneBelow) {
    GameHarness game;
    game.launch();
    openOverlay<HelloWorld>(game);
    auto* home = game.screen<HelloWorld>();
    // A copy, so a touch reaching the home screen would make the two points differ.
    const engine::Point before = home->lastTouch;
    game.tap({700, 60}); // clear of every button of the overlay
    EXPECT_EQ(home->lastTouch, before) << "the home screen never saw the touch";
    // A tap on the backdrop must not close the overlay either.
    EXPECT_NE(overlay(game), nullptr);
}

} // namespace
