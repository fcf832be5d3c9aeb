#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::variant<std::unique_ptr<DataFolderLock>, std::string> DataFolderLock::take(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "pellwick.lock";
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot make the lock file " + file.string() + ": " + std::strerror(errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return "another pellwick is running with the data folder " + folder.string() +
                   "; only one game at a time can use a data folder";
        return "cannot lock " + file.string() + ": " + std::strerror(error);
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }
