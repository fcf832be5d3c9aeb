// The desktop program as a user runs it: headless, driven by a script, read back through its
// trace, dumps and screenshots.
#include "Harness.h"
#include "ProgramFixture.h"
#include "TestImages.h"

#include <engine/AssetCatalog.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts the built program as a child process, feeds it a small script written by the test or one
// from the scripts folder, and judges it by exit status, printed output, trace lines, dumps,
// screenshots and the stored progress file. Short tests work in the fixture's own folder, while
// the long scripts run in a folder emptied by freshScreens so that people can look at the pictures
// afterwards. Tests that signal a live game first wait for a dump file, which proves how far the
// script has come, and reap the child before they read what it left. A scene list or stored map is
// rebuilt from the trace in file order, so a later value replaces an earlier one.
class PellwickRunTest : public ProgramFixture {
protected:
    // A store from an earlier treatment: everything done, emoji 7.
    void writeTreatedStore() {
        // Call this before the program starts. With every key at true, a false found afterwards
        // can only come from a reset.
        std::filesystem::create_directories(folder / "data");
        nlohmann::json old = nlohmann::json::object();
        for (const std::string& key : progressKeys()) old[key] = true;
        old["Emoji"] = 7;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any game can read it.
        std::ofstream(folder / "data" / "userdefaults.json") << old.dump();
    }
    // Every progress key false and no emoji, as the chooser leaves them.
    static void expectReset(const nlohmann::json& store) {
        // Calling value() on anything but an object throws, so this check comes first. A failed
        // ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(store.is_object()) << store.dump();
        // The fallbacks are the wrong answers on purpose: a missing key reads as true and a
        // missing Emoji as -1, so absence fails just as a value left unreset does.
        for (const std::string& key : progressKeys()) EXPECT_EQ(store.value(key, true), false) << key;
        EXPECT_EQ(store.value("Emoji", -1), 0);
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
    // The status is asserted before any output is read, since a run that failed may have left no
    // trace or dump; the program's own words become the failure message.
    ASSERT_EQ(result.status, 0) << result.output;

    const auto lines = trace();
    const auto scenes = events(lines, "scene");
    // Must be an ASSERT: the lines below index entries 0 and 1.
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
        // The size is empty when the file cannot be read as a PNG, so it is asserted before it is
        // dereferenced.
        const auto size = engine::readPngSize(folder / shot);
        ASSERT_TRUE(size) << shot;
        EXPECT_EQ(size->width, 640);
        EXPECT_EQ(size->height, 960);
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "userdefaults.json"));
}

// The scripts leave their screenshots in the build tree's screens/NAME/shots for people to look at.
// Each script writes into its own folder there, so scripts may run side by side.
std::filesystem::path freshScreens(const std::string& script) {
    const std::filesystem::path screens = std::filesystem::path(PELLWICK_SCREENS_DIR) / script;
    // Leftovers from an earlier run would be counted as this run's screenshots, hiding one that
    // the script no longer takes. Two tests must not pass the same name, or one would wipe the
    // other's folder while it is in use.
    std::filesystem::remove_all(screens);
    std::filesystem::create_directories(screens);
    return screens;
}

TEST_F(PellwickRunTest, TheFrontScreensScriptGoesFromLaunchThroughTheLanguageOverlayToPhaseOne) {
    const std::filesystem::path screens = freshScreens("front-screens");
    // The scripts folder is a string literal joined in at compile time. The single quotes keep a
    // path with spaces as one argument for the shell.
    const Outcome result = runIn(screens, "--script '" PELLWICK_SCRIPTS_DIR "/front-screens.txt' --trace trace.jsonl");
    ASSERT_EQ(result.status, 0) << result.output;
    std::vector<std::string> classes;
    std::ifstream in(screens / "trace.jsonl");
    // The trace holds one JSON object per line, so each line is parsed by itself. A line cut short
    // makes parse throw, which fails the test.
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "scene") classes.push_back(event["class"]);
    }
    // The whole list is compared, so an extra scene change fails as surely as a missing one.
    // HelloWorld is expected twice in a row.
    EXPECT_EQ(classes, (std::vector<std::string>{"SplashActivity", "HelloWorld", "HelloWorld", "CharacterSelection",
                                                 "Playarea1"}));
    // Counts every entry in the folder whatever its kind, so a dump added to this script's shots
    // folder would change the number. The empty braces stand for the end iterator.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(screens / "shots"), {}), 10);
}

TEST_F(PellwickRunTest, ThePhaseOneScriptTreatsEveryTroubleAndHearsEveryLine) {
    const std::filesystem::path screens = freshScreens("phase-one");
    const Outcome result = runIn(screens, "--script '" PELLWICK_SCRIPTS_DIR "/phase-one.txt' --trace trace.jsonl");
    ASSERT_EQ(result.status, 0) << result.output;
    // The map keeps the last value written for each key, while the list keeps repeats, which the
    // exact counts below depend on.
    std::map<std::string, nlohmann::json> stored;
    std::vector<std::string> played;
    std::ifstream in(screens / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "userdefault") stored[event["key"]] = event["value"];
        // The event is const, and asking a const json for a missing key with square brackets is
        // not allowed, so contains() has to be tested first.
        if (event["event"] == "sound" && event.contains("name")) played.push_back(event["name"]);
    }
    // A key that was never traced is created here as null, which is not equal to true, so a
    // missing treatment fails too.
    for (int item = 0; item <= 6; ++item) EXPECT_EQ(stored["PlayArea1_" + std::to_string(item) + "_Injury"], true) << item;
    EXPECT_EQ(stored["isDoneBrush"], true);
    EXPECT_EQ(stored["isGermDone"], true);
    auto heard = [&](const std::string& name) { return std::count(played.begin(), played.end(), name); };
    EXPECT_EQ(heard("SoundParticle.m4a"), 5) << "one burst for each of the five tasks";
    // These are compared with the traced names character by character, so the spelling, the
    // doubled spaces and the space before an ending have to stay as they are.
    for (const char* line : {"I think something's worng with my tongue.mp3", "Brushing time.mp3", "Water spray please .mp3",
                             "Thanks ! .mp3", "ohhh, its soothing.mp3", "germs'll  Damage my teeth.mp3",
                             "thanks for helping doctor !!.mp3"})
        EXPECT_EQ(heard(line), 1) << line;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(screens / "shots"), {}), 11);
}

TEST_F(PellwickRunTest, TheCloseUpsScriptTreatsEveryTargetOfBothAndEachFinishLeavesPhaseThreeAlone) {
    const std::filesystem::path screens = freshScreens("close-ups");
    const Outcome result = runIn(screens, "--script '" PELLWICK_SCRIPTS_DIR "/close-ups.txt' --trace trace.jsonl");
    ASSERT_EQ(result.status, 0) << result.output;
    std::map<std::string, nlohmann::json> stored;
    std::vector<std::string> classes;
    std::ifstream in(screens / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "userdefault") stored[event["key"]] = event["value"];
        if (event["event"] == "scene") classes.push_back(event["class"]);
    }
    // Each number stands for two keys, one for each close-up: target 0 checks
    // Joystick_Injury_0_Cleared and Injury_0_Cleared.
    for (int target = 0; target < 12; ++target) {
        EXPECT_EQ(stored["Joystick_Injury_" + std::to_string(target) + "_Cleared"], true) << target;
        EXPECT_EQ(stored["Injury_" + std::to_string(target) + "_Cleared"], true) << target;
    }
    // Without seven entries, end() - 7 would point before the start of the list.
    ASSERT_GE(classes.size(), 7u);
    // Only the tail is compared: phase three, then each close-up followed by its fade and the
    // return to phase three. How the script got there is left open.
    EXPECT_EQ(std::vector<std::string>(classes.end() - 7, classes.end()),
              (std::vector<std::string>{"PlayArea3", "JoyStickView", "TransitionFadeDown", "PlayArea3", "OpenJoyStickView",
                                        "TransitionFadeDown", "PlayArea3"}));
    std::ifstream dumpFile(screens / "shots" / "close-ups.json");
    EXPECT_EQ(nlohmann::json::parse(dumpFile)["scenes"], nlohmann::json::array({"PlayArea3"}))
        << "each finished close-up took the phase three beneath it along";
    // Filtered by extension because close-ups.json lies in the same folder and is not a
    // screenshot.
    const auto shots = std::count_if(std::filesystem::directory_iterator(screens / "shots"), {},
                                     [](const auto& entry) { return entry.path().extension() == ".png"; });
    EXPECT_EQ(shots, 16);
}

// One row of the table of scripts run by the parameterised test below. A new row needs a script
// file whose name is the row's name with dashes for underscores.
struct TreatmentScript {
    // Also serves as the test's name suffix, where GoogleTest accepts only letters, digits and
    // underscores; that is why the dashes of the file name cannot stand here.
    const char* name;
    // The last two scene changes of the run.
    std::vector<std::string> lastScenes;
    // A trace event that only the scene's own rules make.
    std::function<bool(const nlohmann::json&)> proof;
    long shots;
};

// Each proof checks the kind of event before it reads the other fields. The order matters, because
// the events arrive const and other kinds of event need not have those keys.
const TreatmentScript kTreatmentScripts[] = {
    {"phase_three",
     {"PlayArea3", "JoyStickView"},
     [](const nlohmann::json& e) { return e["event"] == "log" && e["line"] == "Done Open Zoom View"; },
     6},
    {"phase_four",
     {"PlayArea3", "PlayArea4"},
     [](const nlohmann::json& e) { return e["event"] == "userdefault" && e["key"] == "Emoji" && e["value"] == 12; },
     8},
};

// GoogleTest finds this through the type's namespace and uses it in failure messages and test
// listings; without it the struct would be printed as raw bytes.
void PrintTo(const TreatmentScript& script, std::ostream* out) { *out << script.name; }

class TreatmentScriptRunTest : public PellwickRunTest, public ::testing::WithParamInterface<TreatmentScript> {};

TEST_P(TreatmentScriptRunTest, PlaysItsScenesAndLeavesItsScreenshots) {
    const TreatmentScript& script = GetParam();
    std::string file = script.name;
    // Turns the row's name into the file's name: phase_three becomes phase-three, which names both
    // the script phase-three.txt and the screens folder.
    std::replace(file.begin(), file.end(), '_', '-');
    const std::filesystem::path screens = freshScreens(file);
    const Outcome result = runIn(screens, "--script '" PELLWICK_SCRIPTS_DIR "/" + file + ".txt' --trace trace.jsonl");
    ASSERT_EQ(result.status, 0) << result.output;
    std::vector<std::string> classes;
    bool proved = false;
    std::ifstream in(screens / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "scene") classes.push_back(event["class"]);
        // One matching event anywhere in the run is enough, and once it is found the proof is not
        // called again.
        proved = proved || script.proof(event);
    }
    // Guards the end() - 2 below in the same way as any tail comparison needs.
    ASSERT_GE(classes.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(classes.end() - 2, classes.end()), script.lastScenes);
    EXPECT_TRUE(proved);
    const auto shots = std::count_if(std::filesystem::directory_iterator(screens / "shots"), {},
                                     [](const auto& entry) { return entry.path().extension() == ".png"; });
    EXPECT_EQ(shots, script.shots);
}

// The generator replaces the default numbering, so a failing row is reported by its script's name.
INSTANTIATE_TEST_SUITE_P(Scripts, TreatmentScriptRunTest, ::testing::ValuesIn(kTreatmentScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// A screenshot of every stage of phase two, the open picker and the clock among them.
TEST_F(PellwickRunTest, ThePhaseTwoScriptTreatsEveryTroubleAndLeavesAScreenshotOfEachStage) {
    const std::filesystem::path screens = freshScreens("phase-two");
    const Outcome result = runIn(screens, "--script '" PELLWICK_SCRIPTS_DIR "/phase-two.txt' --trace trace.jsonl");
    ASSERT_EQ(result.status, 0) << result.output;
    std::vector<std::string> classes;
    // A set of keys that were true at some time: unlike a map of last values, it would not notice
    // a key set back to false later.
    std::set<std::string> treated;
    std::vector<std::string> sounds;
    std::ifstream in(screens / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "scene") classes.push_back(event["class"]);
        if (event["event"] == "userdefault" && event["value"] == true) treated.insert(event["key"]);
        // Only starts of a sound count; other operations on a sound are passed over, so they
        // cannot inflate the burst count.
        if (event["event"] == "sound" && event["op"] == "play") sounds.push_back(event["name"]);
    }
    EXPECT_EQ(classes, (std::vector<std::string>{"SplashActivity", "HelloWorld", "CharacterSelection", "Playarea1",
                                                 "Playarea2", "PlayArea3"}));
    for (int n = 0; n <= 9; ++n) EXPECT_TRUE(treated.count("PlayArea2_" + std::to_string(n) + "_Injury")) << n;
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SoundParticle.m4a"), 5) << "a burst for each stage";
    // Each line must be heard at least once. Repeats are allowed here, where the phase one test
    // asks for exactly one.
    for (const char* line : {"Oops ! Still my mouth is stinky.mp3", "remove chocolates from the teeth.mp3",
                             "Band-aid for scar .mp3", "Choose a cool band-aid.mp3", "it'll take time to heal.mp3",
                             "ahh sore on my  tongue !!.mp3", "its so cold ! .mp3", "please remove glass pieces.mp3",
                             "Oooooh ! It hurts.mp3", "Eeeeeh !!!.mp3", "Whiten up my teeth please.mp3"})
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), line), sounds.end()) << line;
    int shots = 0;
    // The comparison yields 0 or 1, so adding it counts the PNG files and passes over anything
    // else in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(screens / "shots")) shots += entry.path().extension() == ".png";
    EXPECT_EQ(shots, 15);
}

// Every key the treatment sets, by the moment the finale is left: each phase's troubles, both
// close-ups' targets, the brushing, the germs and the emoji.
std::vector<std::string> treatmentKeys() {
    // Gives 43 keys: these 2, then 7 for phase one, 10 for phase two and 12 times 2 for the
    // close-ups. All of them hold true or false; Emoji holds a number and is checked apart from
    // them.
    std::vector<std::string> keys{"isDoneBrush", "isGermDone"};
    for (int item = 0; item <= 6; ++item) keys.push_back("PlayArea1_" + std::to_string(item) + "_Injury");
    for (int item = 0; item <= 9; ++item) keys.push_back("PlayArea2_" + std::to_string(item) + "_Injury");
    for (int target = 0; target <= 11; ++target) {
        keys.push_back("Joystick_Injury_" + std::to_string(target) + "_Cleared");
        keys.push_back("Injury_" + std::to_string(target) + "_Cleared");
    }
    return keys;
}

TEST_F(PellwickRunTest, TheWholeTreatmentScriptPlaysEveryScenePastTheFinaleAndTheChooserStartsAfresh) {
    const std::filesystem::path screens = freshScreens("whole-treatment");
    const Outcome result = runIn(screens, "--script '" PELLWICK_SCRIPTS_DIR "/whole-treatment.txt' --trace trace.jsonl");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("peak texture memory "), std::string::npos) << "the run reports what its images held";
    std::vector<std::string> classes;
    // A copy of the store as it stood just before the chooser's second reset. The first visit to
    // the chooser also clears keys, but Emoji is not 12 by then, so it takes no copy. If the
    // finale never stores 12, this stays empty.
    std::map<std::string, nlohmann::json> beforeReset;
    std::map<std::string, nlohmann::json> stored;
    std::ifstream in(screens / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "scene") classes.push_back(event["class"]);
        // The lines below read a key and a value, which only this kind of event is sure to have.
        if (event["event"] != "userdefault") continue;
        // The chooser's reset after the finale starts with this key.
        if (event["key"] == "Injury_0_Cleared" && event["value"] == false && stored["Emoji"] == 12) beforeReset = stored;
        // Has to follow the copy above. When Injury_0_Cleared turns false, the copy must still
        // hold its old true; storing first would spoil that one key.
        stored[event["key"]] = event["value"];
    }
    EXPECT_EQ(classes, (std::vector<std::string>{"SplashActivity", "HelloWorld", "CharacterSelection", "Playarea1", "Playarea2",
                                                 "PlayArea3", "JoyStickView", "TransitionFadeDown", "PlayArea3",
                                                 "OpenJoyStickView", "TransitionFadeDown", "PlayArea3", "PlayArea4",
                                                 "CharacterSelection"}));
    ASSERT_FALSE(beforeReset.empty()) << "the finale stored its emoji and the chooser was entered after it";
    // Checks both sides of the reset for each key, so a key that was never treated fails on the
    // first line even though it ends as false.
    for (const std::string& key : treatmentKeys()) {
        EXPECT_EQ(beforeReset[key], true) << key << " before the chooser";
        EXPECT_EQ(stored[key], false) << key << " after the chooser";
    }
    EXPECT_EQ(stored["Emoji"], 0);
    EXPECT_EQ(std::count_if(std::filesystem::directory_iterator(screens / "shots"), {},
                            [](const auto& entry) { return entry.path().extension() == ".png"; }),
              51);
}

TEST_F(PellwickRunTest, ABadScriptLineStopsTheRunNamingTheLine) {
    // The first line is good and the second is not, so the message has to count lines from 1 and
    // quote the text it could not use.
    write("bad.txt", "frames 1\ntap here\n");
    const Outcome result = run("--script bad.txt");
    // Status 2 is expected for a script, trace or argument that cannot be used. A data folder that
    // cannot be made or is already taken gives 1 in the tests further down.
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.output.find("line 2"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("tap here"), std::string::npos) << result.output;
}

TEST_F(PellwickRunTest, HostMessagesOnStandardInputAreDeliveredAndBadLinesIgnored) {
    write("wait.txt", "frames 3\ndump chooser.json\n");
    // After C++ has read this literal, the string still holds backslashes before its quotes and
    // the letter n: two lines in escaped form. The first is not JSON; the second is, but names a
    // method the program does not know.
    const std::string input = "not json\\n{\\\"calling_method_name\\\": \\\"Unknown\\\"}\\n";
    const Outcome result = run("--script wait.txt --trace trace.jsonl", input);
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("host message ignored"), std::string::npos) << result.output;
    // The single scene event is the one from the launch.
    EXPECT_EQ(events(trace(), "scene").size(), 1u) << "the unknown message changes nothing";
}

TEST_F(PellwickRunTest, BackOnTheSplashClosesTheGameAndEntryPointsRunByName) {
    // The first call is expected to store 90 as 0.9. The second has an argument that is no number,
    // which must be named in the output without ending the run. The dump after the back key must
    // never be reached.
    write("back.txt", "host ScaleMyView 90\nhost ScaleMyView lots\nwait 0.6\nback\nframes 100\ndump never.json\n");
    const Outcome result = run("--script back.txt --trace trace.jsonl");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "never.json")) << "getInstance closes the game";
    EXPECT_NE(result.output.find("\"lots\""), std::string::npos);
    const auto writes = events(trace(), "userdefault");
    // The key is compared first because other keys hold booleans, and get<double>() throws on
    // those. The small tolerance allows for a ratio held in single precision, where 0.9 is off by
    // about 2e-8.
    EXPECT_TRUE(std::any_of(writes.begin(), writes.end(), [](const auto& w) {
        return w["key"] == "Scale_Ratio" && std::abs(w["value"].template get<double>() - 0.9) < 1e-6;
    }));
}

// Each write of the store renames a fresh temporary file onto "userdefaults.json". The kernel
// merges an event with an identical one just before it, so the temporary's creation is watched
// too: it stands between two renames.
class StoreWrites {
public:
    // Non-blocking, so that count() can empty the queue and return instead of waiting for another
    // event; close-on-exec keeps the descriptor out of the games started later. The folder is made
    // first because only an existing one can be watched, and the watch does not follow a folder
    // that is deleted and made again.
    explicit StoreWrites(const std::filesystem::path& folder) : watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        std::filesystem::create_directories(folder);
        EXPECT_GE(::inotify_add_watch(watch_, folder.c_str(), IN_CREATE | IN_MOVED_TO), 0);
    }
    ~StoreWrites() { ::close(watch_); }
    // Reads whatever has queued up since the last call and adds it to a running total, so it can
    // be called more than once. On an empty queue read returns -1, which ends the loop.
    int count() {
        // Aligned because the bytes are read in place as event structs. The kernel hands over
        // whole events only, so none is split between two reads.
        alignas(inotify_event) char events[16384];
        for (ssize_t n; (n = ::read(watch_, events, sizeof events)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                // The creations of temporary files are read and passed over; they are there only
                // to keep two renames from merging. An event without a name has length 0 and must
                // not be compared.
                if ((event->mask & IN_MOVED_TO) && event->len > 0 && std::string(event->name) == "userdefaults.json")
                    ++count_;
                // Events vary in size, and len counts the padding after the name.
                // "userdefaults.json" takes 18 bytes with its terminator and is padded to 32, so
                // with the 16 bytes of the struct the next event starts 48 bytes on.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        return count_;
    }

private:
    // The inotify descriptor itself, not the number of the one watch added to it.
    int watch_;
    int count_ = 0;
};

TEST_F(PellwickRunTest, TheLaunchWritesTheStoreOnceWithBothOfItsKeys) {
    std::filesystem::create_directories(folder / "data");
    // The first two values are the opposite of what the launch should leave, so finding 1.0 and
    // false proves that both were written. Emoji shows whether the rest of the file survives.
    std::ofstream(folder / "data" / "userdefaults.json") << R"({"Scale_Ratio": 0.5, "Ad_Gravity_Bottom": true, "Emoji": 7})";
    // Must stand before the run, since inotify reports nothing that happened before the watch was
    // added.
    StoreWrites writes(folder / "data");
    write("launch.txt", "quit\n");
    const Outcome result = run("--script launch.txt");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(writes.count(), 1) << "the launch's two flushes make one write";
    const nlohmann::json stored = store();
    // The fallbacks 0.0 and true differ from the expected values, so a missing key fails. An exact
    // comparison is fine, as 1.0 has an exact binary form.
    EXPECT_EQ(stored.value("Scale_Ratio", 0.0), 1.0) << stored.dump();
    EXPECT_EQ(stored.value("Ad_Gravity_Bottom", true), false) << stored.dump();
    EXPECT_EQ(stored.value("Emoji", 0), 7) << "other keys are kept";
}

// Splash, home, the chooser: its progress reset is the only writer of those keys.
constexpr const char* kToTheChooser = "tap 398 157\nwait 1.2\ntap 406 385\nwait 1.2\ndump chooser.json\n";

TEST_F(PellwickRunTest, TheChoosersResetIsInTheFileWhenTheScriptEnds) {
    writeTreatedStore();
    // The first tap leaves the splash and the second leaves home for the chooser. The closing dump
    // matters most to the tests that kill or pause the game, which use its file as their signal.
    write("chooser.txt", kToTheChooser);
    const Outcome result = run("--script chooser.txt");
    ASSERT_EQ(result.status, 0) << result.output;
    expectReset(store());
}

TEST_F(PellwickRunTest, TheChoosersResetIsInTheFileWhenTheGameIsKilledBetweenFrames) {
    writeTreatedStore();
    // The huge frame count keeps the game running until the signal comes. Should it end by itself,
    // the status check below would fail.
    write("chooser.txt", std::string(kToTheChooser) + "frames 100000000\n");
    // spawn returns while the game is still running, so every path from here should end in
    // exitStatus, which reaps the child.
    const pid_t game = spawn("--script chooser.txt");
    // The dump is written between frames, after the frame that built the chooser.
    ASSERT_TRUE(waitFor(folder / "chooser.json"));
    ::kill(game, SIGKILL);
    // A death by signal is reported as the negative signal number. SIGKILL cannot be caught, so
    // nothing can be saved on the way out: what the file holds was written while the game ran.
    EXPECT_EQ(exitStatus(game), -SIGKILL);
    expectReset(store());
}

TEST_F(PellwickRunTest, SigtermQuitsTheOrdinaryWay) {
    write("long.txt", "frames 2\ndump started.json\nframes 100000000\n");
    const pid_t game = spawn("--script long.txt");
    ASSERT_TRUE(waitFor(folder / "started.json"));
    ::kill(game, SIGTERM);
    // Zero rather than -SIGTERM shows that the program took the signal and ended by its own exit
    // path.
    EXPECT_EQ(exitStatus(game), 0);
    EXPECT_TRUE(store().is_object());
}

TEST_F(PellwickRunTest, InputThatNeverEndsLetsFramesRunAndSigtermStillQuits) {
    write("long.txt", "frames 3\ndump started.json\nframes 100000000\n");
    const pid_t game = spawn("--script long.txt", "/dev/urandom");
    // Kept in a variable instead of asserted, because leaving the test here would abandon a
    // running child. A game that never got to its dump may not heed SIGTERM either, so it gets
    // SIGKILL and the wait below cannot hang.
    const bool started = waitFor(folder / "started.json");
    ::kill(game, started ? SIGTERM : SIGKILL);
    EXPECT_TRUE(started) << "frames run while the input keeps coming";
    EXPECT_EQ(exitStatus(game), 0);
    EXPECT_TRUE(store().is_object());
}

TEST_F(PellwickRunTest, ASecondGameOnTheSameDataFolderSaysSoAndExits) {
    write("long.txt", "dump started.json\nframes 100000000\n");
    const pid_t first = spawn("--script long.txt");
    // The dump shows that the first game is past its start-up, so the second one meets a folder
    // already in use.
    ASSERT_TRUE(waitFor(folder / "started.json"));
    write("short.txt", "frames 1\n");
    const Outcome second = run("--script short.txt");
    ::kill(first, SIGKILL);
    // Waits until the killed game is really gone. The last run below needs the lock free, and a
    // kill alone does not promise that yet.
    exitStatus(first);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.output.find("another pellwick is running with the data folder"), std::string::npos)
        << second.output;
    EXPECT_EQ(run("--script short.txt").status, 0) << "the lock goes with the killed game";
}

TEST_F(PellwickRunTest, ADumpOrScreenshotThatCannotBeWrittenIsLoggedAndTheRunGoesOn) {
    // A plain file stands where the outputs want a folder, so making that folder fails whatever
    // rights the user has.
    write("a-file", "");
    write("outputs.txt", "dump a-file/tree.json\nscreenshot a-file/shot.png\ndump /proc/no/tree.json\nframes 1\n"
                         "dump tree.json\n");
    const Outcome result = run("--script outputs.txt");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("dump a-file/tree.json: could not make its folder"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("screenshot a-file/shot.png: could not make its folder"), std::string::npos);
    // This dump comes last in the script, after three outputs that failed, so its file proves that
    // the run carried on.
    EXPECT_TRUE(std::filesystem::exists(folder / "tree.json"));
}

TEST_F(PellwickRunTest, ADataFolderThatCannotBeMadeEndsTheStartWithAMessage) {
    write("short.txt", "frames 1\n");
    // The link points to itself, so following it never ends and the system gives up with an error.
    std::filesystem::create_directory_symlink("loop", folder / "loop");
    // The second path has a name of 300 characters where Linux file systems commonly allow 255.
    // Neither failure depends on permissions, so the test holds for root too.
    for (const std::string& data : {std::string("loop/data"), std::string(300, 'n') + "/data"}) {
        const Outcome result = run("--data-dir '" + data + "' --script short.txt");
        EXPECT_EQ(result.status, 1) << data.substr(0, 20) << ": " << result.output;
        EXPECT_NE(result.output.find("pellwick: cannot make the data folder"), std::string::npos) << result.output;
    }
}

TEST_F(PellwickRunTest, AFolderWhereNothingCanBeMadePlaysOnWithTheValuesInMemory) {
    // Nothing can be made in sysfs, not even by root.
    write("chooser.txt", std::string(kToTheChooser) + "quit\n");
    // The trace is written to the test's folder, not to the data folder, so it can still show the
    // values being set in memory.
    const Outcome result = run("--data-dir /sys/kernel --script chooser.txt --trace trace.jsonl");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("progress will not be kept"), std::string::npos) << result.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "chooser.json")) << "the game played on";
    EXPECT_FALSE(events(trace(), "userdefault").empty());
    EXPECT_FALSE(std::filesystem::exists("/sys/kernel/userdefaults.json"));
}

TEST_F(PellwickRunTest, WhateverHappensToTheFolderASecondGameIsTurnedAwayAndTheFirstKeepsWriting) {
    // Each row is something done to the data folder behind the back of a running game; the same
    // sequence is then played for every row.
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> change;
    } changes[] = {
        {"the folder deleted", [](const std::filesystem::path& data) { std::filesystem::remove_all(data); }},
        {"the lock file made read-only",
         [](const std::filesystem::path& data) { ::chmod((data / "pellwick.lock").c_str(), 0400); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Each round starts without the folder of the round before, which may hold a finished
        // reset or a read-only lock file.
        std::filesystem::remove_all(folder / "data");
        // A dump left by the first round would satisfy the second round's wait at once, before its
        // game had reached the chooser. The removal of started.json below has the same purpose.
        std::filesystem::remove(folder / "chooser.json");
        // The chooser's reset, some frames after the dump, is the next write.
        write("long.txt", "dump started.json\n" + std::string(kToTheChooser) + "frames 100000000\n");
        const pid_t first = spawn("--script long.txt");
        // As the child is still running, failures are only noted here and asserted after it has
        // been reaped.
        const bool started = waitFor(folder / "started.json");
        std::filesystem::remove(folder / "started.json");
        ::kill(first, SIGSTOP);
        // The first game is stopped at this point, so it cannot write or remake the folder while
        // the change is made and the second game tries its luck. A stopped process still holds its
        // locks.
        change(folder / "data");
        write("short.txt", "frames 1\n");
        const Outcome second = run("--script short.txt");
        ::kill(first, SIGCONT);
        // If the game never started, the second wait is skipped, since it could only run out its
        // time.
        const bool written = started && waitFor(folder / "chooser.json");
        ::kill(first, SIGKILL);
        exitStatus(first);
        ASSERT_TRUE(written);
        EXPECT_EQ(second.status, 1) << second.output;
        EXPECT_NE(second.output.find("another pellwick is running with the data folder"), std::string::npos)
            << second.output;
        // The reset was made after the folder was changed, so finding it in the file shows that
        // the first game still writes to the right place.
        expectReset(store());
    }
}

TEST_F(PellwickRunTest, AFolderAndFilesFoundOpenToOthersAreMadePrivateAtStart) {
    std::filesystem::create_directories(folder / "data");
    ::chmod((folder / "data").c_str(), 0777);
    write("data/userdefaults.json", "{}");
    write("data/pellwick.lock", "");
    write("data/Image_Save.png", "");
    // The modes are set with chmod after the files exist, because the mode of a newly made file is
    // cut down by the umask and would not reliably be 0666.
    for (const char* file : {"userdefaults.json", "pellwick.lock", "Image_Save.png"})
        ::chmod((folder / "data" / file).c_str(), 0666);
    write("short.txt", "frames 1\n");
    const Outcome result = run("--script short.txt");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("was open to others (0777); made private (0700)"), std::string::npos)
        << result.output;
    for (const auto& [name, mode] : {std::pair{"data", 0700u}, std::pair{"data/userdefaults.json", 0600u},
                                     std::pair{"data/pellwick.lock", 0600u}, std::pair{"data/Image_Save.png", 0600u}}) {
        // The word struct is needed, as a function named stat hides the type.
        struct stat status {};
        ASSERT_EQ(::stat((folder / name).c_str(), &status), 0) << name;
        // The mask drops the bits for the kind of file: a regular file's 0100600 becomes 0600.
        EXPECT_EQ(status.st_mode & 0777, mode) << name;
    }
}

TEST_F(PellwickRunTest, TheFilesOfTheDataFolderAreTheUsersAloneWhateverTheUmask) {
    write("short.txt", "frames 1\n");
    // The third argument is shell text placed before the program. With a umask of 000 nothing is
    // taken from the mode a file is created with, so private files can only come from the
    // program's own choice.
    const Outcome result = run("--script short.txt", "", "umask 000 && ");
    ASSERT_EQ(result.status, 0) << result.output;
    for (const auto& [name, mode] : {std::pair{"data", 0700u}, std::pair{"data/userdefaults.json", 0600u},
                                     std::pair{"data/pellwick.lock", 0600u}}) {
        struct stat status {};
        ASSERT_EQ(::stat((folder / name).c_str(), &status), 0) << name;
        EXPECT_EQ(status.st_mode & 0777, mode) << name;
    }
}

TEST_F(PellwickRunTest, TheStoresStartUpLinesReachTheTrace) {
    std::filesystem::create_directories(folder / "data");
    // Cut off after a comma, so it cannot be parsed as JSON. Together with the temporary file left
    // beside it, it gives the start two things to report.
    std::ofstream(folder / "data" / "userdefaults.json") << "{\"Emoji\": 4,";
    std::ofstream(folder / "data" / "userdefaults.json.tmp") << "{";
    write("short.txt", "frames 1\n");
    const Outcome result = run("--script short.txt --trace trace.jsonl");
    ASSERT_EQ(result.status, 0) << result.output;
    std::vector<std::string> lines;
    for (const auto& line : events(trace(), "log")) lines.push_back(line["line"]);
    // Each word may appear in any logged line; neither the order nor the full wording is fixed
    // here.
    for (const char* said : {"userdefaults.json.corrupt", "removed"})
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(said) != std::string::npos;
        })) << said;
}

TEST_F(PellwickRunTest, ATraceOrScriptThatCannotBeUsedEndsTheStartWithAMessage) {
    write("short.txt", "frames 1\n");
    std::filesystem::create_directories(folder / "a-folder");
    // Three different failures: a folder cannot be opened for writing, /dev/full opens but refuses
    // every write for lack of space, and a folder given as the script holds no text to read.
    // Checking only that a file opens would miss the second.
    for (const std::string& arguments : {std::string("--script short.txt --trace a-folder"),
                                         std::string("--script short.txt --trace /dev/full"),
                                         std::string("--script a-folder")}) {
        const Outcome result = run(arguments);
        EXPECT_EQ(result.status, 2) << arguments << ": " << result.output;
        EXPECT_NE(result.output.find("pellwick: cannot "), std::string::npos) << arguments << ": " << result.output;
    }
}

TEST_F(PellwickRunTest, WithoutAFolderFromTheEnvironmentTheStartAsksForDataDir) {
    write("short.txt", "frames 1\n");
    // Both variables are removed and no data folder is given, so nothing is left to choose from.
    // The shell changes into the test's folder first, so a path built from an empty home would
    // show up there as .local.
    const Outcome result = runShell("cd '" + folder.string() + "' && env -u HOME -u XDG_DATA_HOME '" PELLWICK_PROGRAM
                                    "' --headless --script short.txt 2>&1");
    EXPECT_EQ(result.status, 2) << result.output;
    EXPECT_NE(result.output.find("--data-dir"), std::string::npos) << result.output;
    EXPECT_FALSE(std::filesystem::exists(folder / ".local")) << "nothing is made under the working folder";
}

// A copy of the assets with the atlas and one file of each kind spoiled: circular and overflowing
// atlas lines, a page cut after its header, a GIF and a BMP that claim huge sizes under the PNG
// names of two images that stand alone (packed ones have no file), a sound and a particle file
// of noise.
std::filesystem::path damagedAssets(const std::filesystem::path& where) {
    const std::filesystem::path assets = where / "damaged-assets";
    // The damage is done to a full copy, so the assets shared with the other tests stay whole.
    std::filesystem::copy(harness::Harness::defaultAssets(), assets, std::filesystem::copy_options::recursive);
    // Built while the copy's atlas is still whole, and used below to find the real file behind
    // each name that is to be spoiled.
    const engine::AssetCatalog catalog(assets);
    // Appended, so the good lines stay. The first new line refers to itself, and the third and
    // fourth to each other. In the second, 2147483600 + 100 is 2147483700, past the largest signed
    // 32-bit number, 2147483647. The last has too few columns.
    std::ofstream(assets / "atlas.tsv", std::ios::app) << "Home_1.png\tHome_1.png\t0\t0\t10\t10\n"
                                                       << "Home_injection.png\tatlas-home-0.png\t2147483600\t0\t100\t4\n"
                                                       << "Home_2.png\tHome_play.png\t0\t0\t8\t8\n"
                                                       << "Home_play.png\tHome_2.png\t0\t0\t8\t8\n"
                                                       << "not\ta line\n";
    harness::writePngCutAfterHeader(*catalog.resolve("atlas-troubles-0.png"), 1024, 1024);
    const char gif[] = "GIF89a\xff\xff\xff\xff\x80\0\0\0\0\0\xff\xff\xff,\0\0\0\0\xff\xff\xff\xff\0\x02\x02D\x01\0;";
    // write with an explicit length is needed because the bytes contain zeros, at which a plain
    // string would end. The 1 taken off is the terminator that the compiler adds.
    std::ofstream(*catalog.resolve("Phase-02inner-bg.png"), std::ios::binary).write(gif, sizeof gif - 1);
    std::string bmp(64, '\0');
    // Stores a number lowest byte first, as BMP headers do: 30000 is hexadecimal 7530 and becomes
    // the bytes 30 75 00 00.
    const auto put = [&](std::size_t at, std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) bmp[at + static_cast<std::size_t>(byte)] = static_cast<char>(value >> (8 * byte));
    };
    bmp[0] = 'B', bmp[1] = 'M';
    // The last value fills two 16-bit fields at once: one plane, then 24 bits per pixel. An image
    // of 30000 by 30000 at 3 bytes a pixel would need 2.7 billion bytes, while only 10 follow the
    // 54-byte header.
    put(2, 64), put(10, 54), put(14, 40), put(18, 30000), put(22, 30000), put(26, 1 | (24u << 16));
    std::ofstream(*catalog.resolve("Home_pellwick_Title_English.png"), std::ios::binary) << bmp;
    std::ofstream(*catalog.resolve("BGM.mp3"), std::ios::binary) << std::string(4096, '\x5a');
    // The text stops in the middle of an element, and its number is too large for a double.
    std::ofstream(*catalog.resolve("WaterParticle.plist")) << "<plist><dict><key>maxParticles</key><real>1e999";
    return assets;
}

TEST_F(PellwickRunTest, TheWholeTreatmentPlaysThroughEndlessInputAndADamagedAssetFolder) {
    // A name of its own, because the undamaged run uses whole-treatment and may be running at the
    // same time.
    const std::filesystem::path screens = freshScreens("damaged-whole-treatment");
    const std::filesystem::path assets = damagedAssets(folder);
    // The data folder is relative, so it is made in the screens folder. The output goes to a file,
    // since endless noise on the input can bring a great many lines about ignored messages.
    const std::string command = "cd '" + screens.string() + "' && '" PELLWICK_PROGRAM "' --headless --data-dir data --assets '" +
                                assets.string() + "' --script '" PELLWICK_SCRIPTS_DIR
                                "/whole-treatment.txt' < /dev/urandom > '" + (folder / "output.txt").string() + "' 2>&1";
    // std::system gives a wait status rather than an exit code, so it is taken apart with the
    // macros below. A crash fails the first of those checks.
    const int status = std::system(command.c_str());
    // What the program said, less the noise it was fed.
    std::string said;
    std::ifstream output(folder / "output.txt");
    for (std::string line; std::getline(output, line);)
        if (line.find("host message ignored") == std::string::npos) said += line + "\n";
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), 0) << said;
    std::ifstream dumpFile(screens / "shots" / "5-chooser-again.json");
    EXPECT_EQ(nlohmann::json::parse(dumpFile, nullptr, false)["scenes"], nlohmann::json::array({"CharacterSelection"}));
    // The same number as in the undamaged run: spoiled assets may change the pictures, but not
    // which of them are taken.
    EXPECT_EQ(std::count_if(std::filesystem::directory_iterator(screens / "shots"), {},
                            [](const auto& entry) { return entry.path().extension() == ".png"; }),
              51);
}

// Headless, the program picks the offscreen driver where there is one; under the leak checker
// the graphics libraries' start-up must not end the run.
TEST_F(PellwickRunTest, TheProgramEndsCleanOnTheVideoDriverItPicksItself) {
    write("short.txt", "frames 3\ndump frames.json\n");
    // Removes the variable for this one run, so that no driver set in the environment decides for
    // the program.
    const Outcome result = run("--script short.txt", "", "env -u SDL_VIDEODRIVER ");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "frames.json"));
}

// In a window, GL on llvmpipe, with the program's own audio, loop and decode threads: in the
// sanitizer build this is the leak check's run of everything the windowed program starts.
TEST_F(PellwickRunTest, TheWholeTreatmentPlaysInAWindowAndEndsClean) {
    // No --headless here: the offscreen driver lets the windowed path run without a display. The
    // audio driver variable is removed, so the program opens sound by its own choice.
    const Outcome result = runShell("cd '" + folder.string() + "' && env -u SDL_AUDIODRIVER SDL_VIDEODRIVER=offscreen '" PELLWICK_PROGRAM
                                    "' --data-dir data --script '" PELLWICK_SCRIPTS_DIR "/whole-treatment.txt' < /dev/null 2>&1");
    // Prints at most the last 4000 characters. The size is unsigned, so without the test a shorter
    // output would wrap round to a huge offset and substr would throw.
    ASSERT_EQ(result.status, 0) << result.output.substr(result.output.size() > 4000 ? result.output.size() - 4000 : 0);
    for (const auto& [dump, scene] : {std::pair{"4-after-phase-four.json", "PlayArea4"},
                                      std::pair{"5-chooser-again.json", "CharacterSelection"}}) {
        std::ifstream in(folder / "shots" / dump);
        // Parsing a file that is not there would throw without saying which one, so the stream is
        // asserted first with its name.
        ASSERT_TRUE(in) << dump;
        EXPECT_EQ(nlohmann::json::parse(in)["scenes"], nlohmann::json::array({scene})) << dump;
    }
}

TEST_F(PellwickRunTest, HelpListsTheOptionsAndBadArgumentsAreRefused) {
    const Outcome help = run("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--data-dir", "--lang", "--window", "--headless", "--script", "--trace", "--assets"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    // A window size that is not a size is refused with the same status as a bad script.
    EXPECT_EQ(run("--window huge").status, 2);
}

} // namespace
