#include "GameHarness.h"

#include "front/HelloWorld.h"
#include "front/LanguageSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using harness::GameHarness;

using engine::FileStage;

// The files a browser has before the rest, as the site's build picks them: the splash
// screen's, with the build's lists, before the first frame, then the home screen's.
struct Stages {
    std::set<fs::path> splash{"manifest.tsv", "atlas.tsv"};
    std::set<fs::path> home;
};

Stages stageFiles() {
    Stages stages;
    std::set<fs::path>* section = nullptr;
    std::ifstream list(PELLWICK_STAGE_FILES);
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line.front() == '#') continue;
        if (line == "[splash]") section = &stages.splash;
        else if (line == "[home]") section = &stages.home;
        else if (section) section->insert(line);
        else ADD_FAILURE() << "a file before any stage: " << line;
    }
    return stages;
}

// A copy of the asset build holding only the files in `names`, or only those not in it.
void copyAssets(const fs::path& to, const std::set<fs::path>& names, bool inNames) {
    const fs::path from = harness::Harness::defaultAssets();
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file()) continue;
        const fs::path name = fs::relative(entry.path(), from);
        if ((names.count(name) != 0) != inNames) continue;
        fs::create_directories(to / name.parent_path());
        fs::copy_file(entry.path(), to / name, fs::copy_options::overwrite_existing);
    }
}

LanguageSelection* overlay(GameHarness& game) {
    for (const auto& child : game.runningScene()->children())
        if (auto* found = dynamic_cast<LanguageSelection*>(child.get())) return found;
    return nullptr;
}

struct StagedFilesTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("pellwick-staged-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(folder); }
    void TearDown() override { fs::remove_all(folder); }
};

// The splash plays from its own files (the harness fails on any file asked for and not
// found); its tap, a second one too, waits on the loading cover for the home screen's files,
// then goes home once, the music starting only then.
TEST_F(StagedFilesTest, TheSplashPlaysFromItsOwnFilesAndGoesHomeOnceTheHomeFilesAreHere) {
    const Stages stages = stageFiles();
    copyAssets(folder, stages.splash, true);
    GameHarness game({640, 960}, nullptr, {}, folder);
    game.device().setFilesArrived(FileStage::Home, 0.2f);
    game.device().setFilesArrived(FileStage::All, 0.05f);
    game.launch();
    game.tap({398, 157});
    game.advanceSeconds(0.5);
    game.tap({398, 157});
    game.advanceSeconds(1.5);
    EXPECT_EQ(game.screenName(), "SplashActivity");
    EXPECT_EQ(game.device().waitingFor(), FileStage::Home);
    EXPECT_TRUE(game.audio().musicName().empty()) << "no music is asked for before its file is here";

    copyAssets(folder, stages.home, true);
    game.advanceSeconds(0.5);
    EXPECT_EQ(game.screenName(), "SplashActivity") << "files on the way are not all here";
    game.device().setFilesArrived(FileStage::Home, 1);
    game.advanceSeconds(1.2);
    ASSERT_EQ(game.screenName(), "HelloWorld");
    EXPECT_EQ(game.device().waitingFor(), std::nullopt);
    EXPECT_EQ(game.audio().musicName(), "BGM.mp3");
    EXPECT_TRUE(game.audio().isBackgroundMusicPlaying());
    const auto& calls = game.audio().calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const auto& call) { return call.operation == "playBackgroundMusic(loop)"; }), 1);
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& call) {
        return call.operation == "setBackgroundMusicVolume" && call.value == 0.2f;
    }));
    const auto& screens = game.analytics().screens();
    EXPECT_EQ(std::count_if(screens.begin(), screens.end(), [](const auto& name) { return name.find("HelloWorld") != std::string::npos; }), 1)
        << "a second tap queues no second change";
}

// The home screen, its panel and every language's title play from the splash and home files
// alone; the chooser waits, the home screen standing and the device showing it loads, until
// every file is here.
TEST_F(StagedFilesTest, HomePlaysFromTheFirstTwoStagesAndTheChooserWaitsForTheRest) {
    const Stages stages = stageFiles();
    std::set<fs::path> first = stages.splash;
    first.insert(stages.home.begin(), stages.home.end());
    copyAssets(folder, first, true);
    GameHarness game({640, 960}, nullptr, {}, folder);
    game.device().setFilesArrived(FileStage::All, 0.3f);
    game.launch();
    game.tap({398, 157});
    game.advanceSeconds(1.2);
    ASSERT_EQ(game.screenName(), "HelloWorld");
    game.tapNode(*game.screen<HelloWorld>()->settingsGear);
    game.advanceSeconds(1.2);
    game.tapNode(*game.screen<HelloWorld>()->settingsSound);
    game.tapNode(*game.screen<HelloWorld>()->settingsSound);
    for (std::size_t language = 0; language < 11; ++language) {
        game.tapNode(*game.screen<HelloWorld>()->languageButton);
        ASSERT_NE(overlay(game), nullptr) << language;
        game.tapNode(*overlay(game)->languageButtons[language]);
        game.advanceSeconds(1.2);
        ASSERT_EQ(game.screenName(), "HelloWorld") << language;
    }
    EXPECT_EQ(game.device().waitingFor(), std::nullopt);

    game.tapNode(*game.screen<HelloWorld>()->playButton);
    game.advanceSeconds(2);
    EXPECT_EQ(game.screenName(), "HelloWorld") << "nothing of the chooser is built before its files are here";
    EXPECT_EQ(game.device().waitingFor(), FileStage::All);

    copyAssets(folder, first, false);
    game.advanceSeconds(0.5);
    EXPECT_EQ(game.screenName(), "HelloWorld") << "files on the way are not all here";
    game.device().setFilesArrived(FileStage::All, 1);
    game.advanceFrames(2);
    EXPECT_EQ(game.screenName(), "CharacterSelection");
    EXPECT_EQ(game.device().waitingFor(), std::nullopt);
}

} // namespace
