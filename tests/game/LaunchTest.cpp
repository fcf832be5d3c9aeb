/*
 * Launches the game over prepared user defaults and device languages, then checks which language
 * reaches the host, which stored keys survive and how background and foreground affect frames and
 * sound. Stores are filled before they are moved into the harness, because launch reads and tidies
 * them. A stored language counts when its flag is set; without one the device's language code is
 * translated. The two paths number languages differently: an English device sends 13, while the
 * game's own languages run from 0 to 10.
 */
#include "GameHarness.h"

#include "app/GameLanguage.h"
#include "app/Globals.h"
#include "app/Keys.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using harness::GameHarness;
using engine::headless::MemoryUserDefaults;
using engine::headless::RecordingAudio;

// Collects the arguments of every call_multilang call and checks each signature on the way.
// Comparing the result with a one-element list thus also proves that the language was sent exactly
// once.
std::vector<std::string> languageCalls(const harness::RecordingHost& host) {
    std::vector<std::string> sent;
    for (const auto& call : host.calls())
        if (call.method == "call_multilang") {
            EXPECT_EQ(call.signature, "(Ljava/lang/String;)V");
            sent.insert(sent.end(), call.arguments.begin(), call.arguments.end());
        }
    return sent;
}

struct DeviceLanguageCase {
    const char* code;
    const char* sent;
};

// Has no members of its own; it only ties the test body to its table of codes.
class DeviceLanguageTest : public ::testing::TestWithParam<DeviceLanguageCase> {};

TEST_P(DeviceLanguageTest, LaunchSendsTheDeviceLanguageIndexWhenNothingWasChosen) {
    GameHarness game;
    game.setLanguage(GetParam().code);
    game.launch();
    EXPECT_EQ(languageCalls(game.host()), std::vector<std::string>{GetParam().sent});
}

// An unknown or empty code falls back to 13, the same index "en" sends. "ad" maps to 0, so zero is
// a real index here and cannot stand for a missing one.
INSTANTIATE_TEST_SUITE_P(Codes, DeviceLanguageTest,
                         ::testing::Values(DeviceLanguageCase{"en", "13"}, DeviceLanguageCase{"hr", "22"},
                                           DeviceLanguageCase{"ad", "0"}, DeviceLanguageCase{"zh", "54"},
                                           DeviceLanguageCase{"xx", "13"}, DeviceLanguageCase{"EN", "13"},
                                           DeviceLanguageCase{"", "13"}));

TEST(LaunchTest, StoredKeysTheGameDoesNotKnowAreDroppedWithOneLine) {
    auto store = std::make_unique<MemoryUserDefaults>();
    for (int i = 0; i < 1000; ++i) store->setInt("left by another program " + std::to_string(i), i);
    // A key the game knows, stored with the right type, so it must outlast the thousand foreign
    // ones.
    store->setInt(keys::Emoji, 7);
    GameHarness game({640, 960}, std::move(store));
    game.launch();
    EXPECT_EQ(game.userDefaults().values().count("left by another program 5"), 0u);
    EXPECT_EQ(game.userDefaults().getInt(keys::Emoji), 7);
    // The two launch keys are ScaleRatio and AdGravityBottom, which launch writes itself whatever
    // the store held.
    EXPECT_EQ(game.userDefaults().values().size(), 3u) << "the emoji and the two launch keys";
    const auto& lines = game.log().lines();
    // Exactly one line reports the total, so a store full of foreign keys cannot flood the log.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("does not know") != std::string::npos; }),
              1);
    EXPECT_TRUE(game.log().contains("1000 stored keys the game does not know are dropped"));
}

TEST(LaunchTest, AStoredChoiceWinsOverTheDeviceLanguage) {
    // 0 is tried as well because it is a valid choice: the flag, not a nonzero index, must decide
    // that something was chosen.
    for (int chosen : {2, 0}) {
        auto store = std::make_unique<MemoryUserDefaults>();
        store->setBool(keys::IsLocalAppLanguage, true);
        store->setInt(keys::MyMultiLanguageID, chosen);
        GameHarness game({640, 960}, std::move(store));
        game.setLanguage("fr");
        game.launch();
        EXPECT_EQ(languageCalls(game.host()), std::vector<std::string>{std::to_string(chosen)});
        EXPECT_EQ(LanguageID, chosen);
    }
}

TEST(LaunchTest, AStoredLanguageOutsideTheGamesLanguagesReadsAsEnglishWithALine) {
    // Valid indexes are 0 to 10, so -1 and 11 are the nearest values outside on either side, and
    // the last is the largest 32-bit int.
    for (int stored : {-1, 11, 2147483647}) {
        auto store = std::make_unique<MemoryUserDefaults>();
        store->setBool(keys::IsLocalAppLanguage, true);
        store->setInt(keys::MyMultiLanguageID, stored);
        // The key is known but the type is wrong, so the value is dropped and reads as 0 below,
        // not as 3.
        store->setFloat(keys::Emoji, 3.0f);
        GameHarness game({640, 960}, std::move(store));
        game.launch();
        EXPECT_EQ(LanguageID, kEnglish) << stored;
        EXPECT_TRUE(game.log().contains("\"MyMultiLanguageID\" holds " + std::to_string(stored))) << stored;
        EXPECT_EQ(game.userDefaults().getInt(keys::Emoji), 0) << "an emoji is kept as an int";
    }
}

TEST(LaunchTest, EveryLaunchOverwritesTheBannerKeysAndRunsTheSplash) {
    auto store = std::make_unique<MemoryUserDefaults>();
    // Both values differ from what launch writes, 1.0 and false, so the checks can tell
    // overwritten keys from untouched ones.
    store->setFloat(keys::ScaleRatio, 0.5f);
    store->setBool(keys::AdGravityBottom, true);
    GameHarness game({640, 960}, std::move(store));
    game.launch();

    EXPECT_FLOAT_EQ(game.userDefaults().getFloat(keys::ScaleRatio), 1.0f);
    EXPECT_FALSE(game.userDefaults().getBool(keys::AdGravityBottom));
    EXPECT_EQ(game.userDefaults().flushCount(), 2);
    EXPECT_EQ(game.userDefaults().persistCount(), 1) << "the launch's flushes are one write as it returns";
    EXPECT_EQ(game.screenName(), "SplashActivity");
    EXPECT_FLOAT_EQ(game.audio().effectsVolume(), 1.0f);
    EXPECT_EQ(game.analytics().trackers(), std::vector<std::string>{GameApplication::kTrackingId});
    EXPECT_TRUE(game.analytics().screens().empty()) << "the splash reports no screen";
}

TEST(LaunchTest, BackgroundPausesWhatPlaysAndForegroundResumesIt) {
    GameHarness game;
    game.launch();
    auto& audio = game.audio();
    audio.playBackgroundMusic("BGM.mp3", true);
    // The returned id is the only handle on this effect; its state is looked up by it after each
    // switch.
    const unsigned effect = audio.playEffect("other button.mp3", false);

    game.enterBackground();
    EXPECT_EQ(audio.effects().at(effect).state, RecordingAudio::State::Paused);
    EXPECT_EQ(audio.musicState(), RecordingAudio::State::Paused);
    // Taken after the game has gone to the background, so the ten frames asked for next must add
    // nothing.
    const auto frozenAt = game.director().frameCount();
    game.advanceFrames(10);
    EXPECT_EQ(game.director().frameCount(), frozenAt) << "no frames run in the background";

    game.enterForeground();
    EXPECT_EQ(audio.effects().at(effect).state, RecordingAudio::State::Playing);
    EXPECT_EQ(audio.musicState(), RecordingAudio::State::Playing);
    game.advanceFrames(1);
    // Exactly one more: the ten frames skipped in the background are not made up for afterwards.
    EXPECT_EQ(game.director().frameCount(), frozenAt + 1);
}

} // namespace
