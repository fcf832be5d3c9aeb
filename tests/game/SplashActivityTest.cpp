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
    SplashActivity& splash() { return *game.screen<SplashActivity>(); }
    // The play image's centre on the design canvas.
    engine::Point playImageOnCanvas() {
        const engine::Point p = splash().playImage->position();
        return {p.x * 768 / 320, p.y * 1024 / 480};
    }
};

TEST_F(SplashActivityTest, BuildsTheLogoAndPlayImageScaledToTheWindow) {
    EXPECT_EQ(game.host().methods(), (std::vector<std::string>{"call_multilang", "hideMore"}));
    EXPECT_EQ(splash().logo->textureName(), "splash_brindle_portarit.png");
    EXPECT_FLOAT_EQ(splash().logo->scaleX(), 0.9f * 320 / 768);
    EXPECT_FLOAT_EQ(splash().logo->scaleY(), 480.0f / 1024);
    EXPECT_EQ(splash().logo->position(), (engine::Point{160, 240}));
    // Both coordinates by the window width.
    EXPECT_FLOAT_EQ(splash().playImage->position().x, 398 * 320.0f / 768);
    EXPECT_FLOAT_EQ(splash().playImage->position().y, 236 * 320.0f / 1024);
}

TEST_F(SplashActivityTest, TouchOutsideThePlayImageOnlyLogs) {
    game.tap({100, 900});
    EXPECT_EQ(game.screenName(), "SplashActivity");
    EXPECT_EQ(game.audio().musicState(), RecordingAudio::State::Stopped);
    EXPECT_TRUE(game.log().contains("41.666"));
}

TEST_F(SplashActivityTest, OnlyTheEndPointCountsAndOpensTheHomeScreenWithQuietMusic) {
    game.touchDown({100, 900});
    game.touchMove(playImageOnCanvas());
    game.touchUp(playImageOnCanvas());
    EXPECT_EQ(game.screenName(), "HelloWorld");
    EXPECT_EQ(game.audio().musicName(), "BGM.mp3");
    const auto& calls = game.audio().calls();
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
    game.touchUp({700, 1000});
    EXPECT_EQ(game.screenName(), "SplashActivity");
}

TEST_F(SplashActivityTest, BackAsksTheHost) {
    game.pressBack();
    EXPECT_EQ(game.host().count("getInstance"), 1);
    EXPECT_EQ(game.screenName(), "SplashActivity");
}

} // namespace
