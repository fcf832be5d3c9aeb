// The desktop program killed with SIGKILL at random moments of write-heavy play: after each
// kill the store parses, every key holds its old value or one the game writes, and what the
// kill left behind is cleaned up by the next start.
#include <engine/desktop/FileUserDefaults.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

namespace {

constexpr int kKills = 110;

// Into the chooser (73 writes) and back home, again and again, with the ad flag and the banner
// scale written on the way.
std::string writeHeavyScript() {
    std::string script = "tap 398 157\n";
    for (int round = 0; round < 40; ++round)
        script += "wait 1.2\ntap 406 385\nwait 0.4\nhost isAdColonyAdAvailable\nhost ScaleMyView 90\nback\n"
                  "host AdColonyVideoShown\nhost ScaleMyView 80\n";
    return script;
}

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
    for (int i = 0; i < 12; ++i)
        for (const char* pattern : {"Injury_%d_Cleared", "Joystick_Injury_%d_Cleared", "PlayArea2_%d_Injury",
                                    "PlayArea1_%d_Injury"}) {
            char key[64];
            std::snprintf(key, sizeof key, pattern, i);
            old[key] = true;
        }
    old["isDoneBrush"] = true;
    old["isGermDone"] = true;
    old["Emoji"] = 7;
    old["Scale_Ratio"] = 0.5;
    old["Ad_Gravity_Bottom"] = true;
    old["isAdColonyAdAvailable"] = false;
    old["KeptByAnotherVersion"] = 42;
    return old;
}

TEST(KillTest, EveryKillLeavesAStoreThatParsesWithOldOrNewValuesAndNothingTheNextStartCannotClean) {
    std::random_device seed;
    std::mt19937 random(seed());
    const auto folder = std::filesystem::temp_directory_path() / ("pellwick-kill-" + std::to_string(seed()));
    const auto data = folder / "data";
    const auto file = data / "userdefaults.json";
    std::filesystem::create_directories(data);
    std::ofstream(folder / "play.txt") << writeHeavyScript();
    const nlohmann::json old = oldStore();
    const auto allowed = allowedValues(old);

    const std::string command = "cd '" + folder.string() + "' && exec '" PELLWICK_PROGRAM
                                "' --headless --data-dir data --script play.txt > /dev/null 2>&1 < /dev/null";
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    int changed = 0, temporariesLeft = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        std::ofstream(file) << old.dump(2);
        pid_t game = 0;
        ASSERT_EQ(::posix_spawn(&game, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 700'000)(random)));
        ::kill(game, SIGKILL);
        int status = 0;
        ::waitpid(game, &status, 0);

        std::ifstream in(file);
        const nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(store.is_object()) << "the store parses";
        for (const auto& [key, values] : allowed) {
            // A key the game does not know goes with the launch's first write.
            if (key == "KeptByAnotherVersion" && !store.contains(key)) continue;
            ASSERT_TRUE(store.contains(key)) << key;
            EXPECT_TRUE(values.count(store[key].dump())) << key << " holds " << store[key].dump();
        }
        if (store != old) ++changed;
        if (std::filesystem::exists(file.string() + ".tmp")) {
            ++temporariesLeft;
            engine::desktop::FileUserDefaults nextStart(file);
            EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
        }
    }
    std::printf("%d kills: %d after the store changed, %d left a temporary file\n", kKills, changed, temporariesLeft);
    EXPECT_GT(changed, kKills / 8) << "the kills fall during play, not only before it";
    std::filesystem::remove_all(folder);
}

} // namespace
