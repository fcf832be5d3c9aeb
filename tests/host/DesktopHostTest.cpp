/*
 * Checks what surrounds the game on the desktop: static method calls going out to the host, JSON
 * messages and input lines coming in, the choice of the data folder, and the dump of the scene
 * tree. The fixture gives each test its own game harness, whose writable folder holds the test's
 * files and whose log shows what was refused. Messages pass through deliverHostMessage to the
 * message center and reach their handler only on a later frame, so tests advance the game before
 * they look. Input lines are taken in frames too, with startFrame() before each round of next().
 */
#include "GameHarness.h"

#include "DesktopHost.h"
#include "Environment.h"
#include "NodeDump.h"
#include "StandardInputLines.h"
#include "Trace.h"

#include "app/GameScene.h"
#include "shared/HostMessages.h"

#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <fcntl.h>

#include <fstream>

namespace {

// Expects one JSON value per line. A malformed line throws and so fails the test, while a file
// that cannot be opened gives an empty list.
std::vector<nlohmann::json> readTrace(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

struct DesktopHostTest : ::testing::Test {
    harness::GameHarness game;
    // Must stay below game, since members are initialised in order of declaration and this one
    // asks game for its folder.
    std::filesystem::path traceFile = game.writablePath() / "trace.jsonl";
};

TEST_F(DesktopHostTest, KnownMethodsAreTracedAndBackOnTheFirstScreensQuits) {
    int quits = 0;
    {
        // The block ends the lives of the host and the trace before the file is read back.
        Trace trace(traceFile);
        // The callback only counts, so the test goes on after a quit. The five calls below must
        // bring exactly one.
        DesktopHost host(trace, game.writablePath(), [&] { ++quits; });
        EXPECT_TRUE(host.callStaticMethod(hostclasses::Activity, "getInstance", hostclasses::InstanceSignature, {}));
        EXPECT_TRUE(host.callStaticMethod(hostclasses::Jni, "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
                                          {"Image_Save.png"}));
        EXPECT_FALSE(host.callStaticMethod(hostclasses::Jni, "SaveImageAndroidJNI", "()V", {}))
            << "the signature is part of the lookup";
        EXPECT_FALSE(host.callStaticMethod(hostclasses::Activity, "launchRocket", "()V", {}));
        // The result says whether the method was found, not whether it did its work: the path is
        // refused with a log line, yet the call returns true.
        EXPECT_TRUE(host.callStaticMethod(hostclasses::Jni, "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
                                          {"../../etc/passwd"}));
    }
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(game.log().contains((game.writablePath() / "Image_Save.png").string()));
    EXPECT_TRUE(game.log().contains("not a file name"));
    const auto lines = readTrace(traceFile);
    // An assertion that stops the test, because indexing past the end of the vector below would be
    // undefined.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "host");
    EXPECT_EQ(lines[0]["method"], "getInstance");
    EXPECT_TRUE(lines[0].contains("frame") && lines[0].contains("time"));
    EXPECT_EQ(lines[2]["event"], "share");
}

TEST_F(DesktopHostTest, HostMessagesReachOnlyTheirHandlerAndBadLinesAreIgnored) {
    auto scene = engine::Scene::create();
    auto layer = engine::Layer::create();
    scene->addChild(layer);
    game.run(scene);
    int calls = 0;
    std::string received;
    // The handler belongs to the layer, which is in the running scene and therefore gets the
    // update that the handler waits for.
    game.engine().messageCenter().addHandler("ChangeLabelSelector", "HelloWorldSelectors", *layer,
                                             [&](engine::Node&, const std::string& p) { ++calls; received = p; });
    auto& messages = game.engine().messageCenter();
    EXPECT_TRUE(deliverHostMessage(R"({"calling_method_name": "ChangeLabelSelector", "calling_method_params": {"a": 1}})",
                                   messages));
    // A well-formed message counts as delivered even when nobody handles it; only the log tells
    // the difference.
    EXPECT_TRUE(deliverHostMessage(R"({"calling_method_name": "SomethingElse"})", messages));
    // In turn: no JSON at all, JSON that is no object, an object without a method name, and a name
    // that is no string.
    for (const char* bad : {"not json", "[1, 2]", R"({"calling_method_params": 1})", R"({"calling_method_name": 5})"})
        EXPECT_FALSE(deliverHostMessage(bad, messages)) << bad;
    EXPECT_EQ(calls, 0) << "handlers run on the target's next update";
    game.advanceFrames(1);
    EXPECT_EQ(calls, 1);
    // The parameters arrive as text written out anew, so the space in the sent {"a": 1} is gone.
    EXPECT_EQ(received, R"({"a":1})");
    // One line for the message without a handler and one for each of the four bad ones.
    EXPECT_EQ(game.log().lines().size(), 5u);
    EXPECT_TRUE(game.log().contains("host message \"SomethingElse\": no handler"));
}

TEST_F(DesktopHostTest, DeepOrHugeMessagesAreRefusedBeforeTheyAreParsed) {
    auto& messages = game.engine().messageCenter();
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The 65 arrays sit inside the message's own object, which makes 66 levels. The nesting of the
    // parameters counts, not just that of a message made of brackets.
    const std::string deepParameters = R"({"calling_method_name": "X", "calling_method_params": )" +
                                       std::string(65, '[') + std::string(65, ']') + "}";
    // The text alone has the full permitted length, so the JSON around it takes the message over
    // the limit.
    const std::string huge = R"({"calling_method_name": "X", "calling_method_params": ")" +
                             std::string(kLongestHostMessage, 'a') + "\"}";
    for (const std::string* bad : {&deep, &deepParameters, &huge}) {
        // Cleared for each message, so that exactly one line can be demanded for each refusal.
        game.log().clear();
        EXPECT_FALSE(deliverHostMessage(*bad, messages));
        ASSERT_EQ(game.log().lines().size(), 1u);
        EXPECT_NE(game.log().lines().front().find("host message ignored"), std::string::npos);
    }
    // Far more brackets than the 65 refused above, but within quotes. A depth count that did not
    // skip strings would turn this message away.
    const std::string brackets = R"({"calling_method_name": "X", "calling_method_params": ")" + std::string(500, '[') + "\"}";
    EXPECT_TRUE(deliverHostMessage(brackets, messages)) << "brackets in a string nest nothing";
}

TEST_F(DesktopHostTest, AMethodTheHostLacksGetsALogLine) {
    Trace trace(traceFile);
    DesktopHost host(trace, game.writablePath(), [] {});
    EXPECT_FALSE(host.callStaticMethod(hostclasses::Activity, "launchRocket", "()V", {}));
    EXPECT_TRUE(game.log().contains("host: no method launchRocket ()V"));
}

TEST_F(DesktopHostTest, InputLinesLongerThanTheLimitAreDroppedAndTheRestComeThrough) {
    const std::filesystem::path file = game.writablePath() / "input.txt";
    {
        std::ofstream out(file, std::ios::binary);
        // Mixes the awkward endings: a carriage return that must be stripped, a line of three
        // times the limit, one just a single character over it, and a last line without a newline
        // that must still arrive.
        out << "first\r\n" << std::string(3 * StandardInputLines::kLongestLine, 'x') << "\nsecond\n"
            << std::string(StandardInputLines::kLongestLine + 1, 'y') << "\nlast";
    }
    const int fd = ::open(file.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // Reads from the descriptor it is given, so a file can take the place of standard input. The
    // test opened it and closes it itself.
    StandardInputLines input(fd);
    std::vector<std::string> lines;
    // Many frames, since one frame reads only a limited share and the overlong lines may need
    // several.
    for (int frame = 0; frame < 100; ++frame) {
        input.startFrame();
        while (auto line = input.next()) lines.push_back(line->size() < 100 ? *line : "a long line");
    }
    ::close(fd);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "last"}));
    // One log line for each of the two dropped lines, however many reads it took to get past them.
    EXPECT_EQ(game.log().lines().size(), 2u);
}

TEST_F(DesktopHostTest, AFrameTakesABoundedShareOfAFloodAndTheRestWaitsForLaterFrames) {
    const std::filesystem::path file = game.writablePath() / "flood.txt";
    // Three full shares and one line more. The frames then yield the full share three times, then
    // 1, then 0, which shows that no line is lost or repeated at the borders.
    constexpr int kLines = 3 * StandardInputLines::kLinesPerFrame + 1;
    {
        std::ofstream out(file, std::ios::binary);
        for (int n = 0; n < kLines; ++n) out << "line " << n << '\n';
    }
    const int fd = ::open(file.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    StandardInputLines input(fd);
    std::vector<int> perFrame;
    for (int frame = 0; frame < 5; ++frame) {
        // Renews the share; without it, next() would give nothing more once the limit is reached.
        input.startFrame();
        int taken = 0;
        while (input.next()) ++taken;
        perFrame.push_back(taken);
    }
    ::close(fd);
    const int most = StandardInputLines::kLinesPerFrame;
    EXPECT_EQ(perFrame, (std::vector<int>{most, most, most, 1, 0}));
}

TEST(DataFolderTest, TheFolderFollowsTheXdgRulesAndIsUnsetWhenNothingNamesOne) {
    // An absolute XDG_DATA_HOME wins. An empty or relative one is passed over in favour of
    // .local/share under HOME, which must itself be absolute; with neither usable there is no
    // folder.
    const struct {
        const char* xdg;
        const char* home;
        std::optional<std::filesystem::path> folder;
    } cases[] = {
        {"/data", "/home/kid", "/data/pellwick"},
        {"", "/home/kid", "/home/kid/.local/share/pellwick"},
        {"relative/data", "/home/kid", "/home/kid/.local/share/pellwick"},
        {nullptr, nullptr, std::nullopt},
        {"relative/data", "", std::nullopt},
        {nullptr, "relative-home", std::nullopt},
    };
    const char* xdgBefore = std::getenv("XDG_DATA_HOME");
    const char* homeBefore = std::getenv("HOME");
    // Copied because setenv may invalidate the text that getenv returned. Afterwards the old
    // pointers are only tested for null, to tell an unset variable from an empty one when both are
    // restored.
    const std::string savedXdg = xdgBefore ? xdgBefore : "", savedHome = homeBefore ? homeBefore : "";
    // A null value removes the variable, which is a different case from setting it to an empty
    // string.
    auto set = [](const char* name, const char* value) { value ? ::setenv(name, value, 1) : ::unsetenv(name); };
    for (const auto& c : cases) {
        set("XDG_DATA_HOME", c.xdg);
        set("HOME", c.home);
        EXPECT_EQ(dataFolder(std::nullopt), c.folder) << (c.xdg ? c.xdg : "(unset)") << ", " << (c.home ? c.home : "(unset)");
        // A folder given explicitly is returned unchanged, even a relative one, whatever the
        // environment holds.
        EXPECT_EQ(dataFolder(std::filesystem::path("given")), std::filesystem::path("given"));
    }
    set("XDG_DATA_HOME", xdgBefore ? savedXdg.c_str() : nullptr);
    set("HOME", homeBefore ? savedHome.c_str() : nullptr);
}

TEST_F(DesktopHostTest, DumpShowsTheStackAndTheTreeInCanvasUnits) {
    game.launch();
    const nlohmann::json dump = dumpDirector(game.director());
    EXPECT_EQ(dump["scenes"], nlohmann::json::array({"SplashActivity"}));
    const auto& layer = dump["tree"]["children"][0];
    EXPECT_EQ(layer["kind"], "SplashActivity");
    const auto& play = layer["children"][1];
    EXPECT_EQ(play["texture"], "play_portrait.png");
    EXPECT_NEAR(play["position"][0].get<double>(), 398, 1e-3);
    // The height 236 times 320 / 1024 gives 73.75 points, and 1024 / 480 turns these into about
    // 157.33 canvas units.
    EXPECT_NEAR(play["world"][1].get<double>(), 236 * 320.0 / 1024 * 1024 / 480, 1e-3);
    EXPECT_EQ(play["opacity"], 255);
    EXPECT_EQ(play["visible"], true);
}

} // namespace
