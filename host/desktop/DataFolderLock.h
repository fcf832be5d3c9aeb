#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

// One running game per data folder: an exclusive lock on "pellwick.lock" inside it, held while
// the lock lives and dropped by the system however the process ends (a kill included).
class DataFolderLock {
public:
    // A folder the game may not write in: nothing there needs a lock, and nothing is kept.
    struct ReadOnly {};
    // The lock; or a folder that cannot be written; or what keeps the lock from being taken
    // (another running game, a lock file that cannot be made).
    static std::variant<std::unique_ptr<DataFolderLock>, ReadOnly, std::string> take(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Whether the lock still guards the folder before a write into it. A folder deleted while
    // the game runs comes back with its lock file, locked again, so that a game started later
    // is turned away; false when another game has taken the new folder first.
    bool stillHeld();

private:
    DataFolderLock(std::filesystem::path folder, int fd) : folder_(std::move(folder)), fd_(fd) {}

    std::filesystem::path folder_;
    int fd_;
};
