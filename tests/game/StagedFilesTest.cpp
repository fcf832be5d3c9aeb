#include "GameHarness.h"

#include "front/HelloWorld.h"
#include "front/LanguageSelection.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using harness::GameHarness;

// The files a browser has before the first frame, as the site's build picks them.
std::set<fs::path> frontFiles() {
    std::set<fs::path> names{"manifest.tsv", "atlas.tsv"};
    std::ifstream list(PELLWICK_FRONT_FILES);
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line.front() != '#') names.insert(line);
    return names;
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

// The splash, the home screen, its panel and every language's title play from the first
// screens' files alone (the harness fails on any file asked for and not found); the chooser
// waits, the home screen standing and the device showing it loads, until the rest is here.
TEST_F(StagedFilesTest, TheFirstScreensPlayFromTheirOwnFilesAndTheChooserWaitsForTheRest) {
    const std::set<fs::path> front = frontFiles();
    copyAssets(folder, front, true);
    GameHarness game({640, 960}, nullptr, {}, folder);
    game.device().setFilesArrived(0.3f);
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
    EXPECT_FALSE(game.device().isWaitingForFiles());

    game.tapNode(*game.screen<HelloWorld>()->playButton);
    game.advanceSeconds(2);
    EXPECT_EQ(game.screenName(), "HelloWorld") << "nothing of the chooser is built before its files are here";
    EXPECT_TRUE(game.device().isWaitingForFiles());

    copyAssets(folder, front, false);
    game.advanceSeconds(0.5);
    EXPECT_EQ(game.screenName(), "HelloWorld") << "files on the way are not all here";
    game.device().setFilesArrived(1);
    game.advanceFrames(2);
    EXPECT_EQ(game.screenName(), "CharacterSelection");
    EXPECT_FALSE(game.device().isWaitingForFiles());
}

} // namespace
