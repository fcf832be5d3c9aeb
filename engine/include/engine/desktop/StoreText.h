#pragma once

#include <engine/KeyValueUserDefaults.h>

#include <map>
#include <string>

namespace engine::desktop {

// The store's file text, written into `text` (emptied first; its room is kept, so a store
// written every frame allocates nothing once the text has grown): a JSON object indented by
// two spaces and ended by a newline, byte for byte what nlohmann's dump(2) makes of the same
// values. Values that are not finite numbers are left out.
void writeStoreText(const std::map<std::string, KeyValueUserDefaults::Value>& values, std::string& text);

} // namespace engine::desktop
