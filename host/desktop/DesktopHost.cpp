/*
 * Answers the game's calls to static host methods by looking them up in a fixed table, tracing
 * them and acting on two of them. Asking for the activity instance runs the quit callback, and
 * sharing an image reports its path. Other known methods succeed without doing anything more.
 */
#include "DesktopHost.h"

#include <engine/Log.h>

#include <algorithm>
#include <array>

namespace {

struct HostMethod {
    const char* className;
    const char* name;
    const char* signature;
};

// The methods that count as present. A call must match class, name and signature together, so a
// right name with another signature is not found.
constexpr std::array<HostMethod, 8> kMethods{{
    {hostclasses::Activity, "showMore", hostclasses::InstanceSignature},
    {hostclasses::Activity, "hideMore", hostclasses::InstanceSignature},
    {hostclasses::Activity, "mainScreenTrue", hostclasses::InstanceSignature},
    {hostclasses::Activity, "mainScreenFalse", hostclasses::InstanceSignature},
    {hostclasses::Activity, "getInstance", hostclasses::InstanceSignature},
    {hostclasses::Activity, "call_multilang", "(Ljava/lang/String;)V"},
    {hostclasses::Jni, "SaveImageAndroidJNI", "(Ljava/lang/String;)V"},
    {hostclasses::EngineActivity, "showInterstitialAd", "()V"},
}};

} // namespace

bool DesktopHost::callStaticMethod(const std::string& className, const std::string& method,
                                   const std::string& signature, const std::vector<std::string>& arguments) {
    const bool found = std::any_of(kMethods.begin(), kMethods.end(), [&](const HostMethod& m) {
        return className == m.className && method == m.name && signature == m.signature;
    });
    if (trace_.isOpen()) {
        nlohmann::json fields{{"class", className}, {"method", method}, {"signature", signature}, {"arguments", arguments}};
        // The field is written only for a missing method; a trace line without it means the call
        // matched.
        if (!found) fields["found"] = false;
        trace_.write("host", fields);
    }
    if (!found) {
        engine::log("host: no method %s %s on %s; nothing happens", method.c_str(), signature.c_str(), className.c_str());
        return false;
    }

    if (method == "getInstance") {
        quit_();
    } else if (method == "SaveImageAndroidJNI" && !arguments.empty()) {
        // Only a plain file name in the data folder is ever shared.
        const std::filesystem::path name(arguments.front());
        // Refuses "a/b.png" and "/b.png", which have a parent path, so the joined path names an
        // entry directly in the data folder. The method itself exists, so the call still returns
        // true.
        if (name.has_parent_path() || name.empty()) {
            engine::log("share: ignoring \"%s\", not a file name", arguments.front().c_str());
            return true;
        }
        const std::filesystem::path picture = dataFolder_ / name;
        engine::log("share: the picture is at %s", picture.string().c_str());
        if (trace_.isOpen()) trace_.write("share", {{"file", picture.string()}});
    }
    return true;
}
