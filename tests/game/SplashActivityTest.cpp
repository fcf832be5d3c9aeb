/*
 * Drives the splash screen by touch and by the back key, and reads the outcome from the screen's
 * name and from the recorded host, audio and log entries. The fixture launches a new game for each
 * test, so the tests begin on the splash with only the launch's own calls recorded. The touch
 * tests differ in where the finger starts and ends, which shows that the release point decides.
 */
#include "GameHarness.h"

#include "front/SplashActivity.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using harness::GameHarness;
using engine::headless::RecordingAudio;

struct SplashActivityTest : ::testing::Test {
    GameHarness game;
    SplashActivityTest() { game.launch(); }
    // Looks the screen up on each call and dereferences it, so it may be used only while the
    // splash is still the running screen.
    SplashActivity& splash() { return *game.screen<SplashActivity>(); }
    engine::Point playImageOnCanvas() { return game.canvasCentreOf(*splash().playImage); }
};

TEST_F(SplashActivityTest, ShowsTheLogoOverTheWindowAndThePlayImageInItsLowerHalf) {
    // The whole list is compared, so an extra host call during launch or a changed order fails
    // too.
    EXPECT_EQ(game.host().methods(), (std::vector<std::string>{"call_multilang", "hideMore"}));
    EXPECT_EQ(splash().logo->textureName(), "splash_brindle_portarit.png");
    const engine::Rect window({0, 0}, game.director().winSize());
    const engine::Rect logo = splash().logo->worldBoundingBox();
    EXPECT_FLOAT_EQ(logo.midX(), window.midX());
    EXPECT_FLOAT_EQ(logo.midY(), window.midY());
    EXPECT_GT(logo.size.height, 0.9f * window.size.height);
    const engine::Rect play = splash().playImage->worldBoundingBox();
    // Both rectangles are upright, so two opposite corners inside the window put the whole image
    // inside it.
    EXPECT_TRUE(window.containsPoint(play.origin) && window.containsPoint({play.maxX(), play.maxY()}));
    EXPECT_LT(play.midY(), window.midY());
}

TEST_F(SplashActivityTest, TouchOutsideThePlayImageStartsNothing) {
    // High on the left, since y grows upwards, while the play image lies in the lower half.
    game.tap({100, 900});
    EXPECT_EQ(game.screenName(), "SplashActivity");
    EXPECT_EQ(game.audio().musicState(), RecordingAudio::State::Stopped);
}

TEST_F(SplashActivityTest, OnlyTheEndPointCountsAndOpensTheHomeScreenWithQuietMusic) {
    game.touchDown({100, 900});
    game.touchMove(playImageOnCanvas());
    game.touchUp(playImageOnCanvas());
    EXPECT_EQ(game.screenName(), "HelloWorld");
    EXPECT_EQ(game.audio().musicName(), "BGM.mp3");
    const auto& calls = game.audio().calls();
    // The recorded calls are searched because the final state can't show the quiet start: by then
    // the volume is back at 1.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& c) {
        return c.operation == "playBackgroundMusic(loop)" && c.name == "BGM.mp3";
    }));
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& c) {
        return c.operation == "setBackgroundMusicVolume" && c.value == 0.2f;
    }));
    EXPECT_FLOAT_EQ(game.audio().backgroundMusicVolume(), 1.0f) << "the home screen turns it up while sound is on";
    EXPECT_TRUE(game.log().contains("method called"));
}

TEST_F(SplashActivityTest, TouchThatEndsOffThePlayImageStays) {
    game.touchDown(playImageOnCanvas());
    // The reverse of the test before: a press that begins on the image counts for nothing when it
    // is released elsewhere.
    game.touchUp({700, 1000});
    EXPECT_EQ(game.screenName(), "SplashActivity");
}

TEST_F(SplashActivityTest, BackAsksTheHost) {
    game.pressBack();
    EXPECT_EQ(game.host().count("getInstance"), 1);
    EXPECT_EQ(game.screenName(), "SplashActivity");
}

} // namespace
