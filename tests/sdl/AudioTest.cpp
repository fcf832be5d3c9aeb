#include "SdlEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using State = engine::sdl::SdlAudio::EffectState;

struct AudioTest : ::testing::Test {
    sdltest::Folder assets;
    std::optional<sdltest::SdlEngine> sdl;

    AudioTest() {
        // Named as the game names them; the files are what the asset build would write.
        assets.wav("Tick.mp3", 0.05);
        assets.wav("Hum.mp3", 2);
        sdl.emplace(assets);
    }
    engine::sdl::SdlAudio& audio() { return sdl->audio(); }
    // Waits, in real time (the device plays in real time), for the effect to reach `state`.
    bool reaches(unsigned id, State state) {
        for (int waited = 0; waited < 3000; waited += 10) {
            if (audio().effectState(id) == state) return true;
            SDL_Delay(10);
        }
        return false;
    }
};

TEST_F(AudioTest, AnEffectPlaysPausesResumesAndStopsByItsId) {
    ASSERT_TRUE(audio().isOpen());
    const unsigned hum = audio().playEffect("Hum.mp3", true);
    const unsigned tick = audio().playEffect("Tick.mp3", true);
    EXPECT_NE(hum, tick);
    EXPECT_EQ(audio().effectState(hum), State::Playing);
    audio().pauseEffect(hum);
    EXPECT_EQ(audio().effectState(hum), State::Paused);
    EXPECT_EQ(audio().effectState(tick), State::Playing);
    audio().resumeEffect(hum);
    EXPECT_EQ(audio().effectState(hum), State::Playing);
    audio().stopEffect(hum);
    EXPECT_EQ(audio().effectState(hum), State::Stopped);
    EXPECT_EQ(audio().effectState(tick), State::Playing);
    // A stopped id stays stopped, even once its channel carries another effect.
    const unsigned next = audio().playEffect("Hum.mp3", false);
    audio().resumeEffect(hum);
    EXPECT_EQ(audio().effectState(hum), State::Stopped);
    EXPECT_EQ(audio().effectState(next), State::Playing);
    EXPECT_GT(next, tick);
}

TEST_F(AudioTest, AnEffectPlayedOnceEndsAndALoopingOneGoesOn) {
    const unsigned once = audio().playEffect("Tick.mp3", false);
    const unsigned looping = audio().playEffect("Tick.mp3", true);
    EXPECT_TRUE(reaches(once, State::Stopped));
    EXPECT_EQ(audio().effectState(looping), State::Playing);
    EXPECT_EQ(audio().decodedEffects(), 1u);
}

TEST_F(AudioTest, AllEffectsPauseResumeAndStopTogether) {
    const unsigned a = audio().playEffect("Hum.mp3", true);
    const unsigned b = audio().playEffect("Tick.mp3", true);
    audio().pauseAllEffects();
    EXPECT_EQ(audio().effectState(a), State::Paused);
    EXPECT_EQ(audio().effectState(b), State::Paused);
    audio().resumeAllEffects();
    EXPECT_EQ(audio().effectState(a), State::Playing);
    EXPECT_EQ(audio().effectState(b), State::Playing);
    audio().stopAllEffects();
    EXPECT_EQ(audio().effectState(a), State::Stopped);
    EXPECT_EQ(audio().effectState(b), State::Stopped);
}

TEST_F(AudioTest, MoreLoopsThanChannelsStillAllPlay) {
    std::vector<unsigned> ids;
    for (int i = 0; i < 40; ++i) ids.push_back(audio().playEffect("Hum.mp3", true));
    for (unsigned id : ids) EXPECT_EQ(audio().effectState(id), State::Playing) << id;
    audio().setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.5f);
}

TEST_F(AudioTest, AMissingSoundLogsOnceAndPlaysNothing) {
    const unsigned first = audio().playEffect("Nothing.mp3", false);
    const unsigned second = audio().playEffect("Nothing.mp3", true);
    audio().pauseEffect(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(audio().effectState(first), State::Stopped);
    EXPECT_EQ(audio().effectState(second), State::Stopped);
    audio().playBackgroundMusic("Silence.mp3", true);
    audio().playBackgroundMusic("Silence.mp3", true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    ASSERT_EQ(sdl->log().lines().size(), 2u);
    EXPECT_NE(sdl->log().lines()[0].find("\"Nothing.mp3\": missing"), std::string::npos);
    EXPECT_NE(sdl->log().lines()[1].find("\"Silence.mp3\": missing"), std::string::npos);
}

TEST_F(AudioTest, MusicLoopsPausesResumesAndKeepsItsVolume) {
    audio().setBackgroundMusicVolume(0.25f);
    audio().playBackgroundMusic("Hum.mp3", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio().backgroundMusicVolume(), 0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    audio().stopBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST(AudioFallbackTest, AMachineWithoutItsSoundDeviceFallsBackToTheDummyDriver) {
    sdltest::Folder assets;
    assets.wav("Tick.mp3", 0.05);
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    {
        sdltest::SdlEngine sdl(assets);
        EXPECT_TRUE(sdl.audio().isOpen());
        EXPECT_EQ(sdl.audio().driverName(), "dummy");
        EXPECT_EQ(sdl.audio().effectState(sdl.audio().playEffect("Tick.mp3", true)), State::Playing);
    }
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

} // namespace
