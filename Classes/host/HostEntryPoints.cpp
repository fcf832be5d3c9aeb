/*
 * Turns calls from the host into shared state: the view scale, or a saved flag for ad availability
 * that is flushed at once.
 */
#include "host/HostEntryPoints.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "host/demoClass.h"

#include <engine/Engine.h>
#include <engine/Log.h>

#include <charconv>

namespace {

void storeAdAvailable(const char* message, bool available) {
    auto& engine = engine::Engine::current();
    engine.device().messageBox(message, message);
    engine.userDefaults().setBool(keys::IsAdColonyAdAvailable, available);
    engine.userDefaults().flush();
}

} // namespace

void ScaleMyView(const std::string& percent) {
    int n = 0;
    const char* end = percent.data() + percent.size();
    const auto [stop, error] = std::from_chars(percent.data(), end, n);
    // Anything but a whole number in range would squeeze the scene to nothing: keep it as it is.
    if (error != std::errc() || stop != end || n < 1 || n > 100) {
        engine::log("ScaleMyView: ignoring \"%s\", not a whole number from 1 to 100", percent.c_str());
        return;
    }
    // Stored before the call, which takes no argument; 50 becomes 49 and 1 becomes 0.
    ScalePixels = static_cast<float>(n - 1);
    demoClass::ScaleMyView_Global();
    engine::log("%d View Scale", n);
}

void isAdColonyAdAvailable() { storeAdAvailable("AdColony ad Available", true); }

void AdColonyVideoShown() { storeAdAvailable("AdColony Video Compelte", false); }

void saveShareCallback() { engine::log("Sharing Done"); }
