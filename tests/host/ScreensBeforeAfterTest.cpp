// Every scene as the game draws it now, against screenshots taken when the art last changed,
// kept as 4 x 4 block averages in screens-before/ (screenBlocksOf, then saveScreenBlocks): a
// change to the drawing code (atlases, culling, batching, the renderers) must not show. Moving an
// edge by a pixel or sampling more smoothly stays within the tolerance; a wrong rectangle of a
// page, a missing or misplaced image does not.
#include "ScreenBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Plays a script through the program; the folder its screenshots went to.
fs::path play(const std::string& script) {
    const fs::path screens = fs::path(PELLWICK_SCREENS_DIR) / ("before-after-" + script);
    fs::remove_all(screens);
    fs::create_directories(screens);
    const std::string command = "cd '" + screens.string() + "' && '" PELLWICK_PROGRAM "' --headless --data-dir data --script '" +
                                PELLWICK_SCRIPTS_DIR + std::string("/") + script + ".txt' > output.txt 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << script;
    return screens / "shots";
}

TEST(ScreensBeforeAfterTest, EverySceneLooksAsItDidBeforeWithinASmallTolerance) {
    const fs::path shotsIn[] = {play("whole-treatment"), play("front-screens")};
    std::size_t compared = 0;
    for (const auto& entry : fs::directory_iterator(PELLWICK_SCREENS_BEFORE_DIR)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const auto before = loadScreenBlocks(entry.path());
        ASSERT_TRUE(before);
        const auto shot = std::find_if(std::begin(shotsIn), std::end(shotsIn), [&](const fs::path& folder) {
            return fs::exists(folder / name);
        });
        ASSERT_NE(shot, std::end(shotsIn)) << "no screenshot of that name any more";
        const auto now = screenBlocksOf(*shot / name);
        ASSERT_TRUE(now);
        std::vector<int> differences = blockDifferences(*before, *now);
        ASSERT_EQ(differences.size(), before->rgba.size() / 4) << "the screenshot changed size";
        const double mean = std::accumulate(differences.begin(), differences.end(), 0.0) / static_cast<double>(differences.size());
        std::sort(differences.begin(), differences.end());
        const int p99 = differences[differences.size() * 99 / 100];
        const auto glaring = std::count_if(differences.begin(), differences.end(), [](int d) { return d > 128; });
        EXPECT_LE(mean, 6.0);
        EXPECT_LE(p99, 72);
        EXPECT_LE(glaring, static_cast<long>(differences.size() / 1000)) << "blocks far from what they were";
        ++compared;
    }
    EXPECT_EQ(compared, 16u);
}

} // namespace
