#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

// One running game per data folder, held while the lock lives and dropped by the system however
// the process ends (a kill included). Two guards: an abstract socket named after the folder's
// resolved path, which no change to the folder can take away (deleted, its lock file's mode
// changed), and an exclusive lock on "pellwick.lock" inside it, for games that do not share
// this machine's network namespace.
class DataFolderLock {
public:
    // The lock; or what keeps it from being taken (another running game, a lock file that
    // cannot be made).
    static std::variant<std::unique_ptr<DataFolderLock>, std::string> take(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False for a folder the game may not write in: nothing is kept there, and no file lock is
    // needed.
    bool folderWritable() const { return file_ >= 0; }

    // Whether the lock still guards the folder before a write into it. A folder deleted while
    // the game runs comes back with its lock file, locked again; false when the new lock file
    // cannot be locked.
    bool stillHeld();

private:
    DataFolderLock(std::filesystem::path folder, int name, int file) : folder_(std::move(folder)), name_(name), file_(file) {}

    std::filesystem::path folder_;
    int name_;
    int file_;
};
