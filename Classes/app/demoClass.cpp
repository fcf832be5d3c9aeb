/*
 * Forwards the game's requests to static methods of the host application and fits the running
 * scene around the host's banner. The forwarding calls go through callHost, with class, method and
 * signature given as strings. The banner fit works inside the engine instead: it reads ScalePixels
 * and the saved banner side, animates the scene's height and saves the new ratio.
 */
#include "app/demoClass.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "host/Host.h"
#include "toolkit/VekScaleTo.h"

#include <engine/Engine.h>
#include <engine/Log.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Without a current host the call is dropped silently, so callers need no check of their own.
void callHost(const char* className, const char* method, const char* signature,
              const std::vector<std::string>& arguments = {}) {
    if (Host* host = Host::current()) host->callStaticMethod(className, method, signature, arguments);
}

void callActivityInstance(const char* method) {
    callHost(hostclasses::Activity, method, hostclasses::InstanceSignature);
}

} // namespace

void demoClass::VekPromotion_ShowMoreButton() { callActivityInstance("showMore"); }

void demoClass::VekPromotion_HideMoreButton() { callActivityInstance("hideMore"); }

void demoClass::VekPromotion_ShowHomeScreenPopup(bool onHomeScreen) {
    callActivityInstance(onHomeScreen ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::getInstance() {
    engine::log("Open Web View......");
    callActivityInstance("getInstance");
    engine::log("Back Key Click");
}

void demoClass::My_LanguageCodeIs(int id) {
    callHost(hostclasses::Activity, "call_multilang", "(Ljava/lang/String;)V", {std::to_string(id)});
}

void demoClass::Open_Share_Sheet() {
    callHost(hostclasses::Jni, "SaveImageAndroidJNI", "(Ljava/lang/String;)V", {"Image_Save.png"});
}

void demoClass::ShowFullScreenAd() { callHost(hostclasses::EngineActivity, "showInterstitialAd", "()V"); }

// Does nothing without a running scene. The anchor decides which edge stays put while the height
// shrinks, so it is set before the scaling action starts.
void demoClass::ScaleMyView_Global() {
    auto& engine = engine::Engine::current();
    engine::Scene* scene = engine.director().runningScene();
    if (!scene) return;
    auto& store = engine.userDefaults();
    // ScalePixels is one below the real percentage, and the 0.01 added below makes up for it: 89
    // gives 0.89 + 0.01 = 0.90.
    const double percent = static_cast<double>(ScalePixels) / 100;
    float s;
    if (store.getBool(keys::AdGravityBottom)) {
        // Banner at the bottom: keep the top edge where it is.
        scene->setAnchorPoint({0.5f, 1.0f});
        s = static_cast<float>(percent + 0.01);
    } else {
        // Banner at the top: the bottom edge stays and the space opens above.
        scene->setAnchorPoint({0.5f, 0.0f});
        // Gives the same size as the other branch for any ScalePixels from 0 up: |-0.89 - 0.01| =
        // 0.90.
        s = static_cast<float>(std::fabs(-percent - 0.01));
    }
    engine::log("Scale : %f", s);
    // A scene already at this height gets no new action and no write to the store; the exact
    // comparison holds because equal inputs give the same float.
    if (scene->scaleY() == s) return;
    scene->runAction(VekScaleTo::applyScale(0.5f, 1.0f, s));
    store.setFloat(keys::ScaleRatio, s);
    store.flush();
    engine::log("Scale : %f", store.getFloat(keys::ScaleRatio));
}
