#include "GameHarness.h"

#include "app/GameScene.h"
#include "app/Globals.h"

namespace harness {

void resetGameGlobals() {
    SelectedCharacter = 1;
    isPlaySound = 1;
    LanguageID = 10;
    ScalePixels = 100.0f;
    isOpenMore = 0;
    isMainScreen = false;
    for (auto* overlay : {&lng, &lng1, &lng2, &lng3, &lng4, &lng5, &lng6, &lng7}) overlay->reset();
}

GameHarness::GameHarness(Size windowPixels, std::unique_ptr<engine::headless::MemoryUserDefaults> store,
                         const PlatformAdjustment& adjust)
    : Harness(windowPixels, defaultAssets(), std::move(store), adjust) {
    resetGameGlobals();
    Host::install(&host_);
}

GameHarness::~GameHarness() { Host::install(nullptr); }

void GameHarness::launch() { app_.didFinishLaunching(); }

std::string GameHarness::screenName() {
    engine::Scene* scene = runningScene();
    return scene ? screenClassName(*scene) : std::string();
}

} // namespace harness
