/*
 * Stores user defaults in a file with inline syncing, and asks the browser to keep the folder only
 * after a write has succeeded.
 */
#include <engine/web/BrowserUserDefaults.h>

#include <engine/web/BrowserFolder.h>

namespace engine::web {

BrowserUserDefaults::BrowserUserDefaults(std::filesystem::path file)
    : FileUserDefaults(std::move(file), desktop::SyncMode::Inline) {}

bool BrowserUserDefaults::persist() {
    const bool written = FileUserDefaults::persist();
    if (written) keepFolder();
    return written;
}

} // namespace engine::web
