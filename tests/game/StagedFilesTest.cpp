#include "GameHarness.h"

#include "app/Globals.h"
#include "app/SceneFiles.h"
#include "closeups/JoyStickView.h"
#include "closeups/OpenJoyStickView.h"
#include "front/HelloWorld.h"
#include "front/LanguageSelection.h"
#include "patient/CharacterSelection.h"
#include "phase1/Playarea1.h"
#include "phase2/Playarea2.h"
#include "phase3/PlayArea3.h"
#include "phase4/PlayArea4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using harness::GameHarness;

// The files a browser fetches stage by stage, as the site's build reads them: the splash
// screen's, with the build's lists, before the first frame, then each scene's.
using Stages = std::map<std::string, std::set<fs::path>>;

Stages stageFiles() {
    Stages stages{{"splash", {"manifest.tsv", "atlas.tsv"}}};
    std::set<fs::path>* section = nullptr;
    std::ifstream list(PELLWICK_STAGE_FILES);
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') section = &stages[line.substr(1, line.size() - 2)];
        else if (section) section->insert(line);
        else ADD_FAILURE() << "a file before any stage: " << line;
    }
    return stages;
}

// The splash screen's files and one stage's.
std::set<fs::path> withSplash(const Stages& stages, const std::string& stage) {
    std::set<fs::path> files = stages.at("splash");
    const auto found = stages.find(stage);
    if (found == stages.end()) ADD_FAILURE() << "the stage list has no stage " << stage;
    else files.insert(found->second.begin(), found->second.end());
    return files;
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
    copyAssets(folder, stages.at("splash"), true);
    GameHarness game({640, 960}, nullptr, {}, folder);
    game.device().setFilesArrived(flow::kHomeFiles, 0.2f);
    game.device().setFilesArrived(flow::kChooserFiles, 0.05f);
    game.launch();
    game.tap({398, 157});
    game.advanceSeconds(0.5);
    game.tap({398, 157});
    game.advanceSeconds(1.5);
    EXPECT_EQ(game.screenName(), "SplashActivity");
    EXPECT_EQ(game.device().waitingFor(), flow::kHomeFiles);
    EXPECT_TRUE(game.audio().musicName().empty()) << "no music is asked for before home";

    // The music is asked for at home; the browser's audio starts it once its file has come.
    copyAssets(folder, withSplash(stages, "home"), true);
    copyAssets(folder, stages.at("music"), true);
    game.advanceSeconds(0.5);
    EXPECT_EQ(game.screenName(), "SplashActivity") << "files on the way are not all here";
    game.device().setFilesArrived(flow::kHomeFiles, 1);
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
// (and the music's) alone; the chooser waits, the home screen standing and the device showing
// it loads, until its own files are here, whatever later stages still lack.
TEST_F(StagedFilesTest, HomePlaysFromItsOwnFilesAndTheChooserWaitsForItsOwn) {
    const Stages stages = stageFiles();
    std::set<fs::path> first = withSplash(stages, "home");
    first.insert(stages.at("music").begin(), stages.at("music").end());
    copyAssets(folder, first, true);
    GameHarness game({640, 960}, nullptr, {}, folder);
    game.device().setFilesArrived(flow::kChooserFiles, 0.3f);
    game.device().setFilesArrived(flow::phaseFiles(1), 0);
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
    EXPECT_EQ(game.device().waitingFor(), flow::kChooserFiles);

    copyAssets(folder, stages.at("chooser"), true);
    game.advanceSeconds(0.5);
    EXPECT_EQ(game.screenName(), "HelloWorld") << "files on the way are not all here";
    game.device().setFilesArrived(flow::kChooserFiles, 1);
    game.advanceFrames(2);
    EXPECT_EQ(game.screenName(), "CharacterSelection");
    EXPECT_EQ(game.device().waitingFor(), std::nullopt);
}

// Each later scene, for every patient, builds and plays its first seconds from its own stage's
// files and the splash screen's alone (the harness fails on any file asked for and not found).
TEST_F(StagedFilesTest, EachSceneBuildsFromItsOwnStage) {
    struct Case {
        std::string stage;
        engine::ScenePtr (*scene)();
    };
    const std::vector<Case> cases{
        {flow::kChooserFiles, &CharacterSelection::scene}, {flow::phaseFiles(1), &Playarea1::scene},
        {flow::phaseFiles(2), &Playarea2::scene},          {flow::phaseFiles(3), &PlayArea3::scene},
        {flow::phaseFiles(4), &PlayArea4::scene},          {flow::kJoystickFiles, &JoyStickView::scene},
        {flow::kOpenCloseUpFiles, &OpenJoyStickView::scene},
    };
    const Stages stages = stageFiles();
    for (const Case& scene : cases) {
        fs::remove_all(folder);
        copyAssets(folder, withSplash(stages, scene.stage), true);
        for (int patient = 1; patient <= 4; ++patient) {
            SCOPED_TRACE(scene.stage + ", patient " + std::to_string(patient));
            GameHarness game({640, 960}, nullptr, {}, folder);
            game.launch();
            SelectedCharacter = patient;
            game.run(scene.scene());
            game.advanceSeconds(3);
            EXPECT_FALSE(game.screenName().empty());
        }
    }
}

} // namespace
