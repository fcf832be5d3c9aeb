#pragma once

#include "GameHarness.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/Layout.h"
#include "phase1/Playarea1.h"

#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Phase one running with patient 1, and a finger to play it with. Fingers are placed by where
// they put the tool's box, read from the scene's own nodes, so the tests follow the art.
class PhaseOneFixture : public ::testing::Test {
protected:
    using Point = engine::Point;
    using Rect = engine::Rect;

    Playarea1& start() {
        SelectedCharacter = 1;
        engine::ScenePtr scene = Playarea1::scene();
        phase = &dynamic_cast<Playarea1&>(*scene->children().front());
        game.run(std::move(scene));
        game.advanceFrames(1);
        return *phase;
    }

    static float w() { return layout::plainScaleX(); }
    static float h() { return layout::plainScaleY(); }
    static Point canvasOf(Point world) { return {world.x / w(), world.y / h()}; }

    engine::Sprite& tool(int tag) { return *phase->tools.inHand(tag); }
    // Puts the finger down on the shelf item of the tool.
    void pick(int tag) {
        finger = game.canvasCentreOf(*phase->tools.item(tag));
        game.touchDown(finger);
    }
    void moveWorld(Point world) {
        finger = canvasOf(world);
        game.touchMove(finger);
    }
    void moveCanvas(Point canvas) {
        finger = canvas;
        game.touchMove(finger);
    }
    void lift() { game.touchUp(finger); }
    // Moves the finger to `world` (or `canvas`) until `done` holds; false after `most` moves, so
    // a rule that never finishes fails its test instead of hanging it.
    template <class Done> bool moveWorldUntil(Point world, Done done, int most = 1000) {
        for (int move = 0; move < most && !done(); ++move) moveWorld(world);
        return done();
    }
    template <class Done> bool moveCanvasUntil(Point canvas, Done done, int most = 1000) {
        for (int move = 0; move < most && !done(); ++move) moveCanvas(canvas);
        return done();
    }

    // The finger, in world points, that moves the tool so its box's (minX or midX, maxY or
    // midY) lands on `target`.
    enum class BoxX { Min, Mid };
    enum class BoxY { Max, Mid };
    Point fingerPutting(int tag, BoxX bx, BoxY by, Point target) {
        const engine::Sprite& t = tool(tag);
        const Rect box = t.boundingBox();
        const float x = bx == BoxX::Min ? box.minX() : box.midX();
        const float y = by == BoxY::Max ? box.maxY() : box.midY();
        return t.position() + Point{target.x - x, target.y - y};
    }

    int count(const std::string& effect) {
        const std::vector<std::string> played = game.audio().playedEffects();
        return static_cast<int>(std::count(played.begin(), played.end(), effect));
    }
    bool key(const std::string& name) { return game.userDefaults().getBool(name); }

    harness::GameHarness game;
    Playarea1* phase = nullptr;
    Point finger;
};
