// The desktop program as a user runs it: headless, driven by a script, read back through its
// trace, dumps and screenshots.
#include <engine/AssetCatalog.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

namespace {

struct Outcome {
    int status;
    std::string output;
};

class PellwickRunTest : public ::testing::Test {
protected:
    std::filesystem::path folder;

    PellwickRunTest() {
        std::random_device seed;
        folder = std::filesystem::temp_directory_path() / ("pellwick-run-" + std::to_string(seed()));
        std::filesystem::create_directories(folder);
    }
    ~PellwickRunTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return folder / name;
    }
    // Runs the program with the given arguments (and standard input), in the test's folder.
    Outcome run(const std::string& arguments, const std::string& input = "") { return runIn(folder, arguments, input); }
    static Outcome runIn(const std::filesystem::path& where, const std::string& arguments, const std::string& input = "") {
        const std::string command = "cd '" + where.string() + "' && printf '%s' '" + input + "' | '" PELLWICK_PROGRAM
                                    "' --headless --data-dir data " + arguments + " 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string output;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        const int status = ::pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }
    // Starts the program in the background, its output in "output.txt"; its process id.
    pid_t spawn(const std::string& arguments) {
        const std::string command = "cd '" + folder.string() + "' && exec '" PELLWICK_PROGRAM
                                    "' --headless --data-dir data " + arguments + " > output.txt 2>&1 < /dev/null";
        const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
        return pid;
    }
    // Waits for a file the program writes; false after 60 s.
    bool waitFor(const std::filesystem::path& file) {
        for (int i = 0; i < 6000 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return std::filesystem::exists(file);
    }
    static int exitStatus(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    nlohmann::json store() {
        std::ifstream in(folder / "data" / "userdefaults.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
    // A store from an earlier treatment: everything done, emoji 7.
    void writeTreatedStore() {
        std::filesystem::create_directories(folder / "data");
        nlohmann::json old = nlohmann::json::object();
        for (const std::string& key : progressKeys()) old[key] = true;
        old["Emoji"] = 7;
        std::ofstream(folder / "data" / "userdefaults.json") << old.dump();
    }
    static std::vector<std::string> progressKeys() {
        std::vector<std::string> keys{"isDoneBrush", "isGermDone"};
        for (int i = 0; i < 12; ++i)
            for (const char* pattern : {"Injury_%d_Cleared", "Joystick_Injury_%d_Cleared", "PlayArea2_%d_Injury",
                                        "PlayArea1_%d_Injury"}) {
                char key[64];
                std::snprintf(key, sizeof key, pattern, i);
                keys.push_back(key);
            }
        return keys;
    }
    // Every progress key false and no emoji, as the chooser leaves them.
    static void expectReset(const nlohmann::json& store) {
        ASSERT_TRUE(store.is_object()) << store.dump();
        for (const std::string& key : progressKeys()) EXPECT_EQ(store.value(key, true), false) << key;
        EXPECT_EQ(store.value("Emoji", -1), 0);
    }

    std::vector<nlohmann::json> trace(const std::string& name = "trace.jsonl") {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder / name);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    static std::vector<nlohmann::json> events(const std::vector<nlohmann::json>& lines, const std::string& event) {
        std::vector<nlohmann::json> found;
        for (const auto& line : lines)
            if (line["event"] == event) found.push_back(line);
        return found;
    }
};

TEST_F(PellwickRunTest, ALaunchTapOnThePlayImageOpensTheHomeScreenWithMusic) {
    write("play.txt",
          "# the play image sits at (398, 157) on the canvas\n"
          "frames 2\n"
          "screenshot splash.png\n"
          "tap 398 157\n"
          "wait 1\n"
          "dump home.json\n"
          "screenshot home.png\n");
    const Outcome result = run("--script play.txt --trace trace.jsonl");
    ASSERT_EQ(result.status, 0) << result.output;

    const auto lines = trace();
    const auto scenes = events(lines, "scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0]["class"], "SplashActivity");
    EXPECT_EQ(scenes[1]["change"], "replaced");
    EXPECT_EQ(scenes[1]["class"], "HelloWorld");
    const auto music = events(lines, "music");
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music[0]["op"], "play");
    EXPECT_EQ(music[0]["name"], "BGM.mp3");
    EXPECT_EQ(music[0]["loop"], true);
    for (const auto& line : lines) {
        EXPECT_TRUE(line.contains("frame") && line.contains("time")) << line.dump();
    }
    const auto host = events(lines, "host");
    ASSERT_FALSE(host.empty());
    EXPECT_EQ(host[0]["method"], "call_multilang");
    EXPECT_FALSE(events(lines, "userdefault").empty());
    EXPECT_FALSE(events(lines, "analytics").empty());

    std::ifstream dumpFile(folder / "home.json");
    const auto dump = nlohmann::json::parse(dumpFile);
    EXPECT_EQ(dump["scenes"], nlohmann::json::array({"HelloWorld"}));
    EXPECT_EQ(dump["tree"]["children"][0]["kind"], "HelloWorld");
    for (const char* shot : {"splash.png", "home.png"}) {
        const auto size = engine::readPngSize(folder / shot);
        ASSERT_TRUE(size) << shot;
        EXPECT_EQ(size->width, 640);
        EXPECT_EQ(size->height, 960);
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "userdefaults.json"));
}

// Leaves its screenshots in the build tree's screens/shots for people to look at.
TEST_F(PellwickRunTest, TheFrontScreensScriptGoesFromLaunchThroughTheLanguageOverlayToPhaseOne) {
    const std::filesystem::path screens = PELLWICK_SCREENS_DIR;
    std::filesystem::remove_all(screens);
    std::filesystem::create_directories(screens);
    const Outcome result = runIn(screens, "--script '" PELLWICK_SCRIPTS_DIR "/front-screens.txt' --trace trace.jsonl");
    ASSERT_EQ(result.status, 0) << result.output;
    std::vector<std::string> classes;
    std::ifstream in(screens / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "scene") classes.push_back(event["class"]);
    }
    EXPECT_EQ(classes, (std::vector<std::string>{"SplashActivity", "HelloWorld", "HelloWorld", "CharacterSelection",
                                                 "Playarea1"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(screens / "shots"), {}), 10);
}

TEST_F(PellwickRunTest, ABadScriptLineStopsTheRunNamingTheLine) {
    write("bad.txt", "frames 1\ntap here\n");
    const Outcome result = run("--script bad.txt");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.output.find("line 2"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("tap here"), std::string::npos) << result.output;
}

TEST_F(PellwickRunTest, HostMessagesOnStandardInputAreDeliveredAndBadLinesIgnored) {
    write("wait.txt", "frames 3\ndump chooser.json\n");
    const std::string input = "not json\\n{\\\"calling_method_name\\\": \\\"Unknown\\\"}\\n";
    const Outcome result = run("--script wait.txt --trace trace.jsonl", input);
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("host message ignored"), std::string::npos) << result.output;
    EXPECT_EQ(events(trace(), "scene").size(), 1u) << "the unknown message changes nothing";
}

TEST_F(PellwickRunTest, BackOnTheSplashClosesTheGameAndEntryPointsRunByName) {
    write("back.txt", "host ScaleMyView 90\nhost ScaleMyView lots\nwait 0.6\nback\nframes 100\ndump never.json\n");
    const Outcome result = run("--script back.txt --trace trace.jsonl");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "never.json")) << "getInstance closes the game";
    EXPECT_NE(result.output.find("\"lots\""), std::string::npos);
    const auto writes = events(trace(), "userdefault");
    EXPECT_TRUE(std::any_of(writes.begin(), writes.end(), [](const auto& w) {
        return w["key"] == "Scale_Ratio" && std::abs(w["value"].template get<double>() - 0.9) < 1e-6;
    }));
}

// Splash, home, the chooser: its progress reset is the only writer of those keys.
constexpr const char* kToTheChooser = "tap 398 157\nwait 1.2\ntap 406 385\nwait 1.2\ndump chooser.json\n";

TEST_F(PellwickRunTest, TheChoosersResetIsInTheFileWhenTheScriptEnds) {
    writeTreatedStore();
    write("chooser.txt", kToTheChooser);
    const Outcome result = run("--script chooser.txt");
    ASSERT_EQ(result.status, 0) << result.output;
    expectReset(store());
}

TEST_F(PellwickRunTest, TheChoosersResetIsInTheFileWhenTheGameIsKilledBetweenFrames) {
    writeTreatedStore();
    write("chooser.txt", std::string(kToTheChooser) + "frames 100000000\n");
    const pid_t game = spawn("--script chooser.txt");
    // The dump is written between frames, after the frame that built the chooser.
    ASSERT_TRUE(waitFor(folder / "chooser.json"));
    ::kill(game, SIGKILL);
    EXPECT_EQ(exitStatus(game), -SIGKILL);
    expectReset(store());
}

TEST_F(PellwickRunTest, SigtermQuitsTheOrdinaryWay) {
    write("long.txt", "frames 2\ndump started.json\nframes 100000000\n");
    const pid_t game = spawn("--script long.txt");
    ASSERT_TRUE(waitFor(folder / "started.json"));
    ::kill(game, SIGTERM);
    EXPECT_EQ(exitStatus(game), 0);
    EXPECT_TRUE(store().is_object());
}

TEST_F(PellwickRunTest, ASecondGameOnTheSameDataFolderSaysSoAndExits) {
    write("long.txt", "dump started.json\nframes 100000000\n");
    const pid_t first = spawn("--script long.txt");
    ASSERT_TRUE(waitFor(folder / "started.json"));
    write("short.txt", "frames 1\n");
    const Outcome second = run("--script short.txt");
    ::kill(first, SIGKILL);
    exitStatus(first);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.output.find("another pellwick is running with the data folder"), std::string::npos)
        << second.output;
    EXPECT_EQ(run("--script short.txt").status, 0) << "the lock goes with the killed game";
}

TEST_F(PellwickRunTest, ADumpOrScreenshotThatCannotBeWrittenIsLoggedAndTheRunGoesOn) {
    write("a-file", "");
    write("outputs.txt", "dump a-file/tree.json\nscreenshot a-file/shot.png\ndump /proc/no/tree.json\nframes 1\n"
                         "dump tree.json\n");
    const Outcome result = run("--script outputs.txt");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("dump a-file/tree.json: could not make its folder"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("screenshot a-file/shot.png: could not make its folder"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder / "tree.json"));
}

TEST_F(PellwickRunTest, HelpListsTheOptionsAndBadArgumentsAreRefused) {
    const Outcome help = run("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--data-dir", "--lang", "--window", "--headless", "--script", "--trace", "--assets"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    EXPECT_EQ(run("--window huge").status, 2);
}

} // namespace
