/*
 * Holds three audio backends to one set of rules: SDL's mixer, the same mixer with decoding on two
 * worker threads, and the headless recorder. The typed tests run once per backend, each on a fresh
 * fixture that writes two sounds and then builds the backend over their folder. Tests of the SDL
 * backend alone follow, for what needs a running device, the mixer's own state or the workers. The
 * last test changes an environment variable of the whole process and puts it back.
 */
#include "SdlEngine.h"

#include "Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using engine::EffectState;

// The two audio backends, each over a folder holding the sounds as the asset build writes them.
struct SdlBackend {
    sdltest::SdlEngine sdl;
    explicit SdlBackend(const sdltest::Folder& assets) : sdl(assets) {}
    // The backends share no base class: the typed tests compile against audio() and logLines(), so
    // each backend needs both under these names.
    engine::sdl::SdlAudio& audio() { return sdl.audio(); }
    const std::vector<std::string>& logLines() { return sdl.log().lines(); }
};

// Effects got ready ahead decode on other threads, as in the windowed program.
struct SdlAheadBackend {
    sdltest::SdlEngine sdl;
    // Only the third argument differs from SdlBackend, so a contract test that fails here alone
    // points at the waiting for a worker.
    explicit SdlAheadBackend(const sdltest::Folder& assets)
        : sdl(assets, {}, std::make_shared<engine::sdl::DecodeWorkers>(2)) {}
    engine::sdl::SdlAudio& audio() { return sdl.audio(); }
    const std::vector<std::string>& logLines() { return sdl.log().lines(); }
};

// Runs the contract on the headless harness, with no SDL engine. It gets the folder too, since the
// tests expect a missing file to be logged here as well.
struct RecordingBackend {
    harness::Harness headless;
    explicit RecordingBackend(const sdltest::Folder& assets) : headless({640, 960}, assets.path()) {}
    engine::headless::RecordingAudio& audio() { return headless.audio(); }
    const std::vector<std::string>& logLines() { return headless.log().lines(); }
};

// What the game may rely on from either backend.
template <class Backend>
struct AudioContractTest : ::testing::Test {
    // Declared before the backend, so destroyed after it: the files outlive whatever plays them.
    sdltest::Folder assets;
    // Optional so that it can stay empty until the constructor has written the sounds.
    std::optional<Backend> backend;

    AudioContractTest() {
        // Named as the game names them.
        assets.wav("Tick.mp3", 0.05);
        // Tick is short enough to end within the wait of reaches(); Hum is much longer.
        assets.wav("Hum.mp3", 2);
        backend.emplace(assets);
    }
    auto& audio() { return backend->audio(); }
};

using Backends = ::testing::Types<SdlBackend, SdlAheadBackend, RecordingBackend>;
// GoogleTest puts these names in the test names in place of the type's index. Any type but the two
// SDL ones comes out as "Recording", so a further backend needs a branch of its own.
struct BackendNames {
    template <class Backend>
    static std::string GetName(int) {
        if (std::is_same_v<Backend, SdlBackend>) return "Sdl";
        return std::is_same_v<Backend, SdlAheadBackend> ? "SdlAhead" : "Recording";
    }
};
TYPED_TEST_SUITE(AudioContractTest, Backends, BackendNames);

TYPED_TEST(AudioContractTest, AnEffectPlaysPausesResumesAndStopsByItsId) {
    // `this->` is needed because the fixture is a dependent base class in a typed test.
    auto& audio = this->audio();
    const unsigned hum = audio.playEffect("Hum.mp3", true);
    // Looped although the sound is short: played once, it could end by itself before the checks
    // below that it still plays.
    const unsigned tick = audio.playEffect("Tick.mp3", true);
    EXPECT_NE(hum, tick);
    EXPECT_EQ(audio.effectState(hum), EffectState::Playing);
    audio.pauseEffect(hum);
    EXPECT_EQ(audio.effectState(hum), EffectState::Paused);
    EXPECT_EQ(audio.effectState(tick), EffectState::Playing);
    audio.resumeEffect(hum);
    EXPECT_EQ(audio.effectState(hum), EffectState::Playing);
    audio.stopEffect(hum);
    EXPECT_EQ(audio.effectState(hum), EffectState::Stopped);
    EXPECT_EQ(audio.effectState(tick), EffectState::Playing);
    // A stopped id stays stopped, even once its channel carries another effect.
    const unsigned next = audio.playEffect("Hum.mp3", false);
    audio.resumeEffect(hum);
    EXPECT_EQ(audio.effectState(hum), EffectState::Stopped);
    EXPECT_EQ(audio.effectState(next), EffectState::Playing);
    // Later plays get greater ids, so an old id cannot come to mean a newer play.
    EXPECT_GT(next, tick);
}

TYPED_TEST(AudioContractTest, AllEffectsPauseResumeAndStopTogether) {
    auto& audio = this->audio();
    const unsigned a = audio.playEffect("Hum.mp3", true);
    const unsigned b = audio.playEffect("Tick.mp3", true);
    audio.pauseAllEffects();
    EXPECT_EQ(audio.effectState(a), EffectState::Paused);
    EXPECT_EQ(audio.effectState(b), EffectState::Paused);
    audio.resumeAllEffects();
    EXPECT_EQ(audio.effectState(a), EffectState::Playing);
    EXPECT_EQ(audio.effectState(b), EffectState::Playing);
    audio.stopAllEffects();
    EXPECT_EQ(audio.effectState(a), EffectState::Stopped);
    EXPECT_EQ(audio.effectState(b), EffectState::Stopped);
}

TYPED_TEST(AudioContractTest, MoreLoopsThanChannelsStillAllPlay) {
    auto& audio = this->audio();
    std::vector<unsigned> ids;
    // Loops never end by themselves, so none of the 40 makes room for a later one.
    for (int i = 0; i < 40; ++i) ids.push_back(audio.playEffect("Hum.mp3", true));
    for (unsigned id : ids) EXPECT_EQ(audio.effectState(id), EffectState::Playing) << id;
}

TYPED_TEST(AudioContractTest, AMissingSoundLogsOnceAndPlaysNothing) {
    auto& audio = this->audio();
    const unsigned first = audio.playEffect("Nothing.mp3", false);
    const unsigned second = audio.playEffect("Nothing.mp3", true);
    // A play that never started still has an id of its own, and pausing or resuming it changes
    // nothing.
    audio.pauseEffect(second);
    audio.resumeEffect(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(audio.effectState(first), EffectState::Stopped);
    EXPECT_EQ(audio.effectState(second), EffectState::Stopped);
    audio.playBackgroundMusic("Silence.mp3", true);
    audio.playBackgroundMusic("Silence.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    const auto& lines = this->backend->logLines();
    // Four plays of two missing names give two lines, one a name. It is an ASSERT because the
    // lines are indexed next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"Nothing.mp3\": missing"), std::string::npos);
    EXPECT_NE(lines[1].find("\"Silence.mp3\": missing"), std::string::npos);
}

TYPED_TEST(AudioContractTest, AMissingSoundGotReadyLogsOnceAndItsPlaysStaySilent) {
    auto& audio = this->audio();
    audio.preloadEffect("Nothing.mp3");
    audio.preloadEffect("Nothing.mp3");
    const unsigned id = audio.playEffect("Nothing.mp3", true);
    // No frame has run since the preload, so even the backend with workers must know at the call
    // that the file is missing.
    EXPECT_EQ(audio.effectState(id), EffectState::Stopped);
    const auto& lines = this->backend->logLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"Nothing.mp3\": missing"), std::string::npos);
}

TYPED_TEST(AudioContractTest, MusicLoopsPausesResumesAndStops) {
    auto& audio = this->audio();
    audio.playBackgroundMusic("Hum.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    // False for paused music as well as for stopped music; only the resume below tells them apart.
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TYPED_TEST(AudioContractTest, VolumesStayBetweenSilentAndFull) {
    auto& audio = this->audio();
    audio.setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.5f);
    // Out of range values are clamped, not refused: 3 becomes 1, and -1 below becomes 0.
    audio.setEffectsVolume(3);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 1);
    audio.setBackgroundMusicVolume(-1);
    EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0);
}

// What only a real device does: time passes, and the mixer holds the volume.
struct SdlAudioTest : AudioContractTest<SdlBackend> {
    // Waits, in real time (the device plays in real time), for the effect to reach `state`.
    bool reaches(unsigned id, EffectState state) {
        // Up to 300 looks, 10 ms apart, so about 3 s. No engine frame runs meanwhile: the state
        // has to change without one.
        for (int waited = 0; waited < 3000; waited += 10) {
            if (audio().effectState(id) == state) return true;
            SDL_Delay(10);
        }
        return false;
    }
};

TEST_F(SdlAudioTest, AnEffectPlayedOnceEndsAndALoopingOneGoesOn) {
    // Without an open device no time would pass for the sound, and the wait below would mean
    // nothing.
    ASSERT_TRUE(audio().isOpen());
    const unsigned once = audio().playEffect("Tick.mp3", false);
    const unsigned looping = audio().playEffect("Tick.mp3", true);
    EXPECT_TRUE(reaches(once, EffectState::Stopped));
    EXPECT_EQ(audio().effectState(looping), EffectState::Playing);
    // Both plays share one decoded sound.
    EXPECT_EQ(audio().decodedEffects(), 1u);
}

TEST_F(SdlAudioTest, AnEffectGotReadyIsDecodedOnceBeforeItsFirstPlay) {
    audio().preloadEffect("Hum.mp3");
    audio().preloadEffect(std::string("Hum.mp3"));
    EXPECT_EQ(audio().decodedEffects(), 1u);
    const unsigned id = audio().playEffect("Hum.mp3", true);
    EXPECT_EQ(audio().effectState(id), EffectState::Playing);
    EXPECT_EQ(audio().decodedEffects(), 1u);
}

// On the workers, each effect decodes once, and what was done to a play while its sound was on
// its way holds once it comes: a stopped one never starts, a paused one starts paused.
TEST(SdlAudioAheadTest, EachEffectDecodesOnceAndAPlayWaitingForItsSoundKeepsWhatWasDoneToIt) {
    sdltest::Folder assets;
    assets.wav("Tick.mp3", 0.05);
    assets.wav("Hum.mp3", 2);
    const auto workers = std::make_shared<engine::sdl::DecodeWorkers>(2);
    sdltest::SdlEngine sdl(assets, {}, workers);
    auto& audio = sdl.audio();
    // Held before the first request, so that no sound can arrive until the plays below have been
    // stopped and paused.
    workers->holdBack();
    audio.preloadEffect("Hum.mp3");
    audio.preloadEffect("Tick.mp3");
    audio.preloadEffect("Hum.mp3");
    // Three requests for two names: the repeated Hum joins the decode already waiting.
    EXPECT_EQ(audio.decodesPending(), 2u);
    const unsigned stopped = audio.playEffect("Hum.mp3", true);
    const unsigned paused = audio.playEffect("Hum.mp3", true);
    const unsigned playing = audio.playEffect("Tick.mp3", true);
    audio.stopEffect(stopped);
    audio.pauseEffect(paused);
    EXPECT_EQ(audio.effectState(stopped), EffectState::Stopped);
    EXPECT_EQ(audio.effectState(paused), EffectState::Paused);
    // A play still waiting for its sound already counts as playing.
    EXPECT_EQ(audio.effectState(playing), EffectState::Playing);
    workers->release();
    // Bounded, so a decode that never arrives fails the ASSERT below instead of hanging; the delay
    // gives the workers real time.
    for (int frame = 0; frame < 3000 && audio.decodesPending() > 0; ++frame) {
        sdl.frame();
        SDL_Delay(1);
    }
    ASSERT_EQ(audio.decodesPending(), 0u);
    EXPECT_EQ(audio.decodedEffects(), 2u);
    // Mix_Playing(-1) counts the channels in use, paused ones included: three plays less the
    // stopped one make 2.
    EXPECT_EQ(Mix_Playing(-1), 2) << "the paused one and the playing one are on channels";
    EXPECT_EQ(audio.effectState(stopped), EffectState::Stopped);
    EXPECT_EQ(audio.effectState(paused), EffectState::Paused);
    EXPECT_EQ(audio.effectState(playing), EffectState::Playing);
    audio.resumeEffect(paused);
    EXPECT_EQ(audio.effectState(paused), EffectState::Playing);
}

TEST_F(SdlAudioTest, TheMixerPlaysMusicAtItsVolume) {
    audio().setBackgroundMusicVolume(0.25f);
    audio().playBackgroundMusic("Hum.mp3", true);
    // A volume of -1 asks without setting. A quarter of MIX_MAX_VOLUME, 128, is 32, and it was set
    // before the music began, so starting a piece must keep it.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
}

TEST(AudioFallbackTest, AMachineWithoutItsSoundDeviceFallsBackToTheDummyDriver) {
    sdltest::Folder assets;
    assets.wav("Tick.mp3", 0.05);
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the text getenv returned; afterwards `before` only
    // tells whether the variable was set.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    {
        // The inner scope ends the engine before the variable is restored.
        sdltest::SdlEngine sdl(assets);
        EXPECT_TRUE(sdl.audio().isOpen());
        EXPECT_EQ(sdl.audio().driverName(), "dummy");
        EXPECT_EQ(sdl.audio().effectState(sdl.audio().playEffect("Tick.mp3", true)), EffectState::Playing);
    }
    // A variable that was not set is removed again, not left empty, so later tests in this process
    // find the environment as it was.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

} // namespace
