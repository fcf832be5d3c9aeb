#pragma once

#include <engine/desktop/FileUserDefaults.h>

namespace engine::web {

// The desktop's user-defaults file, in a folder kept in IndexedDB (mountKeptFolder): the same
// format, atomic replace, key rules and corrupt-file handling, with the sync inline as a page
// has no threads. Each write of the file (one per frame at most, and each flush) is handed to
// IndexedDB in the same frame (keepFolder).
class BrowserUserDefaults : public desktop::FileUserDefaults {
public:
    explicit BrowserUserDefaults(std::filesystem::path file);

protected:
    bool persist() override;
};

} // namespace engine::web
