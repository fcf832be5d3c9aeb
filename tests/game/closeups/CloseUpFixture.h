#pragma once

#include "GameHarness.h"

#include "app/Layout.h"
#include "app/SceneFlow.h"
#include "closeups/JoyStickView.h"
#include "closeups/OpenJoyStickView.h"
#include "phase3/PlayArea3.h"
#include "toolkit/VekString.h"

#include <engine/Sprite.h>

#include <layout/JoystickCloseUp.h>
#include <layout/OpenCloseUp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

// The whole game, headless, with phase three running and a close-up pushed over it.
class CloseUpFixture : public ::testing::Test {
public:
    template <class View>
    View& open() {
        game.run(PlayArea3::scene());
        game.advanceFrames(1);
        flow::openCloseUp(std::is_same_v<View, JoyStickView> ? flow::CloseUp::Joystick : flow::CloseUp::OpenMouth);
        game.advanceFrames(1);
        View* view = game.screen<View>();
        EXPECT_NE(view, nullptr);
        return *view;
    }

    // A point of the running scene (in points) on the design canvas.
    static harness::Point canvas(engine::Point points) {
        return {points.x / layout::plainScaleX(), points.y / layout::plainScaleY()};
    }
    static harness::Point centreOf(const engine::Node& node) {
        const engine::Rect box = node.worldBoundingBox();
        return canvas({box.midX(), box.midY()});
    }
    // Where a tool button of the shelf is touched.
    static harness::Point toolAt(const CloseUpScene& view, int tag) { return centreOf(*view.shelf.item(tag)); }

    // The joystick's centre and radius on the canvas.
    static harness::Point knobCentre(const JoyStickView& view) { return canvas(view.joystick.joystickCenter); }
    // A point at an offset from the joystick's centre, in thirds of its radius.
    static harness::Point onJoystick(const JoyStickView& view, float thirdsX, float thirdsY) {
        const float m = view.joystick.joystickRadius / 3;
        return canvas(view.joystick.joystickCenter + engine::Point{thirdsX * m, thirdsY * m});
    }
    // Puts the zoomer (frame and lens) at a canvas point.
    static void placeZoomer(JoyStickView& view, harness::Point at) {
        view.joystick.zoomLens->setPosition(layout::toPoints(at));
        view.joystick.zoomFrame->setPosition(layout::toPoints(at));
    }
    // Steers the zoomer with the joystick until its centre is within a step of a canvas point,
    // first across, then up or down; the finger is lifted at the end.
    void steerTo(JoyStickView& view, harness::Point at) {
        game.touchDown(knobCentre(view));
        const engine::Point goal = layout::toPoints(at);
        for (int axis = 0; axis < 2; ++axis) {
            const auto gap = [&] { return axis == 0 ? goal.x - view.joystick.zoomLens->position().x : goal.y - view.joystick.zoomLens->position().y; };
            if (std::abs(gap()) <= Joystick::kZoomerSpeed) continue;
            const float way = gap() > 0 ? 2.0f : -2.0f;
            game.touchMove(axis == 0 ? onJoystick(view, way, 0) : onJoystick(view, 0, way));
            for (int frame = 0; frame < 400 && std::abs(gap()) > Joystick::kZoomerSpeed; ++frame) game.advanceFrames(1);
        }
        game.touchUp(knobCentre(view));
    }

    // Where the finger holds the open view's laser so that the beam's tip box (a 30 square at
    // the middle of the beam, which stands 105 above the finger and pulses to 0.8 of its height)
    // stays on a target at a canvas point.
    static harness::Point openLaserAim(const OpenJoyStickView& view, harness::Point target) {
        const float beam = view.laserBeam->contentSize().height;
        return {target.x - 18, target.y - 105 - 0.45f * beam - 15};
    }

    void setKey(const char* pattern, int key, bool value = true) {
        game.userDefaults().setBool(VekString::stringWithFormat(pattern, key).fetchstring(), value);
    }
    bool key(const char* pattern, int key) {
        return game.userDefaults().getBool(VekString::stringWithFormat(pattern, key).fetchstring());
    }
    void setAllKeys(const char* pattern, bool value = true) {
        for (int k = 0; k < CloseUpScene::kTargets; ++k) setKey(pattern, k, value);
    }
    long effectsNamed(const std::string& name) {
        const auto played = game.audio().playedEffects();
        return std::count(played.begin(), played.end(), name);
    }

    harness::GameHarness game;
};

inline constexpr const char* kJoystickKey = "Joystick_Injury_%d_Cleared";
inline constexpr const char* kOpenKey = "Injury_%d_Cleared";
