/*
 * Checks what the engine does when its caller breaks a rule. A table pairs scene and node mistakes
 * with their messages, and each is made on a harness of its own. A second table removes one
 * platform service at a time and expects engine construction to end the process, while a missing
 * renderer is accepted.
 */
#include "Harness.h"

#include <engine/headless/HeadlessPlatform.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using harness::Harness;

// A debug build stops on the mistake with the message; a release build logs the message and
// leaves everything as it was. scripts/test runs both builds.
struct Mistake {
    const char* name;
    std::function<void(Harness&)> make;
    // A regular expression matched against the dying process's error output, hence the escaped
    // brackets.
    const char* message;
};

const Mistake kMistakes[] = {
    {"adding a node that already has a parent",
     [](Harness& h) {
         auto child = engine::Node::create();
         auto first = engine::Node::create();
         first->addChild(child);
         h.runningScene()->addChild(child);
     },
     "addChild: Node already has a parent \\(a Node\\); remove it from there before adding it to Scene"},
    {"adding no node", [](Harness& h) { h.runningScene()->addChild(nullptr); }, "addChild: asked to add no node to Scene"},
    {"popping the last scene",
     [](Harness& h) {
         h.director().popScene();
         h.advanceFrames(1);
     },
     "popScene: called with no scene below the running one to return to"},
    {"popping more scenes than were pushed",
     [](Harness& h) {
         h.director().pushScene(engine::Scene::create());
         h.director().popScene();
         // The first pop uses up the pushed scene although no frame has passed, so this second one
         // finds nothing to return to.
         h.director().popScene();
     },
     "popScene: called with no scene below the running one to return to"},
};

TEST(CallerMistakeDeathTest, EachMistakeSaysWhatTheCallerDidWrong) {
    for (const Mistake& mistake : kMistakes) {
        SCOPED_TRACE(mistake.name);
        // A new harness for each mistake, so the log and the scene start out clean for the checks
        // below.
        Harness h;
        auto scene = engine::Scene::create();
        h.run(scene);
        // In a debug build the statement runs in a child process that must die. With NDEBUG it
        // runs right here, so its effects remain for the checks that follow.
        EXPECT_DEBUG_DEATH(mistake.make(h), mistake.message);
#ifdef NDEBUG
        EXPECT_EQ(h.log().lines().size(), 1u);
        h.advanceFrames(1);
        EXPECT_EQ(h.runningScene(), scene.get());
        // The refused child was not attached.
        EXPECT_TRUE(scene->children().empty());
#endif
    }
}

TEST(CallerMistakeDeathTest, AnEngineStopsOnAPlatformWithoutAService) {
    struct Case {
        const char* service;
        std::function<void(engine::Platform&)> remove;
    };
    const Case cases[] = {
        {"texture loader", [](engine::Platform& p) { p.textures.reset(); }},
        {"audio engine", [](engine::Platform& p) { p.audio.reset(); }},
        {"user-defaults store", [](engine::Platform& p) { p.userDefaults.reset(); }},
        {"analytics", [](engine::Platform& p) { p.analytics.reset(); }},
        {"log sink", [](engine::Platform& p) { p.log.reset(); }},
        {"device", [](engine::Platform& p) { p.device.reset(); }},
    };
    for (const Case& c : cases) {
        // Death is expected in both builds here, unlike the mistakes above.
        EXPECT_DEATH(
            {
                auto headless = engine::headless::makeHeadlessPlatform({}, {});
                c.remove(headless.platform);
                engine::Engine engine(std::move(headless.platform));
            },
            std::string("the platform gives no ") + c.service + "; every service but the renderer must be set");
    }
}

TEST(CallerMistakeTest, AnEngineRunsWithoutARenderer) {
    auto headless = engine::headless::makeHeadlessPlatform({}, {});
    headless.platform.renderer.reset();
    engine::Engine engine(std::move(headless.platform));
    engine.director().runWithScene(engine::Scene::create());
    // One step completes and is counted with no renderer to draw it.
    engine.director().mainLoop(1.0 / 60);
    EXPECT_EQ(engine.director().frameCount(), 1u);
}

} // namespace
