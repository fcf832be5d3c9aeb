/*
 * Starts the game and pauses or resumes it with the platform. Launch installs the store's key
 * rules, resets the banner-related keys, settles the language, tells the host, and only then runs
 * the splash scene. The two later callbacks mirror each other over animation, music and effects.
 */
#include "app/GameApplication.h"

#include "app/DeviceLanguage.h"
#include "app/Globals.h"
#include "app/KeyRules.h"
#include "app/Keys.h"
#include "front/SplashActivity.h"
#include "host/demoClass.h"

#include <engine/Engine.h>

bool GameApplication::didFinishLaunching() {
    auto& engine = engine::Engine::current();
    engine.analytics().startTracker(kTrackingId);
    // The director already draws the 320 x 480 design area with the no-border policy.
    auto& store = engine.userDefaults();
    // Installed ahead of the reads below, so the saved language id is already checked against its
    // range when it is fetched.
    store.setKeyRules(keyRules());
    store.setFloat(keys::ScaleRatio, 1.0f);
    store.flush();
    store.setBool(keys::AdGravityBottom, false);
    store.flush();

    // The two branches count differently: a saved choice is a game language id 0..10, the other a
    // device index 0..54. The number 10 is English in the first and "de" in the second.
    LanguageID = store.getBool(keys::IsLocalAppLanguage) ? store.getInt(keys::MyMultiLanguageID)
                                                          : deviceLanguageIndex(engine.device().languageCode());
    demoClass::My_LanguageCodeIs(LanguageID);

    engine.director().runWithScene(SplashActivity::scene());
    engine.audio().setEffectsVolume(1.0f);
    return true;
}

void GameApplication::didEnterBackground() {
    auto& engine = engine::Engine::current();
    engine.director().stopAnimation();
    engine.audio().pauseBackgroundMusic();
    engine.audio().pauseAllEffects();
}

void GameApplication::willEnterForeground() {
    auto& engine = engine::Engine::current();
    engine.director().startAnimation();
    engine.audio().resumeBackgroundMusic();
    engine.audio().resumeAllEffects();
}
