/*
 * Plays both close-ups through to their finish by touch input, then checks what the finish and the
 * other ways out leave behind. Each treatment picks a tool off the shelf, drags it to a target's
 * canvas position and lets go. Once the keys of all targets are set, the finish burst runs and a
 * new phase three replaces the whole scene stack. The later tests set the keys directly or leave
 * early, and look at the stack, the node count and the lifetime of the scenes.
 */
#include "CloseUpFixture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using engine::Point;

class CloseUpFinishTest : public CloseUpFixture {
protected:
    Point at(const CloseUpScene& view, int key) { return canvas(view.targets[static_cast<std::size_t>(key)]->position()); }
    // Alternates one unit left and right of the point, starting on the left, so each move differs
    // from the one before while the tool stays practically in place.
    void wiggle(Point around, int moves) {
        for (int i = 0; i < moves; ++i) game.touchMove(around + Point{i % 2 ? 1.0f : -1.0f, 0});
    }
    // Plunger steps with the finger just below the plunger's head, kept under `below`.
    void pushPlunger(const CloseUpScene& view, int steps, float below) {
        // The plunger's position is read again at every step, so the finger follows it as it
        // moves. With `below` at 225, a plunger at 300 puts the finger at 225, and one at 200 puts
        // it at 199.
        for (int step = 0; step < steps; ++step) {
            const Point plunger = canvas(view.injection.plunger->position());
            game.touchMove({plunger.x, std::min(plunger.y - 1, below)});
        }
    }
    // A stack of one shows that the close-up was not merely covered: neither it nor an older phase
    // three remains underneath.
    void expectFreshPhaseThreeAlone() {
        EXPECT_EQ(game.screenName(), "PlayArea3");
        EXPECT_EQ(game.director().sceneStack().size(), 1u);
    }

    // Counts the node itself too, so a leaf gives 1.
    static int nodesBelow(const engine::Node& node) {
        int count = 1;
        for (const auto& child : node.children()) count += nodesBelow(*child);
        return count;
    }
    // Sums over the whole stack, so a scene left covered by another would raise the count.
    int liveNodes() {
        int count = 0;
        for (const auto& scene : game.director().sceneStack()) count += nodesBelow(*scene);
        return count;
    }
};

TEST_F(CloseUpFinishTest, TheJoystickCloseUpPlaysToItsFinishWithInputAlone) {
    JoyStickView& view = open<JoyStickView>();
    // The target's position is worked out twice: once to steer to it, and again after steering, so
    // that `use` gets the place where it stands by then.
    const auto treat = [&](int key, int tool, auto&& use) {
        steerTo(view, at(view, key));
        game.touchDown(toolAt(view, tool));
        use(at(view, key));
        game.touchUp({700, 400});
    };
    for (int germ = 0; germ < 5; ++germ) {
        // The height is capped at 845: a germ at 900 is approached at 845 rather than 870, one at
        // 800 at 770.
        treat(germ, CloseUpScene::kGermKiller, [&](Point g) { game.touchMove({g.x - 5, std::min(g.y - 30, 845.0f)}); });
        game.advanceSeconds(1.5);
    }
    for (int injury : {5, 6}) {
        treat(injury, CloseUpScene::kInjection, [&](Point i) {
            game.touchMove(i);
            pushPlunger(view, 20, injury == 5 ? 225 : 330);
        });
    }
    // The last move comes after the wait, so the view gets one more touch event with the tool
    // still held once 0.4 seconds have passed.
    treat(7, CloseUpScene::kSuction, [&](Point i) {
        game.touchMove({i.x, 840});
        game.touchMove({700, 600});
        game.advanceSeconds(0.4);
        game.touchMove({700, 610});
    });
    treat(8, CloseUpScene::kSuction, [&](Point i) {
        game.touchMove(i - Point{30, 86});
        game.advanceSeconds(0.4);
        game.touchMove(i - Point{31, 86});
    });
    for (int injury : {9, 10})
        treat(injury, CloseUpScene::kLaser, [&](Point i) { wiggle(i - Point{6, 170}, 50); });
    treat(11, CloseUpScene::kOintment, [&](Point i) { wiggle(i, 50); });

    // The loop variable hides the fixture's `key` method, hence `this->`.
    for (int key = 0; key < CloseUpScene::kTargets; ++key) EXPECT_TRUE(this->key(kJoystickKey, key)) << key;
    EXPECT_EQ(view.joystick.zoomFrame->opacity(), 0);

    // The joystick has left the view, and with it the control.
    const auto joystickSounds = [&] { return effectsNamed("Joystick.m4a") + effectsNamed("zoomer movement.mp3"); };
    // Steering has already played these sounds, so the count is compared with its value before the
    // touch, not with zero.
    const long soundsBefore = joystickSounds();
    const Point lensBefore = view.joystick.zoomLens->position();
    game.touchDown(knobCentre(view));
    game.touchMove(onJoystick(view, 2, 0));
    game.advanceFrames(10);
    EXPECT_EQ(joystickSounds(), soundsBefore);
    EXPECT_EQ(view.joystick.zoomLens->position(), lensBefore);
    EXPECT_EQ(view.joystick.joystickKnob->position(), view.joystick.joystickCenter);
    game.touchUp(knobCentre(view));

    game.advanceSeconds(0.5);
    EXPECT_TRUE(view.finishBurst.system->isActive());
    game.advanceSeconds(2.6);
    expectFreshPhaseThreeAlone();
}

TEST_F(CloseUpFinishTest, TheOpenMouthCloseUpPlaysToItsFinishWithInputAlone) {
    OpenJoyStickView& view = open<OpenJoyStickView>();
    // Nothing is steered here, so `use` takes no position and each caller aims for itself.
    const auto treat = [&](int tool, auto&& use) {
        game.touchDown(toolAt(view, tool));
        use();
        game.touchUp({700, 300});
    };
    treat(CloseUpScene::kInjection, [&] {
        game.touchMove({375, 515});
        // The limit of 1024 only matters for a plunger above 1025; otherwise the finger stays one
        // unit below it.
        pushPlunger(view, 18, 1024);
    });
    treat(CloseUpScene::kInjection, [&] {
        game.touchMove({585, 545});
        pushPlunger(view, 18, 1024);
    });
    treat(CloseUpScene::kSuction, [&] { wiggle(at(view, 7) + Point{5, -16}, 4); });
    treat(CloseUpScene::kSuction, [&] { wiggle(at(view, 8) + Point{5, -1}, 4); });
    for (int injury : {9, 10}) treat(CloseUpScene::kLaser, [&] { wiggle(openLaserAim(view, at(view, injury)), 51); });
    treat(CloseUpScene::kOintment, [&] { game.touchMove(at(view, 11) - Point{15, 145}); });
    game.advanceSeconds(0.7);
    for (int germ = 0; germ < 5; ++germ) {
        treat(CloseUpScene::kGermKiller, [&] { game.touchMove(at(view, germ) + Point{35, -11}); });
        game.advanceSeconds(1.0);
    }

    for (int key = 0; key < CloseUpScene::kTargets; ++key) EXPECT_TRUE(this->key(kOpenKey, key)) << key;
    EXPECT_EQ(view.viewFrame->opacity(), 0);
    // With the wait after the last germ, the burst is checked two seconds after the final release.
    game.advanceSeconds(1.0);
    EXPECT_TRUE(view.finishBurst.system->isActive());
    game.advanceSeconds(2.6);
    expectFreshPhaseThreeAlone();
}

TEST_F(CloseUpFinishTest, TenFinishedCloseUpsLeaveOnlyTheFreshPhaseThreeAndNoMoreNodes) {
    game.run(PlayArea3::scene());
    game.advanceFrames(1);
    const int phaseThreeNodes = liveNodes();
    // Weak pointers keep no scene alive, so an expired one proves that the scene was really freed.
    std::vector<std::weak_ptr<engine::Node>> gone;
    for (int round = 0; round < 10; ++round) {
        const bool joystick = round % 2 == 0;
        const char* pattern = joystick ? kJoystickKey : kOpenKey;
        // The previous round with this pattern left its keys set, so they are cleared before the
        // close-up is built.
        setAllKeys(pattern, false);
        // Taken before the close-up opens, while the old phase three is still on top. Each round
        // adds two scenes, and the last fresh phase three is never added, as it is still running
        // at the end.
        gone.push_back(game.director().sceneStack().back());
        flow::openCloseUp(joystick ? flow::CloseUp::Joystick : flow::CloseUp::OpenMouth);
        game.advanceFrames(1);
        gone.push_back(game.director().sceneStack().back());
        EXPECT_EQ(game.director().sceneStack().size(), 2u);
        // Everything cleared meanwhile; the next release finishes.
        setAllKeys(pattern);
        game.tap(toolAt(*game.screen<CloseUpScene>(), CloseUpScene::kLaser));
        game.advanceSeconds(5.5);
        expectFreshPhaseThreeAlone();
        // Compared with the first phase three and not with the previous round, so even a slow
        // growth would show.
        EXPECT_EQ(liveNodes(), phaseThreeNodes) << "round " << round;
    }
    for (const auto& scene : gone) EXPECT_TRUE(scene.expired());
}

TEST_F(CloseUpFinishTest, EveryOtherWayOutButTheBackButtonLeavesTheNewScreenAloneOnTheStack) {
    struct Exit {
        const char* name;
        bool joystick;
        std::function<void()> leave;
        const char* lands;
    };
    // Each way out runs only after its close-up is open, so the language case looks up the screen
    // at that moment.
    const std::vector<Exit> exits{
        {"the joystick's back key", true, [&] { game.pressBack(); }, "CharacterSelection"},
        {"the joystick's menu button", true, [&] { game.tap({650, 954}); }, "CharacterSelection"},
        {"the open view's back key", false, [&] { game.pressBack(); }, "CharacterSelection"},
        {"a language picked over the open view", false,
         [&] {
             game.tapNode(*game.screen<OpenJoyStickView>()->languageButton);
             game.advanceSeconds(0.5);
             game.tap({573, 690});
         },
         "HelloWorld"},
    };
    for (const Exit& exit : exits) {
        if (exit.joystick)
            open<JoyStickView>();
        else
            open<OpenJoyStickView>();
        exit.leave();
        game.advanceSeconds(0.5);
        EXPECT_EQ(game.screenName(), exit.lands) << exit.name;
        EXPECT_EQ(game.director().sceneStack().size(), 1u) << exit.name;
    }
}

} // namespace
