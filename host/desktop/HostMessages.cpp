/*
 * Parses one line of JSON and, if it is an object with a string name, posts that name to the
 * message center with the parameters as JSON text.
 */
#include "HostMessages.h"

#include <engine/Log.h>

#include <nlohmann/json.hpp>

#include <string>

bool deliverHostMessage(std::string_view line, engine::MessageCenter& messages) {
    const nlohmann::json message = nlohmann::json::parse(line, nullptr, false);
    const bool named = !message.is_discarded() && message.is_object() && message.contains("calling_method_name") &&
                       message["calling_method_name"].is_string();
    if (!named) {
        engine::log("host message ignored, not {\"calling_method_name\": ..., \"calling_method_params\": ...}: %.*s",
                    static_cast<int>(std::min<std::size_t>(line.size(), 200)), line.data());
        return false;
    }
    const std::string name = message["calling_method_name"].get<std::string>();
    // A missing parameters key posts the text "null", the same as an explicit JSON null; a string
    // parameter keeps its quotes.
    const std::string parameters = message.contains("calling_method_params") ? message["calling_method_params"].dump() : "null";
    messages.post(name, parameters);
    return true;
}
