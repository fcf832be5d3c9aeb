// The ways out of a scene: whichever one the child takes, holding a tool or not, the next screen
// hears no loop of the last, and every screen of a treatment takes the host's back message as
// its back key.
#include "GameHarness.h"

#include "app/SceneFlow.h"
#include "closeups/JoyStickView.h"
#include "closeups/OpenJoyStickView.h"
#include "patient/CharacterSelection.h"
#include "phase1/Playarea1.h"
#include "phase2/Playarea2.h"
#include "phase3/PlayArea3.h"

#include <engine/MenuItem.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using engine::Point;
using harness::GameHarness;

// The joystick's knob, held like a tool.
constexpr int kKnob = 0;

enum class WayOut { BackKey, HostMessage, MenuButton, BackButton };

const char* nameOf(WayOut way) {
    switch (way) {
    case WayOut::BackKey: return "back key";
    case WayOut::HostMessage: return "host message";
    case WayOut::MenuButton: return "menu button";
    case WayOut::BackButton: return "back button";
    }
    return "";
}

struct SceneWays {
    const char* name;
    GameScene& (*open)(GameHarness& game);
    // The shelf tags of the tools that loop a sound while held, and kKnob for the joystick.
    std::vector<int> loopingTools;
    std::vector<WayOut> ways;
};

template <class Phase>
GameScene& openPhase(GameHarness& game) {
    game.run(Phase::scene());
    game.advanceFrames(1);
    return *game.screen<Phase>();
}

template <class View>
GameScene& openCloseUp(GameHarness& game) {
    game.run(PlayArea3::scene());
    game.advanceFrames(1);
    flow::openCloseUp(std::is_same_v<View, JoyStickView> ? flow::CloseUp::Joystick : flow::CloseUp::OpenMouth);
    game.advanceFrames(1);
    return *game.screen<View>();
}

const engine::Node& heldAt(GameScene& screen, int tool) {
    if (auto* phase1 = dynamic_cast<Playarea1*>(&screen)) return *phase1->tools.item(tool);
    if (auto* phase2 = dynamic_cast<Playarea2*>(&screen)) return *phase2->tools.item(tool);
    if (tool == kKnob) return *dynamic_cast<JoyStickView&>(screen).joystick.joystickKnob;
    return *dynamic_cast<CloseUpScene&>(screen).shelf.item(tool);
}

void leave(GameHarness& game, GameScene& screen, WayOut way) {
    switch (way) {
    case WayOut::BackKey: game.pressBack(); break;
    case WayOut::HostMessage:
        game.engine().messageCenter().post("ChangeLabelSelector", "{}");
        game.advanceFrames(1);
        break;
    // The buttons are out of the held finger's reach (and the hint card parks the menu button):
    // a second finger on a device that let it through would fire them as this does.
    case WayOut::MenuButton: screen.menuButton->activate(); break;
    case WayOut::BackButton: dynamic_cast<CloseUpScene&>(screen).backButton->activate(); break;
    }
    game.advanceFrames(1);
}

std::vector<std::string> liveLoops(GameHarness& game) {
    std::vector<std::string> names;
    for (const auto& [id, effect] : game.audio().effects())
        if (effect.loop && effect.state != engine::EffectState::Stopped) names.push_back(effect.name);
    return names;
}

TEST(WaysOutTest, LeavingAnySceneWhileALoopingToolIsHeldLeavesNoLoopOnTheNextScreen) {
    const std::vector<WayOut> phaseWays{WayOut::BackKey, WayOut::HostMessage, WayOut::MenuButton};
    const SceneWays scenes[] = {
        {"Playarea1", &openPhase<Playarea1>,
         {Playarea1::kSpray, Playarea1::kTongueCleaner, Playarea1::kToothbrush, Playarea1::kSuction}, phaseWays},
        {"Playarea2", &openPhase<Playarea2>, {Playarea2::kDrillTag, Playarea2::kIceTag, Playarea2::kWhitenerTag}, phaseWays},
        // A tool's hint card takes the back button out of view and out of use; the knob shows none.
        {"JoyStickView", &openCloseUp<JoyStickView>, {kKnob},
         {WayOut::BackKey, WayOut::HostMessage, WayOut::MenuButton, WayOut::BackButton}},
        {"JoyStickView", &openCloseUp<JoyStickView>, {CloseUpScene::kSuction, CloseUpScene::kLaser, CloseUpScene::kGermKiller},
         phaseWays},
        {"OpenJoyStickView", &openCloseUp<OpenJoyStickView>,
         {CloseUpScene::kSuction, CloseUpScene::kLaser, CloseUpScene::kGermKiller}, {WayOut::BackKey, WayOut::HostMessage}},
    };
    for (const SceneWays& scene : scenes) {
        for (int tool : scene.loopingTools) {
            for (WayOut way : scene.ways) {
                SCOPED_TRACE(std::string(scene.name) + ", tool " + std::to_string(tool) + ", " + nameOf(way));
                GameHarness game;
                GameScene& screen = scene.open(game);
                const Point at = game.canvasCentreOf(heldAt(screen, tool));
                game.touchDown(at);
                game.touchMove(at + Point{30, 40});
                ASSERT_FALSE(liveLoops(game).empty()) << "the held tool sounds";

                leave(game, screen, way);
                EXPECT_EQ(game.screenName(), way == WayOut::BackButton ? "PlayArea3" : "CharacterSelection");
                EXPECT_EQ(liveLoops(game), std::vector<std::string>{});
                game.touchUp(at);
                game.advanceFrames(30);
                EXPECT_EQ(liveLoops(game), std::vector<std::string>{}) << "nor once the finger lifts";
            }
        }
    }
}

// One step of a whole treatment as a child plays it, and the screen it leads to.
struct Step {
    const char* screen;
    std::function<void(GameHarness&)> play;
};

void tapAndWait(GameHarness& game, Point at, double seconds) {
    game.tap(at);
    game.advanceSeconds(seconds);
}

// Docks a laser and slides the knob through; its close-up follows.
void zoomIn(GameHarness& game, bool right) {
    game.drag(right ? Point{623, 155} : Point{155, 168}, right ? Point{445, 450} : Point{355, 450}, 6);
    game.drag({136, 850}, {192, 850}, 8);
    game.advanceSeconds(0.6);
}

const std::vector<Step>& wholeTreatment() {
    static const std::vector<Step> steps{
        {"CharacterSelection", [](GameHarness& game) { openPhase<CharacterSelection>(game); }},
        {"Playarea1", [](GameHarness& game) { tapAndWait(game, {300, 600}, 1); }},
        {"Playarea2", [](GameHarness& game) { tapAndWait(game, {650, 854}, 0.5); }},
        {"PlayArea3", [](GameHarness& game) { tapAndWait(game, {650, 854}, 0.5); }},
        {"JoyStickView", [](GameHarness& game) { zoomIn(game, false); }},
        {"PlayArea3", [](GameHarness& game) { tapAndWait(game, {110, 947}, 0.1); }},
        {"OpenJoyStickView", [](GameHarness& game) { zoomIn(game, true); }},
        {"PlayArea3", [](GameHarness& game) { tapAndWait(game, {110, 947}, 0.1); }},
        {"PlayArea4", [](GameHarness& game) { tapAndWait(game, {650, 854}, 0.5); }},
    };
    return steps;
}

// Plays the treatment up to step `last`, then takes the way out; where it led.
std::string leaveAtStep(std::size_t last, WayOut way) {
    GameHarness game;
    for (std::size_t i = 0; i <= last; ++i) {
        wholeTreatment()[i].play(game);
        EXPECT_EQ(game.screenName(), wholeTreatment()[i].screen) << "step " << i;
    }
    GameScene& screen = *game.screen<GameScene>();
    if (way == WayOut::HostMessage) {
        EXPECT_EQ(game.engine().messageCenter().post("ChangeLabelSelector", "{}"), 1u) << "one screen answers";
        game.advanceFrames(2);
        EXPECT_TRUE(game.log().contains("Tested OK"));
    } else {
        leave(game, screen, way);
    }
    return game.screenName();
}

TEST(WaysOutTest, EveryScreenOfAWholeTreatmentTakesTheHostsBackMessageAsItsBackKey) {
    for (std::size_t step = 0; step < wholeTreatment().size(); ++step) {
        SCOPED_TRACE(std::string("at ") + wholeTreatment()[step].screen + ", step " + std::to_string(step));
        const std::string byBackKey = leaveAtStep(step, WayOut::BackKey);
        EXPECT_EQ(byBackKey, step == 0 ? "HelloWorld" : "CharacterSelection");
        EXPECT_EQ(leaveAtStep(step, WayOut::HostMessage), byBackKey);
    }
}

} // namespace
