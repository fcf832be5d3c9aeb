// Every scene as the program draws it at a landscape window and at a tall phone: the bands
// beside, or above and below, the picture carry its scene on, as drawn art rather than its edge
// repeated, and meet the picture without a step in colour.
#include "ScreenBlocks.h"

#include <layout/Canvas.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Window {
    int width, height;
};

// Plays a script at a window size; the folder its screenshots went to.
fs::path play(const std::string& script, Window window) {
    const std::string size = std::to_string(window.width) + "x" + std::to_string(window.height);
    const fs::path screens = fs::path(PELLWICK_SCREENS_DIR) / ("bands-" + size + "-" + script);
    fs::remove_all(screens);
    fs::create_directories(screens);
    const std::string command = "cd '" + screens.string() + "' && '" PELLWICK_PROGRAM "' --headless --data-dir data --window " +
                                size + " --script '" + PELLWICK_SCRIPTS_DIR + std::string("/") + script +
                                ".txt' > output.txt 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << script << " at " << size;
    return screens / "shots";
}

// A screenshot seen as lines across the bands: columns when the bands are beside the picture,
// rows when above and below; `band` lines on each side.
struct Lines {
    const ScreenBlocks& shot;
    bool columns;
    int band;

    int count() const { return columns ? shot.width : shot.height; }
    int length() const { return columns ? shot.height : shot.width; }
    const std::uint8_t* pixel(int line, int along) const {
        const int x = columns ? line : along, y = columns ? along : line;
        return &shot.rgba[static_cast<std::size_t>((y * shot.width + x) * 4)];
    }
    bool equal(int a, int b) const {
        for (int i = 0; i < length(); ++i)
            if (!std::equal(pixel(a, i), pixel(a, i) + 4, pixel(b, i))) return false;
        return true;
    }
    // How many lines of the band from `first` (inclusive) to `last` equal the next.
    int repeats(int first, int last) const {
        int repeated = 0;
        for (int line = first; line < last; ++line) repeated += equal(line, line + 1);
        return repeated;
    }
    // The median, along the picture's edge, of the largest channel difference between the line
    // just outside and the one just inside (a line apart, for the clip's rounding).
    int step(int outside, int inside) const {
        std::vector<int> differences;
        for (int i = 0; i < length(); ++i) {
            int largest = 0;
            for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(pixel(outside, i)[c] - pixel(inside, i)[c]));
            differences.push_back(largest);
        }
        std::nth_element(differences.begin(), differences.begin() + differences.size() / 2, differences.end());
        return differences[differences.size() / 2];
    }
};

// The bands' depth in pixels: the window shows the design area's full height (a 2:3 picture)
// and, on a phone taller than the safe shape, its safe width.
Lines linesOf(const ScreenBlocks& shot) {
    constexpr double kDesignW = layout::kWindowWidth, kDesignH = layout::kWindowHeight;
    if (shot.width * kDesignH > shot.height * kDesignW)
        return {shot, true, static_cast<int>((shot.width - shot.height * kDesignW / kDesignH) / 2)};
    constexpr double kSafeW = layout::kSafeCanvasWidth * layout::kPointsPerCanvasX;
    return {shot, false, static_cast<int>((shot.height - shot.width * kDesignH / kSafeW) / 2)};
}

// At most a quarter of a band's lines may equal their neighbour; a band of the picture's edge
// repeated has nearly all of them so.
constexpr double kMostRepeats = 0.25;
// Larger than the gradients and the resampling of the bleed's half density give across a line.
constexpr int kLargestStep = 6;

TEST(BandsTest, EverySceneDrawsItsBandsAndMeetsThemWithoutAStep) {
    const Window windows[] = {{1280, 720}, {390, 844}};
    std::size_t checked = 0;
    for (const Window window : windows) {
        for (const char* script : {"front-screens", "whole-treatment"}) {
            for (const auto& entry : fs::directory_iterator(play(script, window))) {
                const std::string name = entry.path().filename().string();
                if (entry.path().extension() != ".png") continue;
                SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + " " + name);
                const auto shot = loadScreenBlocks(entry.path());
                ASSERT_TRUE(shot);
                const Lines lines = linesOf(*shot);
                ASSERT_GT(lines.band, 8);
                const int last = lines.count() - 1, band = lines.band;
                EXPECT_LE(lines.repeats(0, band - 1), kMostRepeats * band) << "the first band repeats its lines";
                EXPECT_LE(lines.repeats(last - band + 1, last), kMostRepeats * band) << "the second band repeats its lines";
                EXPECT_LE(lines.step(band - 2, band + 1), kLargestStep) << "a step at the picture's first edge";
                // In the treatment room's last two phases the patient's body, not a backdrop,
                // runs off the picture's bottom, where a tall phone's lower band begins.
                const bool bodyAtBottom = !lines.columns && (name.rfind("3-08", 0) == 0 || name.rfind("3-16", 0) == 0 ||
                                                             name.rfind("4-", 0) == 0);
                if (!bodyAtBottom) {
                    EXPECT_LE(lines.step(last - band + 2, last - band - 1), kLargestStep) << "a step at its second edge";
                }
                ++checked;
            }
        }
    }
    // Every scene: both front-screens' and the whole treatment's shots at both windows.
    EXPECT_GT(checked, 100u);
}

} // namespace
