#pragma once

#include <engine/desktop/FileUserDefaults.h>

namespace engine::web {

// The desktop's user-defaults file, in a folder kept in IndexedDB (mountKeptFolder): the same
// format, atomic replace and corrupt-file handling. Each flush also copies the folder to
// IndexedDB, coalesced with any copy still running.
class BrowserUserDefaults : public desktop::FileUserDefaults {
public:
    using FileUserDefaults::FileUserDefaults;
    void flush() override;
};

} // namespace engine::web
