#include "flow/GameApplication.h"

#include "app/DeviceLanguage.h"
#include "app/Globals.h"
#include "app/KeyRules.h"
#include "app/Keys.h"
#include "app/Layout.h"
#include "app/demoClass.h"
#include "front/SplashActivity.h"
#include "toolkit/VekSound.h"

#include <engine/Engine.h>

namespace {

// The smallest target a finger hits reliably, in window points (CSS pixels on the web), as the
// phone platforms publish it.
constexpr float kMinimumTouchPoints = 44;

} // namespace

engine::PlatformSettings GameApplication::platformSettings() {
    return {.designSize = layout::win(),
            .tallestAspect = layout::kWindowHeight / (layout::kSafeCanvasWidth * layout::kPointsPerCanvasX),
            .minimumTouchSize = kMinimumTouchPoints,
            .windowTitle = "Pellwick"};
}

bool GameApplication::didFinishLaunching() {
    auto& engine = engine::Engine::current();
    engine.analytics().startTracker(kTrackingId);
    // The director already fits the 320 x 480 design area to the window (platformSettings).
    auto& store = engine.userDefaults();
    store.setKeyRules(keyRules());
    store.dropKeysWithoutRules();
    store.setFloat(keys::ScaleRatio, 1.0f);
    store.flush();
    store.setBool(keys::AdGravityBottom, false);
    store.flush();

    LanguageID = store.getBool(keys::IsLocalAppLanguage) ? store.getInt(keys::MyMultiLanguageID)
                                                          : deviceLanguageIndex(engine.device().languageCode());
    demoClass::My_LanguageCodeIs(LanguageID);

    engine.director().runWithScene(SplashActivity::scene());
    VekSound::setEffectsVolume(1.0f);
    return true;
}

void GameApplication::didEnterBackground() {
    engine::Engine::current().director().stopAnimation();
    VekSound::pauseAll();
}

void GameApplication::willEnterForeground() {
    engine::Engine::current().director().startAnimation();
    VekSound::resumeAll();
}
