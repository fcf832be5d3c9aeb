/*
 * Guards a data folder with a non-blocking exclusive flock on a file inside it. The lock belongs
 * to the open descriptor, so the object keeps that descriptor until it is destroyed. Before a
 * write, the held descriptor is compared with what the path names now, and a new file is locked if
 * they differ.
 */
#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

constexpr const char* kLockName = "pellwick.lock";

struct Attempt {
    int fd = -1;
    int error = 0;
};

// Opens and locks the lock file; a link in its place is refused, not followed.
Attempt lockFile(const std::filesystem::path& file) {
    // Close-on-exec keeps a program started from the game from inheriting the descriptor, and with
    // it the lock.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return {-1, errno};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return {-1, error};
    }
    return {fd, 0};
}

bool sameFile(int fd, const std::filesystem::path& file) {
    struct stat held {}, named {};
    // Device and inode together identify a file, even one already deleted but still open; lstat
    // makes a link in its place count as different.
    return ::fstat(fd, &held) == 0 && ::lstat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

} // namespace

std::variant<std::unique_ptr<DataFolderLock>, DataFolderLock::ReadOnly, std::string> DataFolderLock::take(
    const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kLockName;
    const Attempt attempt = lockFile(file);
    if (attempt.fd >= 0) return std::unique_ptr<DataFolderLock>(new DataFolderLock(folder, attempt.fd));
    if (attempt.error == EWOULDBLOCK)
        return "another pellwick is running with the data folder " + folder.string() +
               "; only one game at a time can use a data folder";
    if (attempt.error == EACCES || attempt.error == EPERM || attempt.error == EROFS)
        return ReadOnly{};
    return "cannot make the lock file " + file.string() + ": " + std::strerror(attempt.error);
}

bool DataFolderLock::stillHeld() {
    const std::filesystem::path file = folder_ / kLockName;
    if (sameFile(fd_, file)) return true;
    std::error_code error;
    std::filesystem::create_directories(folder_.parent_path(), error);
    ::mkdir(folder_.c_str(), 0700);
    const Attempt attempt = lockFile(file);
    if (attempt.fd < 0) return false;
    ::close(std::exchange(fd_, attempt.fd));
    return true;
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }
