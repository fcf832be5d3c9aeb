/*
 * Screens one line of host JSON and posts it to the message center. Length and nesting are tested
 * on the raw text first, then the parsed shape; each refusal is logged and returns false.
 */
#include "shared/HostMessages.h"

#include <engine/Log.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

// The deepest nesting of arrays and objects in JSON text, counted in one pass without
// parsing; brackets inside strings do not count.
int nestingDepth(std::string_view text) {
    // For {"a":[1,{"b":"[["}]} the depth goes 1, 2, 3 and the brackets in the string add nothing,
    // so the result is 3.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Returns false so that a caller can log and refuse in one statement. The precision caps the
// excerpt at 200 bytes and is needed because a string_view need not end in a null.
bool ignore(std::string_view line, const char* why) {
    engine::log("host message ignored, %s: %.*s", why, static_cast<int>(std::min<std::size_t>(line.size(), 200)),
                line.data());
    return false;
}

} // namespace

bool deliverHostMessage(std::string_view line, engine::MessageCenter& messages) {
    if (line.size() > kLongestHostMessage) return ignore(line, "longer than 1 MiB");
    // The parameters are written out again below, by recursion on their depth: bound it first.
    if (nestingDepth(line) > kDeepestHostMessage) return ignore(line, "nested deeper than 64");
    const nlohmann::json message = nlohmann::json::parse(line, nullptr, false);
    const bool named = !message.is_discarded() && message.is_object() && message.contains("calling_method_name") &&
                       message["calling_method_name"].is_string();
    if (!named) return ignore(line, "not {\"calling_method_name\": ..., \"calling_method_params\": ...}");
    const std::string name = message["calling_method_name"].get<std::string>();
    const std::string parameters = message.contains("calling_method_params")
                                       ? message["calling_method_params"].dump(-1, ' ', false,
                                                                               nlohmann::json::error_handler_t::replace)
                                       : "null";
    // True means the message was well formed and posted, not that something handled it.
    if (messages.post(name, parameters) == 0) engine::log("host message \"%s\": no handler; ignored", name.c_str());
    return true;
}
