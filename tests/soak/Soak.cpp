// Plays random events from a seed against the whole game, headless: taps, drags, unmatched
// downs and ups, second fingers, back keys, background and foreground, host messages valid and
// malformed, host entry points, taps on the enabled menu items of whatever scene runs, and the
// gestures a scene needs beyond its buttons (phase three's dock and slide into a close-up), so
// that it gets everywhere, and every way out of a scene while a tool is held. At every scene
// change it checks that no looping sound of the scene that left plays on. Meant to run under the
// sanitizers; prints what it reached.
// Usage: soak [--events N] [--seed S]
#include "GameHarness.h"

#include "app/GameScene.h"
#include "closeups/CloseUpScene.h"
#include "closeups/JoyStickView.h"
#include "flow/HostEntryPoints.h"
#include "shared/HostMessages.h"
#include "toolkit/VekBeganMenu.h"

#include <engine/Menu.h>
#include <engine/MenuItem.h>

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::Point;

struct Options {
    long events = 30'000;
    unsigned seed = 1;
};

bool readNumber(const char* text, auto& out) {
    const char* end = text + std::strlen(text);
    const auto result = std::from_chars(text, end, out);
    return result.ec == std::errc() && result.ptr == end;
}

class Soak {
public:
    explicit Soak(unsigned seed) : random_(seed) {
        game_.director().setSceneObserver([this](engine::SceneChange, engine::Scene&) {
            ++sceneChanges_;
            checkNoLoopOutlivedItsScene();
        });
        game_.launch();
        note();
    }

    void play(long events) {
        for (long i = 0; i < events; ++i) {
            step();
            note();
            // The log is kept in memory; nothing here reads it.
            if (i % 1000 == 0) game_.log().clear();
        }
    }

    void report(long events, unsigned seed) {
        std::printf("soak: %ld events from seed %u, %llu frames, %ld scene changes (%ld left holding a tool), %zu screens "
                    "reached:\n",
                    events, seed, static_cast<unsigned long long>(game_.director().frameCount()), sceneChanges_,
                    leftHoldingATool_, reached_.size());
        for (const auto& [name, visits] : reached_) std::printf("  %-20s %ld events\n", name.c_str(), visits);
    }

private:
    // One random event, by weight.
    void step() {
        const int roll = pick(0, 99);
        if (roll < 35) return tapMenuItem();
        if (roll < 47) return game_.tap(anywhere());
        if (roll < 57) return drag();
        if (roll < 62) return secondFingerDuringADrag();
        if (roll < 67) return unmatched();
        if (roll < 72) return game_.pressBack();
        if (roll < 74) return backgroundAndBack();
        if (roll < 80) return hostMessage();
        if (roll < 84) return entryPoint();
        if (roll < 88) return knownGesture();
        if (roll < 91) return leaveHoldingATool();
        game_.advanceFrames(pick(1, 90));
    }

    void tapMenuItem() {
        std::vector<const engine::Node*> items;
        collectItems(game_.runningScene(), items);
        if (items.empty()) return game_.advanceFrames(pick(1, 30));
        const Point at = game_.canvasCentreOf(*items[static_cast<std::size_t>(pick(0, static_cast<int>(items.size()) - 1))]);
        if (pick(0, 3) == 0)
            game_.drag(at, anywhere(), pick(1, 8));
        else
            game_.tap(at);
        game_.advanceFrames(pick(0, 40));
    }

    // Enabled, visible items of enabled menus whose centre is on the screen.
    void collectItems(const engine::Node* node, std::vector<const engine::Node*>& items) {
        if (!node || !node->isVisible()) return;
        auto* item = dynamic_cast<const engine::MenuItem*>(node);
        auto* menu = item ? dynamic_cast<const engine::Menu*>(item->parent()) : nullptr;
        if (item && item->isEnabled() && (!menu || menu->isEnabled())) {
            const Point centre = game_.canvasCentreOf(*item);
            if (centre.x >= 0 && centre.x <= 768 && centre.y >= 0 && centre.y <= 1024) items.push_back(item);
        }
        for (const auto& child : node->children()) collectItems(child.get(), items);
    }

    void drag() { game_.drag(anywhere(), anywhere(), pick(1, 25)); }

    // The ways on that random events seldom find: play on the home screen, a tap on the patient
    // in the chooser, a phase's forward button, and phase three's drag onto the mouth and slide
    // into a close-up (now and then a little off the docking window).
    void knownGesture() {
        const std::string screen = game_.screenName();
        if (screen == "HelloWorld") {
            game_.tap({406, 385});
        } else if (screen == "CharacterSelection") {
            game_.advanceFrames(1);
            game_.tap({300, 600});
        } else if (screen == "PlayArea3" && pick(0, 2) != 0) {
            const bool left = pick(0, 1) == 0;
            const Point dock = left ? Point{355, 450} : Point{445, 450};
            game_.drag(left ? Point{155, 168} : Point{623, 155}, dock + Point{static_cast<float>(pick(-20, 20)), 0}, pick(4, 12));
            game_.advanceFrames(pick(0, 10));
            game_.drag({136, 850}, {189, 850}, pick(6, 10));
        } else if (screen == "Playarea1" || screen == "Playarea2" || screen == "PlayArea3") {
            game_.tap({650, 854});
        }
        game_.advanceFrames(pick(20, 60));
    }

    // A finger takes a tool (an item of a touch-down shelf, or the joystick's knob) and, while it
    // holds it, the scene is left by one of its ways out.
    void leaveHoldingATool() {
        std::vector<const engine::Node*> tools;
        collectShelfItems(game_.runningScene(), tools);
        if (auto* joystick = game_.screen<JoyStickView>()) tools.push_back(joystick->joystick.joystickKnob);
        if (tools.empty()) return knownGesture();
        const Point at = game_.canvasCentreOf(*tools[static_cast<std::size_t>(pick(0, static_cast<int>(tools.size()) - 1))]);
        game_.touchDown(at);
        game_.touchMove(at + Point{static_cast<float>(pick(-60, 60)), static_cast<float>(pick(0, 120))});
        const long changes = sceneChanges_;
        auto* screen = game_.screen<GameScene>();
        auto* closeUp = game_.screen<CloseUpScene>();
        switch (pick(0, 3)) {
        case 0: game_.pressBack(); break;
        case 1:
            game_.engine().messageCenter().post("ChangeLabelSelector", "{}");
            game_.advanceFrames(1);
            break;
        case 2:
            // Past the finger's reach (the hint card parks it): as a second finger that got through would.
            if (screen && screen->menuButton) screen->menuButton->activate();
            break;
        default:
            if (closeUp && closeUp->backButton) closeUp->backButton->activate();
            break;
        }
        game_.advanceFrames(pick(1, 5));
        if (sceneChanges_ != changes) ++leftHoldingATool_;
        game_.touchUp(anywhere());
    }

    void collectShelfItems(const engine::Node* node, std::vector<const engine::Node*>& items) {
        if (!node || !node->isVisible()) return;
        auto* item = dynamic_cast<const engine::MenuItem*>(node);
        if (item && item->isEnabled() && item->opacity() > 0 && dynamic_cast<const VekBeganMenu*>(item->parent()))
            items.push_back(item);
        for (const auto& child : node->children()) collectShelfItems(child.get(), items);
    }

    // Every loop started before the last check was found stopped then, and a stopped effect never
    // sounds again, so each check looks only at the effects started since.
    void checkNoLoopOutlivedItsScene() {
        const auto& effects = game_.audio().effects();
        for (auto effect = effects.lower_bound(checkedFrom_); effect != effects.end(); ++effect)
            if (effect->second.loop && effect->second.state != engine::EffectState::Stopped)
                ADD_FAILURE() << "\"" << effect->second.name << "\" loops on after the scene that started it left, now on "
                              << game_.screenName();
        if (!effects.empty()) checkedFrom_ = effects.rbegin()->first + 1;
    }

    void secondFingerDuringADrag() {
        const Point start = anywhere();
        game_.touchDown(start, 0);
        game_.touchMove(anywhere(), 0);
        game_.touchDown(anywhere(), 1);
        for (int i = pick(1, 6); i > 0; --i) game_.touchMove(anywhere(), pick(0, 1));
        if (pick(0, 1)) {
            game_.touchUp(anywhere(), 1);
            game_.touchUp(anywhere(), 0);
        } else {
            game_.touchUp(anywhere(), 0);
            game_.touchMove(anywhere(), 1);
            game_.touchUp(anywhere(), 1);
        }
    }

    void unmatched() {
        const int finger = pick(0, 2);
        switch (pick(0, 3)) {
        case 0: game_.touchDown(anywhere(), finger); break;
        case 1: game_.touchUp(anywhere(), finger); break;
        case 2: game_.touchMove(anywhere(), finger); break;
        default: game_.touchView(engine::TouchPhase::Cancelled, game_.canvasToView(anywhere()), finger); break;
        }
    }

    void backgroundAndBack() {
        game_.enterBackground();
        game_.advanceFrames(pick(1, 20));
        if (pick(0, 4)) {
            game_.enterForeground();
        } else {
            // Input that arrives while stopped waits; the next frames take it.
            game_.tap(anywhere());
            game_.enterForeground();
        }
    }

    void hostMessage() {
        static const std::vector<std::string> messages{
            R"({"calling_method_name": "ChangeLabelSelector", "calling_method_params": {"text": "hi"}})",
            R"({"calling_method_name": "ChangeLabelSelector"})",
            R"({"calling_method_name": "ChangeLabelSelector", "calling_method_params": [1, 2, [3]]})",
            R"({"calling_method_name": "Unknown", "calling_method_params": null})",
            R"({"calling_method_name": 5})",
            R"({"calling_method_params": {}})",
            R"([1, 2, 3])",
            R"({"calling_method_name": "ChangeLabelSelector", "calling_method_params": "\ud800"})",
            "not json at all",
            "",
            "{\"calling_method_name\": \"ChangeLabelSelector\", \"calling_method_params\": \"\xff\xfe\"}",
            std::string(5000, '[') + std::string(5000, ']'),
            R"({"calling_method_name": "ChangeLabelSelector", "calling_method_params": )" + std::string(64, '[') +
                std::string(64, ']') + "}",
        };
        deliverHostMessage(messages[static_cast<std::size_t>(pick(0, static_cast<int>(messages.size()) - 1))],
                           game_.engine().messageCenter());
        game_.advanceFrames(1);
    }

    void entryPoint() {
        static const std::vector<std::string> texts{"90", "100", "150", "95abc", "0", "-5", "abc", "", "1",
                                                    "2147483647", "99999999999", " 80", "+70"};
        const auto points = entryPoints();
        const EntryPoint& entry = points[static_cast<std::size_t>(pick(0, static_cast<int>(points.size()) - 1))];
        entry.call(entry.takesText ? texts[static_cast<std::size_t>(pick(0, static_cast<int>(texts.size()) - 1))] : "");
        game_.advanceFrames(pick(1, 10));
    }

    // Mostly on the canvas, now and then a little off it.
    Point anywhere() {
        return {static_cast<float>(pick(-40, 808)), static_cast<float>(pick(-40, 1064))};
    }
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void note() { ++reached_[game_.screenName().empty() ? "(none)" : game_.screenName()]; }

    harness::GameHarness game_;
    std::mt19937 random_;
    std::map<std::string, long> reached_;
    long sceneChanges_ = 0;
    long leftHoldingATool_ = 0;
    unsigned checkedFrom_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool valued = i + 1 < argc;
        if (arg == "--events" && valued && readNumber(argv[++i], options.events) && options.events >= 0) continue;
        if (arg == "--seed" && valued && readNumber(argv[++i], options.seed)) continue;
        std::fprintf(stderr, "usage: soak [--events N] [--seed S]\n");
        return 2;
    }
    {
        Soak soak(options.seed);
        soak.play(options.events);
        soak.report(options.events, options.seed);
    }
    // The harness checks at its end that every file the game asked for exists.
    return ::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? 1 : 0;
}
