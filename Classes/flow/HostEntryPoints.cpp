#include "flow/HostEntryPoints.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/demoClass.h"

#include <engine/Engine.h>
#include <engine/Log.h>

#include <algorithm>
#include <array>
#include <cctype>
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
    // The integer value of the text, as the host's own conversion reads it: leading blanks,
    // a sign, the leading digits; whatever follows them is not looked at.
    const char* start = percent.data();
    const char* end = start + percent.size();
    while (start != end && std::isspace(static_cast<unsigned char>(*start))) ++start;
    if (start != end && *start == '+') ++start;
    int n = 0;
    // No number, or none above zero, would make the scene vanish or flip over: keep it as it is.
    if (std::from_chars(start, end, n).ec != std::errc() || n < 1) {
        engine::log("ScaleMyView: ignoring \"%s\", it does not start with a whole number above 0", percent.c_str());
        return;
    }
    ScalePixels = static_cast<float>(n - 1);
    demoClass::ScaleMyView_Global();
    engine::log("%d View Scale", n);
}

void isAdColonyAdAvailable() { storeAdAvailable("AdColony ad Available", true); }

void AdColonyVideoShown() { storeAdAvailable("AdColony Video Compelte", false); }

void saveShareCallback() { engine::log("Sharing Done"); }

namespace {

constexpr std::array<EntryPoint, 4> kEntryPoints{{
    {"ScaleMyView", &ScaleMyView, true},
    {"isAdColonyAdAvailable", [](const std::string&) { isAdColonyAdAvailable(); }},
    {"AdColonyVideoShown", [](const std::string&) { AdColonyVideoShown(); }},
    {"saveShareCallback", [](const std::string&) { saveShareCallback(); }},
}};

} // namespace

std::span<const EntryPoint> entryPoints() { return kEntryPoints; }

const EntryPoint* findEntryPoint(std::string_view name) {
    const auto found = std::find_if(kEntryPoints.begin(), kEntryPoints.end(),
                                    [name](const EntryPoint& entry) { return entry.name == name; });
    return found == kEntryPoints.end() ? nullptr : &*found;
}

bool callEntryPoint(std::string_view name, const std::string& text) {
    const EntryPoint* entry = findEntryPoint(name);
    if (!entry) {
        engine::log("entry point \"%.*s\" unknown; ignored", static_cast<int>(name.size()), name.data());
        return false;
    }
    entry->call(text);
    return true;
}
