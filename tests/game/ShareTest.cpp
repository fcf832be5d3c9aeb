/*
 * Taps the home screen's share control in a game that draws real pixels and examines the picture
 * file this leaves in the writable folder. Both tests start from homeWithPanelOpen. The first
 * compares the shared file with a screenshot taken just before the tap, patch by patch; the second
 * shares twice, with a file size limit lowered around the second tap, and compares the file's
 * bytes, the log and the host calls.
 */
#include "GameHarness.h"
#include "RealPixels.h"

#include "front/HelloWorld.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace {

using harness::GameHarness;

// Canvas point to pixel of a capture of the design area from a 640 x 960 window.
std::pair<int, int> capturePixel(engine::Point canvas) {
    // The canvas is 768 x 1024 with y upwards, the picture has y downwards, hence the flip. {384,
    // 980} becomes x 384 * 640 / 768 = 320 and y 44 * 960 / 1024 = 41.25, cut to 41.
    return {static_cast<int>(canvas.x * 640 / 768), static_cast<int>((1024 - canvas.y) * 960 / 1024)};
}

// Whether the two pictures differ anywhere in a small patch around the canvas point.
bool differAround(const std::filesystem::path& a, const std::filesystem::path& b, engine::Point canvas) {
    const auto [x, y] = capturePixel(canvas);
    for (int dy = -6; dy <= 6; dy += 3)
        for (int dx = -6; dx <= 6; dx += 3)
            if (harness::pixelAt(a, x + dx, y + dy) != harness::pixelAt(b, x + dx, y + dy)) return true;
    return false;
}

// The home screen with its settings panel open and settled.
HelloWorld& homeWithPanelOpen(GameHarness& game) {
    game.launch();
    game.director().replaceScene(HelloWorld::scene());
    game.advanceFrames(1);
    HelloWorld& home = *game.screen<HelloWorld>();
    game.tapNode(*home.settingsGear);
    game.advanceSeconds(1.2);
    return home;
}

TEST(ShareTest, TheSharedPictureShowsTheHomeScreenWithoutItsControls) {
    GameHarness game({640, 960}, nullptr, harness::realPixels());
    HelloWorld& home = homeWithPanelOpen(game);

    // Picture and centres are both taken before the tap, while the controls are still on view
    // where the picture has them.
    const auto seen = game.writablePath() / "seen.png";
    ASSERT_TRUE(game.director().saveScreenshot(seen));
    const engine::Point play = game.canvasCentreOf(*home.playButton);
    const engine::Point language = game.canvasCentreOf(*home.languageButton);
    const engine::Point gear = game.canvasCentreOf(*home.settingsGear);
    const engine::Point sound = game.canvasCentreOf(*home.settingsSound);
    game.tapNode(*home.settingsShare);

    const auto shared = game.writablePath() / "Image_Save.png";
    ASSERT_TRUE(std::filesystem::exists(shared));
    EXPECT_TRUE(game.log().contains("Image Captured Successfully"));
    for (const auto& [name, at] : {std::pair{"play button", play}, std::pair{"language button", language},
                                  std::pair{"gear", gear}, std::pair{"sound switch", sound}})
        EXPECT_TRUE(differAround(seen, shared, at)) << "the " << name << " shows in the shared picture";
    // A spot with no control on it: without this check, two wholly different pictures would also
    // pass the loop above.
    EXPECT_FALSE(differAround(seen, shared, {384, 980})) << "the rest of the screen is the same";
    const auto alpha = harness::pixelAt(shared, 10, 10);
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->a, 255) << "the background fills the picture";
}

std::string contents(const std::filesystem::path& file) {
    // A file that can't be opened gives an empty string, so callers must check the size before
    // they trust a comparison.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The disk fills up between two shares: the second picture cannot be written whole.
TEST(ShareTest, APictureThatCannotBeWrittenKeepsTheOldOneAndIsNotShared) {
    GameHarness game({640, 960}, nullptr, harness::realPixels());
    HelloWorld& home = homeWithPanelOpen(game);
    // With the mask at 0 the file's mode is what the game itself asks for; a strict mask in the
    // shell running the test could otherwise produce 0600 on its own.
    const mode_t mask = ::umask(0);
    game.tapNode(*home.settingsShare);
    ::umask(mask);
    const auto shared = game.writablePath() / "Image_Save.png";
    const std::string before = contents(shared);
    // The first picture must be well over the 512 bytes allowed later, or a second one like it
    // could fit and nothing would fail.
    ASSERT_GT(before.size(), 1000u);
    struct stat status {};
    ASSERT_EQ(::stat(shared.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "the child's picture is the user's alone";
    game.advanceSeconds(2.5);
    // Emptied so that the checks at the end see the second share alone; the first one logged its
    // own success.
    game.host().clear();
    game.log().clear();

    rlimit normal{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &normal), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, the write
    // fails with an error the game can handle.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = normal;
    // Only the soft limit goes down, so the old value can be put back without privileges. That
    // happens right after the tap, before anything else has to write a file.
    small.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    game.tapNode(*home.settingsShare);
    ::setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(contents(shared), before) << "the old picture is whole";
    EXPECT_FALSE(game.log().contains("Image Captured Successfully"));
    EXPECT_TRUE(game.log().contains("nothing is shared"));
    EXPECT_EQ(game.host().count("SaveImageAndroidJNI"), 0);
    EXPECT_FALSE(std::filesystem::exists(shared.string() + ".tmp"));
}

} // namespace
