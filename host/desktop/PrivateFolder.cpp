/*
 * Takes the group's and others' permissions away from a folder and from the regular files directly
 * inside it. makePrivate() opens each entry relative to the folder's descriptor, and tighten()
 * changes what is open rather than what a path names, so a rename in between cannot redirect it.
 * Subfolders keep their modes, and what cannot be opened is skipped.
 */
#include "PrivateFolder.h"

#include <engine/Log.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

constexpr mode_t kOthers = S_IRWXG | S_IRWXO;

// Drops the group's and others' bits of what the descriptor opened, with a line saying so.
void tighten(int fd, const std::string& name) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || (status.st_mode & kOthers) == 0) return;
    const mode_t was = status.st_mode & 07777;
    // 0755 becomes 0700 and 0664 becomes 0600; the sticky bit, if set, stays.
    const mode_t now = was & ~kOthers & ~static_cast<mode_t>(S_ISUID | S_ISGID);
    if (::fchmod(fd, now) == 0)
        engine::log("data folder: %s was open to others (%04o); made private (%04o)", name.c_str(),
                    static_cast<unsigned>(was), static_cast<unsigned>(now));
    else
        engine::log("data folder: %s is open to others (%04o) and cannot be made private", name.c_str(),
                    static_cast<unsigned>(was));
}

} // namespace

void makePrivate(const std::filesystem::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return;
    tighten(dir, folder.string());
    // closedir() closes the stream's descriptor, so the stream gets a duplicate and dir stays
    // valid until its own close.
    DIR* entries = ::fdopendir(::dup(dir));
    if (entries != nullptr) {
        while (const dirent* entry = ::readdir(entries)) {
            // Some filesystems report no type; the fstat below settles those.
            if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN) continue;
            // Non-blocking and never through a link: only regular files are touched.
            const int file = ::openat(dir, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (file < 0) continue;
            struct stat status {};
            if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) tighten(file, (folder / entry->d_name).string());
            ::close(file);
        }
        ::closedir(entries);
    }
    ::close(dir);
}
