#pragma once

#include <engine/KeyValueUserDefaults.h>

#include <filesystem>

namespace engine::desktop {

// User defaults in one JSON object file mapping each key to true/false, an integer, or a
// number with a fraction (floats). A flush writes a temporary file, syncs it and renames it
// over the old one, so a kill at any instant leaves the old or the new file, never a torn one.
// A file that does not parse is kept beside it as "<name>.corrupt" and the store starts empty.
class FileUserDefaults : public KeyValueUserDefaults {
public:
    explicit FileUserDefaults(std::filesystem::path file);
    void flush() override;
    const std::filesystem::path& file() const { return file_; }

private:
    void read();
    void setAsideCorrupt(const char* reason);

    std::filesystem::path file_;
};

} // namespace engine::desktop
