#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

// One running game per data folder: an exclusive lock on "pellwick.lock" inside it, held while
// the lock lives and dropped by the system however the process ends (a kill included).
class DataFolderLock {
public:
    // The lock, or what keeps it from being taken: another running game, or no lock file.
    static std::variant<std::unique_ptr<DataFolderLock>, std::string> take(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};
