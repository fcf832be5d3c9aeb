// Every scene as the game draws it now, against screenshots taken when the art last changed,
// kept as 4 x 4 block averages in screens-before/: a change to the drawing code (atlases,
// culling, batching, the renderers) must not show. Moving an edge by a pixel or sampling more
// smoothly stays within the tolerance; a wrong rectangle of a page, a missing or misplaced image
// does not. After a change that means to change the look, scripts/retake-screens runs this test
// with PELLWICK_RETAKE_SCREENS=1, which writes the references anew instead of comparing.
#include "ScreenBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

bool retaking() {
    const char* value = std::getenv("PELLWICK_RETAKE_SCREENS");
    return value != nullptr && std::string(value) == "1";
}

// Whether a shot stays within the tolerance of its reference; a failure gives the figures.
bool looksAsBefore(const ScreenBlocks& before, const ScreenBlocks& now) {
    std::vector<int> differences = blockDifferences(before, now);
    if (differences.size() != before.rgba.size() / 4) {
        ADD_FAILURE() << "the screenshot changed size";
        return false;
    }
    const double mean = std::accumulate(differences.begin(), differences.end(), 0.0) / static_cast<double>(differences.size());
    std::sort(differences.begin(), differences.end());
    const int p99 = differences[differences.size() * 99 / 100];
    const auto glaring = std::count_if(differences.begin(), differences.end(), [](int d) { return d > 128; });
    const bool same = mean <= 6.0 && p99 <= 72 && glaring <= static_cast<long>(differences.size() / 1000);
    EXPECT_TRUE(same) << "mean difference " << mean << " (at most 6), 99th percentile " << p99 << " (at most 72), "
                      << glaring << " blocks far from what they were (at most " << differences.size() / 1000 << ")";
    return same;
}

TEST(ScreensBeforeAfterTest, EverySceneLooksAsItDidBeforeWithinASmallTolerance) {
    const fs::path shotsIn[] = {play("whole-treatment"), play("front-screens")};
    std::size_t compared = 0;
    std::string moved;
    for (const auto& entry : fs::directory_iterator(PELLWICK_SCREENS_BEFORE_DIR)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const auto shot = std::find_if(std::begin(shotsIn), std::end(shotsIn), [&](const fs::path& folder) {
            return fs::exists(folder / name);
        });
        ASSERT_NE(shot, std::end(shotsIn)) << "no screenshot of that name any more";
        const auto now = screenBlocksOf(*shot / name);
        ASSERT_TRUE(now);
        ++compared;
        if (retaking()) {
            EXPECT_TRUE(saveScreenBlocks(*now, entry.path()));
            continue;
        }
        const auto before = loadScreenBlocks(entry.path());
        ASSERT_TRUE(before);
        if (!looksAsBefore(*before, *now)) moved += " " + name;
    }
    EXPECT_EQ(compared, 16u);
    EXPECT_EQ(moved, "") << "these scenes moved; if the change means to change the look, scripts/retake-screens takes them anew";
}

} // namespace
