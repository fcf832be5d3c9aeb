#pragma once

#include <engine/KeyValueUserDefaults.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine::desktop {

class SyncThread;

// Where the sync that makes a write survive a power cut runs. In the background the frame
// never waits for the disk; inline suits a platform without threads.
enum class SyncMode { Background, Inline };
// A store in a folder the program may not write reads the file and keeps every write in memory.
enum class Access { ReadWrite, ReadOnly };

// User defaults in one JSON object file mapping each key to true/false, an integer, or a
// number with a fraction (floats).
//
// A write reaches the file by the end of its frame (one file write for all of a frame's
// writes), and at once on a flush: a temporary file is written and renamed over the old one,
// so a kill at any instant leaves the old or the new file, never a torn one. The sync follows,
// in the mode chosen (a sync that fails is logged once, at the next write or at the end);
// destroying the store writes what is pending and waits for the sync.
//
// The file handling expects one store per file (the program holds a lock on its data folder):
// a temporary file found at start is the remnant of an interrupted write and is removed when it
// is a plain file (anything else there is left alone, and writes fail until it goes). A file
// that is not JSON at all, or larger than any store the game writes (1 MiB, then not read), is set aside as "<name>.corrupt" (or "<name>.corrupt-N", never over
// an earlier one) and the store starts empty; a number beyond any float costs only its key.
// Anything but a regular file in the store's place (a folder, a FIFO), or a file that cannot
// be read or set aside, is left alone: the store then keeps its values in memory only. Files
// are made for the user alone (0600) and never through a link.
class FileUserDefaults : public KeyValueUserDefaults {
public:
    // Asked before each write; false holds the write back (kept pending, tried again later).
    using WriteGuard = std::function<bool()>;

    explicit FileUserDefaults(std::filesystem::path file, SyncMode sync = SyncMode::Background,
                              Access access = Access::ReadWrite);
    ~FileUserDefaults() override;
    FileUserDefaults(const FileUserDefaults&) = delete;
    FileUserDefaults& operator=(const FileUserDefaults&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // False when the store keeps its values in memory only.
    bool writesToFile() const { return writable_; }
    void setWriteGuard(WriteGuard guard) { guard_ = std::move(guard); }

protected:
    bool persist() override;

private:
    void removeStaleTemporary();
    void read();
    void setAsideCorrupt(const char* reason);
    void refuse(const char* reason);
    bool failed(const std::string& what, const std::string& why);
    void reportFailedSync(int error);

    std::filesystem::path file_;
    std::filesystem::path temporary_;
    SyncMode mode_;
    bool writable_ = true;
    bool failing_ = false;
    std::unique_ptr<SyncThread> sync_;
    WriteGuard guard_;
    // The text of the last write, kept for its room.
    std::string text_;
};

} // namespace engine::desktop
