/*
 * Hands the folder's path, the callback and its context straight on to JavaScript functions behind
 * a C++ interface, and keeps no state.
 */
#include <engine/web/BrowserFolder.h>

// In BrowserFolder.js.
extern "C" {
void engine_web_mount_kept_folder(const char* folder, void (*ready)(bool kept, void* context), void* context);
void engine_web_keep_folder();
}

namespace engine::web {

void mountKeptFolder(const std::string& folder, void (*ready)(bool kept, void* context), void* context) {
    engine_web_mount_kept_folder(folder.c_str(), ready, context);
}

void keepFolder() { engine_web_keep_folder(); }

} // namespace engine::web
