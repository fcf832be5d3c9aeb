#include <engine/desktop/FileUserDefaults.h>

#include "Descriptor.h"
#include "SyncThread.h"

#include <engine/desktop/StoreText.h>

#include <engine/Log.h>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine::desktop {

namespace {

// Far beyond what the game's few keys take (about a kilobyte): a larger file is not ours, and
// reading it would cost the start its time and memory.
constexpr off_t kLargestStore = 1 << 20;

bool writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool readAll(int fd, std::string& text) {
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        text.append(chunk, static_cast<std::size_t>(n));
    }
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// The text with each number that no double can hold (1e999) made null, so that the parse goes
// on and only its key is lost; strings are passed over whole.
std::string withoutOverflowingNumbers(std::string text) {
    std::string number;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"') {
            for (++at; at < text.size() && text[at] != '"'; ++at)
                if (text[at] == '\\') ++at;
            ++at;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            ++at;
            continue;
        }
        const std::size_t end = text.find_first_not_of("0123456789+-.eE", at);
        const std::size_t length = (end == std::string::npos ? text.size() : end) - at;
        number.assign(text, at, length);
        if (std::isinf(std::strtod(number.c_str(), nullptr))) {
            text.replace(at, length, "null");
            at += 4;
        } else {
            at += length;
        }
    }
    return text;
}

// A number from the file as the store holds it: an int where it fits, else a float (infinite
// beyond a float's range), which reads refuse where an int or a finite number is wanted.
KeyValueUserDefaults::Value fromJsonNumber(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(n);
        return static_cast<float>(n);
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= INT_MIN && n <= INT_MAX) return static_cast<int>(n);
        return static_cast<float>(n);
    }
    const double n = value.get<double>();
    if (std::isnan(n)) return std::numeric_limits<float>::quiet_NaN();
    if (std::fabs(n) > FLT_MAX) return n > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(n);
}

// Renames without ever replacing an existing file.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // A file system without the flag: a second link fails just the same when the name is taken.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno != EMLINK && errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) return false;
    // Nor hard links (a browser's file system): the store is alone in its folder, so a look first will do.
    struct stat taken {};
    if (::lstat(to.c_str(), &taken) == 0) {
        errno = EEXIST;
        return false;
    }
    return errno == ENOENT && ::rename(from.c_str(), to.c_str()) == 0;
}

// Opens a fresh temporary file for a write of the store.
Descriptor createTemporary(const std::filesystem::path& temporary, const std::filesystem::path& file) {
    // Made afresh, never through a link, and for the user alone.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    Descriptor out(::open(temporary.c_str(), kFlags, 0600));
    if (out.valid()) return out;
    if (errno == ENOENT && file.has_parent_path()) {
        // The folder went while the game ran: it comes back, private again.
        std::error_code error;
        std::filesystem::create_directories(file.parent_path().parent_path(), error);
        ::mkdir(file.parent_path().c_str(), 0700);
    } else if (errno == EEXIST) {
        // A plain file there is a write of ours cut short; anything else is not ours to remove.
        struct stat status {};
        if (::lstat(temporary.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
            errno = EEXIST;
            return out;
        }
        ::unlink(temporary.c_str());
    } else {
        return out;
    }
    return Descriptor(::open(temporary.c_str(), kFlags, 0600));
}

} // namespace

FileUserDefaults::FileUserDefaults(std::filesystem::path file, SyncMode sync, Access access)
    : file_(std::move(file)), temporary_(file_.string() + ".tmp"), mode_(sync), writable_(access == Access::ReadWrite) {
    if (writable_)
        removeStaleTemporary();
    else
        log("user defaults: %s is in a folder that cannot be written; the values stay in memory and progress will not "
            "be kept",
            file_.string().c_str());
    read();
    if (mode_ == SyncMode::Background && writable_) sync_ = std::make_unique<SyncThread>(file_.parent_path());
}

FileUserDefaults::~FileUserDefaults() {
    if (hasPendingWrites()) flush();
    if (sync_) {
        sync_->stop();
        reportFailedSync(sync_->takeFailure());
    }
}

void FileUserDefaults::reportFailedSync(int error) {
    if (error != 0)
        log("user defaults: syncing %s to the disk failed (%s); it is written, but a power cut may lose the last "
            "writes",
            file_.string().c_str(), std::strerror(error));
}

void FileUserDefaults::removeStaleTemporary() {
    struct stat status {};
    if (::lstat(temporary_.c_str(), &status) != 0) return;
    // Only what a write of ours leaves behind is removed; a link or a folder there is not ours.
    if (!S_ISREG(status.st_mode)) {
        log("user defaults: %s is not a plain file; it is left alone and writing the store will fail",
            temporary_.string().c_str());
        return;
    }
    if (::unlink(temporary_.c_str()) != 0)
        log("user defaults: could not remove %s (%s); writing the store will fail", temporary_.string().c_str(),
            std::strerror(errno));
    else
        log("user defaults: removed %s, left by a run that ended while writing", temporary_.string().c_str());
}

void FileUserDefaults::refuse(const char* reason) {
    writable_ = false;
    log("user defaults: %s %s; the values stay in memory and the file is left alone", file_.string().c_str(), reason);
}

void FileUserDefaults::read() {
    // Non-blocking: a FIFO in the store's place must not hang the start.
    Descriptor in(::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!in.valid()) {
        if (errno == ENOENT) return;
        const std::string reason = std::string("cannot be read (") + std::strerror(errno) + ")";
        refuse(reason.c_str());
        return;
    }
    struct stat status {};
    if (::fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        refuse((std::string("is ") + kindOf(status.st_mode)).c_str());
        return;
    }
    if (status.st_size > kLargestStore) {
        in = Descriptor();
        const std::string reason = "is " + std::to_string(status.st_size) + " bytes, larger than any store the game writes";
        setAsideCorrupt(reason.c_str());
        return;
    }
    std::string text;
    if (!readAll(in.get(), text)) {
        const std::string reason = std::string("cannot be read (") + std::strerror(errno) + ")";
        refuse(reason.c_str());
        return;
    }
    in = Descriptor();
    const nlohmann::json parsed = nlohmann::json::parse(withoutOverflowingNumbers(std::move(text)), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        setAsideCorrupt(parsed.is_discarded() ? "does not parse" : "is not a JSON object");
        return;
    }
    std::map<std::string, Value> values;
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (value.is_number())
            values[key] = fromJsonNumber(value);
        else
            log("user defaults: key \"%s\" in %s is neither true/false nor a number; ignored", key.c_str(),
                file_.string().c_str());
    }
    load(std::move(values));
}

void FileUserDefaults::setAsideCorrupt(const char* reason) {
    if (!writable_) {
        log("user defaults: %s %s; starting from the defaults, the file is left alone", file_.string().c_str(), reason);
        return;
    }
    for (int n = 0; n < 1000; ++n) {
        std::filesystem::path aside = file_;
        aside += n == 0 ? std::string(".corrupt") : ".corrupt-" + std::to_string(n);
        if (renameNoReplace(file_, aside)) {
            log("user defaults: %s %s; starting from the defaults, the file is kept as %s", file_.string().c_str(),
                reason, aside.string().c_str());
            return;
        }
        if (errno != EEXIST) break;
    }
    const std::string why = std::string(reason) + " and cannot be set aside (" + std::strerror(errno) + ")";
    refuse(why.c_str());
}

bool FileUserDefaults::failed(const std::string& what, const std::string& why) {
    // Once, not at every frame that tries again.
    if (!failing_)
        log("user defaults: could not %s (%s); the values stay in memory and are written again later", what.c_str(),
            why.c_str());
    failing_ = true;
    return false;
}

bool FileUserDefaults::persist() {
    if (!writable_) return true;
    if (guard_ && !guard_()) return failed("write " + file_.string(), "its data folder is locked by another game");
    writeStoreText(values(), text_);

    Descriptor out = createTemporary(temporary_, file_);
    if (!out.valid()) return failed("write " + temporary_.string(), std::strerror(errno));
    if (!writeAll(out.get(), text_) || (mode_ == SyncMode::Inline && ::fsync(out.get()) != 0)) {
        failed("write " + temporary_.string(), std::strerror(errno));
        ::unlink(temporary_.c_str());
        return false;
    }
    if (::rename(temporary_.c_str(), file_.c_str()) != 0) {
        failed("replace " + file_.string(), std::strerror(errno));
        ::unlink(temporary_.c_str());
        return false;
    }
    if (sync_) {
        reportFailedSync(sync_->takeFailure());
        sync_->hand(std::move(out));
    } else {
        reportFailedSync(syncFolder(file_.parent_path()));
    }
    if (failing_) log("user defaults: %s is written again", file_.string().c_str());
    failing_ = false;
    return true;
}

} // namespace engine::desktop
