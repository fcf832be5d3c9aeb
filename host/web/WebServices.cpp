/*
 * Hands the engine's log, analytics and device calls to the page's Pellwick object. Text crosses
 * as a C string pointer that the script reads during the call.
 */
#include "WebServices.h"

#include <emscripten.h>

#include <string>

void WebLog::write(std::string_view line) {
    // A view need not end in a null character, which UTF8ToString needs, so it is copied.
    const std::string text(line);
    EM_ASM({ Pellwick.log(UTF8ToString($0)); }, text.c_str());
}

void WebAnalytics::startTracker(const std::string& trackingId) {
    EM_ASM({ Pellwick.analytics("tracker", UTF8ToString($0)); }, trackingId.c_str());
}

void WebAnalytics::trackScreen(const std::string& screenName) {
    EM_ASM({ Pellwick.analytics("screen", UTF8ToString($0)); }, screenName.c_str());
}

std::string WebDevice::languageCode() const { return emscripten_run_script_string("Pellwick.languageCode()"); }

void WebDevice::messageBox(const std::string& title, const std::string& message) {
    EM_ASM({ Pellwick.messageBox(UTF8ToString($0), UTF8ToString($1)); }, title.c_str(), message.c_str());
}

float WebDevice::filesArrived(const std::string& stage) const {
    return static_cast<float>(EM_ASM_DOUBLE({ return Pellwick.filesArrived(UTF8ToString($0)); }, stage.c_str()));
}

void WebDevice::waitingForFiles(const std::optional<std::string>& stage) {
    // No stage crosses as pointer 0 and becomes null; an empty name still arrives as a string.
    EM_ASM({ Pellwick.waitForFiles($0 === 0 ? null : UTF8ToString($0)); }, stage ? stage->c_str() : nullptr);
}
