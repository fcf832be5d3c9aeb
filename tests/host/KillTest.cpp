// The desktop program killed with SIGKILL in the middle of write-heavy play, at the frames where
// the game writes its store (read from a rehearsal's trace, so the kills land in play on a slow
// machine as on a fast one): after each kill the store parses, every key holds its old value or
// one the game writes, and what the kill left behind is cleaned up by the next start.
#include "ProgramFixture.h"

#include <engine/desktop/FileUserDefaults.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include <sys/wait.h>

namespace {

constexpr int kKills = 110;

// Every kind of write the game makes: the launch's, the chooser's reset (73 keys), and the ad
// flag and the banner scale from the host, there and back home. The chooser must be in before
// the back key, or the key closes the game.
constexpr const char* kWriteHeavyScript = "tap 398 157\nwait 1.2\ntap 406 385\nwait 1.2\nhost isAdColonyAdAvailable\n"
                                          "host ScaleMyView 90\nback\nhost AdColonyVideoShown\nhost ScaleMyView 80\n"
                                          "wait 0.5\n";

// What a key may hold after a kill: its old value or one the game writes.
std::map<std::string, std::set<std::string>> allowedValues(const nlohmann::json& old) {
    std::map<std::string, std::set<std::string>> allowed;
    for (const auto& [key, value] : old.items()) allowed[key].insert(value.dump());
    for (const auto& [key, value] : old.items())
        if (value == true) allowed[key].insert("false");
    allowed["Emoji"].insert("0");
    for (const char* scale : {"1.0", "0.8999999761581421", "0.800000011920929"}) allowed["Scale_Ratio"].insert(scale);
    allowed["Ad_Gravity_Bottom"].insert("false");
    allowed["isAdColonyAdAvailable"] = {"true", "false"};
    return allowed;
}

nlohmann::json oldStore() {
    nlohmann::json old = nlohmann::json::object();
    for (const std::string& key : progressKeys()) old[key] = true;
    old["Emoji"] = 7;
    old["Scale_Ratio"] = 0.5;
    old["Ad_Gravity_Bottom"] = true;
    old["isAdColonyAdAvailable"] = false;
    old["KeptByAnotherVersion"] = 42;
    return old;
}

using KillTest = ProgramFixture;

// The frames in which the game writes, in order.
std::vector<int> writeFrames(const std::vector<nlohmann::json>& writes) {
    std::vector<int> frames;
    for (const auto& write : writes)
        if (const int frame = write["frame"]; frames.empty() || frames.back() != frame) frames.push_back(frame);
    return frames;
}

// Follows the running game's trace until it reaches `frame`; false if the game ends first or
// a minute goes by.
bool reachesFrame(pid_t game, TraceFollower& trace, int frame) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
        for (const auto& line : trace.newLines())
            if (line.is_object() && line.value("frame", -1) >= frame) return true;
        if (::waitpid(game, nullptr, WNOHANG) != 0) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return false;
}

TEST_F(KillTest, EveryKillLeavesAStoreThatParsesWithOldOrNewValuesAndNothingTheNextStartCannotClean) {
    const auto file = folder / "data" / "userdefaults.json";
    std::filesystem::create_directories(folder / "data");
    write("play.txt", kWriteHeavyScript);
    const nlohmann::json old = oldStore();
    const auto allowed = allowedValues(old);

    std::ofstream(file) << old.dump(2);
    const Outcome rehearsal = run("--script play.txt --trace rehearsal.jsonl");
    ASSERT_EQ(rehearsal.status, 0) << rehearsal.output;
    const std::vector<int> marks = writeFrames(events(trace("rehearsal.jsonl"), "userdefault"));
    ASSERT_EQ(events(trace("rehearsal.jsonl"), "scene").size(), 4u) << "splash, home, the chooser and home again";

    int changed = 0, temporariesLeft = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        // The marks are spread over the whole play.
        const int mark = marks[static_cast<std::size_t>(kill) * marks.size() / kKills];
        SCOPED_TRACE("kill " + std::to_string(kill) + " at frame " + std::to_string(mark));
        std::ofstream(file) << old.dump(2);
        std::filesystem::remove(folder / "trace.jsonl");
        TraceFollower trace(folder / "trace.jsonl");
        const pid_t game = spawn("--script play.txt --trace trace.jsonl", "/dev/null", "/dev/null");
        const bool reached = reachesFrame(game, trace, mark);
        ::kill(game, SIGKILL);
        const int status = exitStatus(game);
        ASSERT_TRUE(reached) << "the game ended or stalled before the frame";
        EXPECT_EQ(status, -SIGKILL);

        std::ifstream in(file);
        const nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(store.is_object()) << "the store parses";
        for (const auto& [key, values] : allowed) {
            // A key the game does not know goes with the launch's first write.
            if (key == "KeptByAnotherVersion" && !store.contains(key)) continue;
            ASSERT_TRUE(store.contains(key)) << key;
            EXPECT_TRUE(values.count(store[key].dump())) << key << " holds " << store[key].dump();
        }
        // A write is in the file by the end of the frame it was made in, or of the next one when
        // made between frames; so two frames after the first write, the file holds it.
        if (mark > marks.front() + 1) {
            EXPECT_NE(store, old) << "the first write is kept";
        }
        if (store != old) ++changed;
        if (std::filesystem::exists(file.string() + ".tmp")) {
            ++temporariesLeft;
            engine::desktop::FileUserDefaults nextStart(file);
            EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
        }
    }
    std::printf("%d kills at %zu write frames: %d after the store changed, %d left a temporary file\n", kKills,
                marks.size(), changed, temporariesLeft);
}

} // namespace
