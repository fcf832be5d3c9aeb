// The whole treatment script played through the headless game harness, in the test's own
// process, so every key, line, burst and screen can be asked for at each stop of the script.
#include "GameHarness.h"
#include "Script.h"
#include "ScriptPlayer.h"

#include "app/Keys.h"
#include "flow/HostEntryPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Every key a whole treatment sets, the emoji aside.
std::vector<std::string> treatmentKeys() {
    std::vector<std::string> names{keys::IsDoneBrush, keys::IsGermDone};
    // The ranges differ by kind: 7 items in the first play area, 10 in the second and 12 targets
    // with two keys each. With the two single flags that makes 43 keys.
    for (int item = 0; item <= 6; ++item) names.push_back(keys::playArea1Injury(item));
    for (int item = 0; item <= 9; ++item) names.push_back(keys::playArea2Injury(item));
    for (int target = 0; target <= 11; ++target) {
        names.push_back(keys::joystickInjuryCleared(target));
        names.push_back(keys::injuryCleared(target));
    }
    return names;
}

// What the game looked like at one `dump` of the script.
struct Stop {
    std::string screen;
    // The number of scenes on the director's stack, which shows whether a finished close-up left
    // anything beneath the current screen.
    std::size_t sceneStack;
    // Counts from the launch on, not from the previous stop, so the expected numbers grow from one
    // stop to the next.
    std::vector<std::string> effectsSoFar;
    // The treatment keys still false, and the emoji.
    std::vector<std::string> untreated;
    int emoji;
};

// Runs the script's commands on the harness; a dump records a stop instead of writing a file.
class HarnessScript : public ScriptContext {
public:
    // Keeps only a reference, so the harness must outlive this object.
    explicit HarnessScript(harness::GameHarness& game) : game_(game) {}

    void touch(engine::TouchPhase phase, engine::Point canvas, int finger) override {
        // Scripts give positions on the canvas while the director takes them in the view, hence
        // the conversion.
        game_.director().queueTouches(phase, {{finger, game_.canvasToView(canvas)}});
    }
    void back() override { game_.director().queueBackKey(); }
    // Messages in the script have no effect here, so no check below can depend on one.
    void message(const std::string&) override {}
    void entryPoint(const std::string& name, const std::string& text) override { callEntryPoint(name, text); }
    void background() override { game_.enterBackground(); }
    void foreground() override { game_.enterForeground(); }
    void screenshot(const std::filesystem::path&) override {}
    void dump(const std::filesystem::path& file) override {
        std::vector<std::string> untreated;
        for (const std::string& key : treatmentKeys())
            if (!game_.userDefaults().getBool(key)) untreated.push_back(key);
        // The file's name without folder and extension becomes the key, so `5-chooser-again.json`
        // is found as "5-chooser-again". A second dump of the same name would replace the first
        // and lower the number of stops. The values must follow the order of the fields in Stop.
        stops[file.stem().string()] = {game_.screenName(), game_.director().sceneStack().size(), game_.audio().playedEffects(),
                                       untreated, game_.userDefaults().getInt(keys::Emoji)};
    }
    double time() const override { return game_.time(); }

    std::map<std::string, Stop> stops;

private:
    harness::GameHarness& game_;
};

int count(const std::vector<std::string>& played, const std::string& name) {
    return static_cast<int>(std::count(played.begin(), played.end(), name));
}

TEST(WholeTreatmentTest, TheFingerAloneTakesAPatientThroughEveryPhaseAndTheChooserStartsTheNext) {
    std::ifstream in(PELLWICK_SCRIPTS_DIR "/whole-treatment.txt");
    auto parsed = parseScript(in);
    ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<std::string>(parsed);
    harness::GameHarness game;
    game.launch();
    HarnessScript context(game);
    // The player acts first and the game then moves one frame, so each command is in place before
    // the frame that should show it. Waits follow the game's own clock through time().
    ScriptPlayer player(std::get<Script>(parsed));
    while (player.beforeFrame(context)) game.advanceFrames(1);

    // Shows the state at the end of the run, unlike the stops, which are copies taken along the
    // way.
    const engine::UserDefaults& store = game.userDefaults();
    EXPECT_EQ(game.host().count("showInterstitialAd"), 2) << "the chooser, at the start and at the end";
    // Checked with an assertion because at() below throws for a stop that was not recorded.
    ASSERT_EQ(context.stops.size(), 5u);
    const Stop& one = context.stops.at("1-after-phase-one");
    EXPECT_EQ(one.screen, "Playarea1");
    // Troubles of later phases are rightly still open here, so only keys of the first play area
    // and the brushing flag are ruled out.
    for (const std::string& key : one.untreated) EXPECT_FALSE(key.starts_with("PlayArea1") || key == keys::IsDoneBrush) << key;
    EXPECT_EQ(count(one.effectsSoFar, "SoundParticle.m4a"), 5) << "brushing, rinsing, tongue, germs, suction";
    for (const char* line : {"I think something's worng with my tongue.mp3", "Brushing time.mp3", "Water spray please .mp3",
                             "Thanks ! .mp3", "ohhh, its soothing.mp3", "germs'll  Damage my teeth.mp3",
                             "thanks for helping doctor !!.mp3"})
        EXPECT_EQ(count(one.effectsSoFar, line), 1) << line;

    const Stop& two = context.stops.at("2-after-phase-two");
    EXPECT_EQ(two.screen, "Playarea2");
    for (const std::string& key : two.untreated) EXPECT_FALSE(key.starts_with("PlayArea2")) << key;
    // The five bursts of phase one are included, so phase two adds five of its own.
    EXPECT_EQ(count(two.effectsSoFar, "SoundParticle.m4a"), 10) << "chocolates, scar, swelling, glass, teeth";
    // These lines may be heard more than once, so the check asks for at least one play, where
    // phase one asked for exactly one.
    for (const char* line : {"Oops ! Still my mouth is stinky.mp3", "remove chocolates from the teeth.mp3",
                             "Band-aid for scar .mp3", "Choose a cool band-aid.mp3", "it'll take time to heal.mp3",
                             "ahh sore on my  tongue !!.mp3", "its so cold ! .mp3", "please remove glass pieces.mp3",
                             "Oooooh ! It hurts.mp3", "Eeeeeh !!!.mp3", "Whiten up my teeth please.mp3"})
        EXPECT_GE(count(two.effectsSoFar, line), 1) << line;

    const Stop& three = context.stops.at("3-after-close-ups");
    EXPECT_EQ(three.screen, "PlayArea3");
    EXPECT_EQ(three.sceneStack, 1u) << "each finished close-up leaves a fresh phase three alone";

    const Stop& four = context.stops.at("4-after-phase-four");
    EXPECT_EQ(four.screen, "PlayArea4");
    EXPECT_GE(count(four.effectsSoFar, "toy select.mp3"), 2);
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // keys that were missed.
    EXPECT_EQ(four.untreated, std::vector<std::string>{}) << "every trouble of every phase treated";
    EXPECT_EQ(four.emoji, 12);

    // Back at the chooser, the next patient starts from nothing.
    const Stop& chooser = context.stops.at("5-chooser-again");
    EXPECT_EQ(chooser.screen, "CharacterSelection");
    // The untreated keys are picked from this same list, so equal sizes mean that every one of
    // them is false again.
    EXPECT_EQ(chooser.untreated.size(), treatmentKeys().size());
    EXPECT_EQ(chooser.emoji, 0);
    // treatmentKeys stops at item 9 for this area, so these two are not covered by the stops and
    // are read from the store directly.
    for (int item = 10; item <= 11; ++item) EXPECT_FALSE(store.getBool(keys::playArea2Injury(item)));
}

} // namespace
