/*
 * Checks the script reader, the player that spreads a script over frames, and the command line
 * reader. Script text goes through parse, which yields either the commands or an error message.
 * For timing, play feeds the parsed commands to a ScriptPlayer, whose calls a Recorder turns into
 * strings of frame number and action, so a whole run compares as one list. The command line test
 * stands apart and calls its reader directly.
 */
#include "CommandLine.h"
#include "Script.h"
#include "ScriptPlayer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::variant<Script, std::string> parse(const std::string& text) {
    std::istringstream in(text);
    return parseScript(in);
}

TEST(ScriptTest, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
    auto result = parse(
        "# launch, then play\n"
        "\n"
        "wait 0.5\n"
        "frames 3   # settle\n"
        "down 10 20\nmove 11 21\nup 12 22\ntap 398 236\n"
        "drag 0 0 100 50 4\n"
        "back\n"
        "message {\"calling_method_name\": \"ChangeLabelSelector\", \"calling_method_params\": \"#1\"}\n"
        "host ScaleMyView 90\nhost saveShareCallback\n"
        "background\nforeground\n"
        "screenshot shots/splash.png\ndump tree.json\nquit\n");
    // The text after << is evaluated only when the assertion fails, which is exactly when the
    // variant holds the message.
    ASSERT_TRUE(std::holds_alternative<Script>(result)) << std::get<std::string>(result);
    const Script& script = std::get<Script>(result);
    // The text has 18 lines; the comment and the blank line yield no command, which leaves 16.
    ASSERT_EQ(script.size(), 16u);
    EXPECT_DOUBLE_EQ(script[0].seconds, 0.5);
    EXPECT_EQ(script[1].count, 3);
    EXPECT_EQ(script[5].from, (engine::Point{398, 236}));
    EXPECT_EQ(script[6].to, (engine::Point{100, 50}));
    EXPECT_EQ(script[6].count, 4);
    EXPECT_NE(script[8].text.find("\"#1\""), std::string::npos) << "a # inside the JSON is no comment";
    EXPECT_EQ(script[9].name, "ScaleMyView");
    EXPECT_EQ(script[9].text, "90");
    EXPECT_EQ(script[13].text, "shots/splash.png");
    EXPECT_EQ(script[15].line, 18);
}

TEST(ScriptTest, ALineThatCannotBeReadNamesItsNumber) {
    // Each pair is a script and a fragment its error must contain. Several sit just past a limit,
    // such as 0 steps for a drag or a repeat of 100001, so a changed limit shows up here.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\njump 3 4\n", "line 2: unknown command \"jump\""},
        {"tap 10\n", "line 1: tap takes 2 numbers"},
        {"tap ten 20\n", "\"ten\" is not a number"},
        {"wait -1\n", "from 0 to a million seconds"},
        {"wait 1e300\n", "from 0 to a million seconds"},
        {"frames 2.5\n", "whole number"},
        {"frames 3000000000\n", "whole number of frames from 0"},
        {"drag 0 0 1 1 0\n", "from 1 to 100000"},
        {"drag 0 0 1 1 100000000\n", "from 1 to 100000"},
        {"tap 1e300 5\n", "within a million"},
        {"drag 0 0 5 -1e39 2\n", "within a million"},
        {"down2 5\n", "takes 2 numbers"},
        {"message {not json\n", "JSON"},
        {"host launchMissiles\n", "entry point"},
        {"host ScaleMyView\n", "takes a text"},
        {"screenshot shot.jpg\n", ".png"},
        {"back now\n", "takes nothing"},
        {"move 1 1 x0\n", "line 1: move repeat count takes a whole number from 1 to 100000"},
        {"move 1 1 x2.5\n", "repeat count takes a whole number"},
        {"move 1 1 x-3\n", "repeat count takes a whole number"},
        {"back x100001\n", "repeat count takes a whole number"},
        {"tap 1 1 x3 x3\n", "tap takes 2 numbers"},
    };
    for (const auto& [text, expected] : cases) {
        auto result = parse(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << text;
        EXPECT_NE(std::get<std::string>(result).find(expected), std::string::npos)
            << text << " gave: " << std::get<std::string>(result);
    }
}

// Records what the player did in which frame.
struct Recorder : ScriptContext {
    // The loop in play raises this, not the player, and time is derived from it.
    int frame = 0;
    std::vector<std::string> seen;
    void note(const std::string& what) { seen.push_back(std::to_string(frame) + " " + what); }
    void touch(engine::TouchPhase phase, engine::Point p, int finger) override {
        // Indexed by the numeric value of the phase, so the order must match that of
        // engine::TouchPhase.
        const char* names[] = {"down", "move", "up", "cancel"};
        // Finger 1 is written as the script writes it, giving "down2" for the second finger. Only
        // the whole part of x is kept, so a wrong y would go unnoticed.
        note(std::string(names[static_cast<int>(phase)]) + (finger == 1 ? "2 " : " ") +
             std::to_string(static_cast<int>(p.x)));
    }
    void back() override { note("back"); }
    void message(const std::string&) override { note("message"); }
    void entryPoint(const std::string& name, const std::string&) override { note(name); }
    void background() override { note("background"); }
    void foreground() override { note("foreground"); }
    void screenshot(const std::filesystem::path&) override { note("screenshot"); }
    void dump(const std::filesystem::path&) override { note("dump"); }
    // Sixty frames make a second, so `wait 0.5` ends at frame 30.
    double time() const override { return frame / 60.0; }
};

// The text must parse, or std::get throws. The frame limit ends a run whose player never finishes.
// A call that returns false does not raise the frame, so "end" carries the number of the frame in
// which the script ran out.
std::vector<std::string> play(const std::string& text, int maxFrames = 1000) {
    ScriptPlayer player(std::get<Script>(parse(text)));
    Recorder recorder;
    while (recorder.frame < maxFrames && player.beforeFrame(recorder)) ++recorder.frame;
    recorder.note("end");
    return recorder.seen;
}

TEST(ScriptPlayerTest, EachInputTakesAFrameAndWaitsCountGameTime) {
    // The tap takes frames 0 and 1. The drag presses in frame 2, moves a third of the way in each
    // of frames 3 to 5 and lifts in frame 6. The screenshot takes no frame of its own, so `back`
    // shares frame 7 with it.
    EXPECT_EQ(play("tap 5 5\ndrag 0 0 30 0 3\nscreenshot a.png\nback\n"),
              (std::vector<std::string>{"0 down 5", "1 up 5", "2 down 0", "3 move 10", "4 move 20", "5 move 30",
                                        "6 up 30", "7 screenshot", "7 back", "8 end"}));
    EXPECT_EQ(play("down 1 1\ndown2 2 2\nmove2 3 3\nmove 4 4\nup2 5 5\nup 6 6\n"),
              (std::vector<std::string>{"0 down 1", "1 down2 2", "2 move2 3", "3 move 4", "4 up2 5", "5 up 6",
                                        "6 end"}));
    // The half second ends at frame 30, two more frames lead to 32, and `quit` ends the run there,
    // so the tap after it leaves no trace.
    EXPECT_EQ(play("wait 0.5\ndump a.json\nframes 2\nhost saveShareCallback\nquit\ntap 1 1\n"),
              (std::vector<std::string>{"30 dump", "32 saveShareCallback", "32 end"}));
}

TEST(ScriptPlayerTest, ALastWordXNRunsTheLineNTimesInARow) {
    // The repeat word must be taken off before the rest is read: the text stays "90" and the JSON
    // stays whole, with the count kept in `repeat`.
    const Script script = std::get<Script>(
        parse("host ScaleMyView 90 x2\nmessage {\"calling_method_name\": \"x\"} x2\nmove 4 4 x3 # a comment\n"));
    EXPECT_EQ(script[0].text, "90");
    EXPECT_EQ(script[0].repeat, 2);
    EXPECT_EQ(script[1].text, "{\"calling_method_name\": \"x\"}");
    EXPECT_EQ(script[2].repeat, 3);
    // Repeated inputs take their frames again, while both messages fall in frame 9 because a
    // message takes none. `frames 2 x2` then waits four frames, so the dump comes in frame 13.
    EXPECT_EQ(play("move 4 4 x3\ntap 5 5 x2\nback x2\nmessage {} x2\nframes 2 x2\ndump a.json\n"),
              (std::vector<std::string>{"0 move 4", "1 move 4", "2 move 4", "3 down 5", "4 up 5", "5 down 5", "6 up 5",
                                        "7 back", "8 back", "9 message", "9 message", "13 dump", "13 end"}));
}

TEST(CommandLineTest, ReadsTheOptionsAndRejectsWhatItCannotRead) {
    const char* good[] = {"pellwick", "--headless", "--window", "1080x1920", "--lang", "fr", "--data-dir", "/tmp/d",
                          "--script", "s.txt", "--trace", "t.jsonl", "--assets", "a"};
    // The count includes the program's name and must be kept equal to the length of the array
    // above.
    auto parsed = parseCommandLine(14, good);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const Options& options = std::get<Options>(parsed);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.window, (engine::Size{1080, 1920}));
    EXPECT_EQ(*options.language, "fr");
    EXPECT_EQ(*options.dataDir, "/tmp/d");

    // One mistake per line: no size, a width of zero, a language that is not accepted, a missing
    // value and an unknown option. The second word identifies the case when it fails.
    const std::vector<std::vector<const char*>> bad = {
        {"pellwick", "--window", "big"}, {"pellwick", "--window", "0x10"}, {"pellwick", "--lang", "french"},
        {"pellwick", "--script"},        {"pellwick", "--fly"}};
    for (const auto& args : bad)
        EXPECT_TRUE(std::holds_alternative<std::string>(parseCommandLine(static_cast<int>(args.size()), args.data())))
            << args[1];
    EXPECT_NE(usage().find("--headless"), std::string::npos);
}

} // namespace
