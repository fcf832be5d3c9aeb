#include <engine/desktop/FileUserDefaults.h>

#include "Descriptor.h"
#include "SyncThread.h"

#include <engine/Log.h>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine::desktop {

namespace {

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

nlohmann::json toJson(const KeyValueUserDefaults::Value& value) {
    return std::visit([](auto v) { return nlohmann::json(v); }, value);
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
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a second link fails just the same when the name is taken.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

} // namespace

FileUserDefaults::FileUserDefaults(std::filesystem::path file, SyncMode sync)
    : file_(std::move(file)), temporary_(file_.string() + ".tmp"), mode_(sync) {
    removeStaleTemporary();
    read();
    if (mode_ == SyncMode::Background && writable_) sync_ = std::make_unique<SyncThread>(file_.parent_path());
}

FileUserDefaults::~FileUserDefaults() {
    if (hasPendingWrites()) flush();
    sync_.reset();
}

void FileUserDefaults::removeStaleTemporary() {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(temporary_, error))) return;
    std::filesystem::remove_all(temporary_, error);
    if (error)
        log("user defaults: could not remove %s (%s); writing the store will fail", temporary_.string().c_str(),
            error.message().c_str());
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
    std::string text;
    if (!readAll(in.get(), text)) {
        const std::string reason = std::string("cannot be read (") + std::strerror(errno) + ")";
        refuse(reason.c_str());
        return;
    }
    in = Descriptor();
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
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

bool FileUserDefaults::failed(const std::string& what) {
    // Once, not at every frame that tries again.
    if (!failing_)
        log("user defaults: could not %s (%s); the values stay in memory and are written again later", what.c_str(),
            std::strerror(errno));
    failing_ = true;
    return false;
}

bool FileUserDefaults::persist() {
    if (!writable_) return true;
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values()) object[key] = toJson(value);
    const std::string text = object.dump(2) + "\n";

    Descriptor out(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!out.valid() && errno == ENOENT && file_.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);
        out = Descriptor(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    }
    if (!out.valid()) return failed("write " + temporary_.string());
    if (!writeAll(out.get(), text) || (mode_ == SyncMode::Inline && ::fsync(out.get()) != 0)) {
        failed("write " + temporary_.string());
        ::unlink(temporary_.c_str());
        return false;
    }
    if (::rename(temporary_.c_str(), file_.c_str()) != 0) {
        failed("replace " + file_.string());
        ::unlink(temporary_.c_str());
        return false;
    }
    if (sync_)
        sync_->hand(std::move(out));
    else
        syncFolder(file_.parent_path());
    if (failing_) log("user defaults: %s is written again", file_.string().c_str());
    failing_ = false;
    return true;
}

} // namespace engine::desktop
