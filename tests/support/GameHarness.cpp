/*
 * Runs the whole game on the headless engine: construction resets the globals and installs the
 * recording host, launch() hands the application to the engine, and destruction takes the host out
 * again and turns missed asset names into a test failure.
 */
#include "GameHarness.h"

#include "app/GameScene.h"
#include "app/Globals.h"

#include <gtest/gtest.h>

namespace harness {

GameHarness::GameHarness(Size windowPixels, std::unique_ptr<engine::headless::MemoryUserDefaults> store,
                         const PlatformAdjustment& adjust, std::filesystem::path assets)
    : Harness(windowPixels, std::move(assets), std::move(store), [&adjust](engine::Platform& platform) {
          // Set before adjust runs, so that a test's adjustment can override the game's own
          // settings.
          platform.settings = GameApplication::platformSettings();
          if (adjust) adjust(platform);
      }) {
    resetGameGlobals();
    Host::install(&host_);
}

GameHarness::~GameHarness() {
    // host_ is destroyed once this body ends, so the installed pointer must be gone before that.
    Host::install(nullptr);
    // A misspelt name draws a placeholder or plays nothing and logs one line; here it fails the test.
    const std::vector<std::string> missed = engine().assets().missedNames();
    if (missed.empty()) return;
    std::string names;
    for (const std::string& name : missed) names += "\n  \"" + name + "\"";
    ADD_FAILURE() << "the game asked for files the asset catalog lacks:" << names;
}

void GameHarness::launch() { engine().launch(app_); }

std::string GameHarness::screenName() {
    engine::Scene* scene = runningScene();
    return scene ? screenClassName(*scene) : std::string();
}

} // namespace harness
