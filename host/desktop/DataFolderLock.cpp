/*
 * Keeps two processes from using one data folder at once, through a bound abstract socket and a
 * flock on a file in the folder. take() claims the socket name first and the file second, and
 * gives the name back when the file step fails for good. stillHeld() checks that the locked file
 * is still the one at its path, and otherwise locks a new one there. Both claims live in open
 * descriptors, so closing them releases the folder.
 */
#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

constexpr const char* kLockName = "pellwick.lock";

// Either an open descriptor, which the caller then owns, with error 0; or -1 with the errno of the
// call that failed.
struct Attempt {
    int fd = -1;
    int error = 0;
};

// FNV-1a: the same name from every build of the game, whatever its standard library.
std::uint64_t stableHash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// Binds the abstract socket that stands for the folder; it lives as long as the descriptor.
Attempt bindName(const std::filesystem::path& folder) {
    std::error_code unresolved;
    // Resolving first gives a folder one name however it is reached, by a relative path or through
    // a link. When that fails, the path as given is hashed.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(folder), unresolved);
    char name[64];
    std::snprintf(name, sizeof name, "pellwick-data-folder-%016llx",
                  static_cast<unsigned long long>(stableHash(unresolved ? folder.string() : resolved.string())));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A leading NUL puts the name in the abstract namespace: no file, gone with the process.
    std::memcpy(address.sun_path + 1, name, std::strlen(name));
    // Counts only the bytes in use: in the abstract namespace, trailing NULs would become part of
    // the name.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + std::strlen(name));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return {-1, errno};
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        const int error = errno;
        ::close(fd);
        return {-1, error};
    }
    return {fd, 0};
}

// Opens and locks the lock file; a link in its place is refused, not followed.
Attempt lockFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return {-1, errno};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return {-1, error};
    }
    return {fd, 0};
}

// Device and inode together identify a file. lstat looks at a link itself, so a link to the locked
// file does not match.
bool sameFile(int fd, const std::filesystem::path& file) {
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::lstat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

std::string anotherGame(const std::filesystem::path& folder) {
    return "another pellwick is running with the data folder " + folder.string() +
           "; only one game at a time can use a data folder";
}

} // namespace

std::variant<std::unique_ptr<DataFolderLock>, std::string> DataFolderLock::take(const std::filesystem::path& folder) {
    const Attempt name = bindName(folder);
    if (name.error == EADDRINUSE) return anotherGame(folder);
    if (name.fd < 0) return "cannot take the data folder's lock: " + std::string(std::strerror(name.error));
    const std::filesystem::path file = folder / kLockName;
    const Attempt attempt = lockFile(file);
    // With these errors the socket guards alone, and the -1 passed as the file makes
    // folderWritable() false.
    if (attempt.fd >= 0 || attempt.error == EACCES || attempt.error == EPERM || attempt.error == EROFS)
        return std::unique_ptr<DataFolderLock>(new DataFolderLock(folder, name.fd, attempt.fd));
    ::close(name.fd);
    if (attempt.error == EWOULDBLOCK) return anotherGame(folder);
    return "cannot make the lock file " + file.string() + ": " + std::strerror(attempt.error);
}

bool DataFolderLock::stillHeld() {
    const std::filesystem::path file = folder_ / kLockName;
    if (sameFile(file_, file)) return true;
    std::error_code error;
    std::filesystem::create_directories(folder_.parent_path(), error);
    ::mkdir(folder_.c_str(), 0700);
    const Attempt attempt = lockFile(file);
    // file_ changes only once the new lock is held; after a failure it keeps the old descriptor
    // and a later call tries again.
    if (attempt.fd < 0) return false;
    ::close(std::exchange(file_, attempt.fd));
    return true;
}

DataFolderLock::~DataFolderLock() {
    if (file_ >= 0) ::close(file_);
    ::close(name_);
}
