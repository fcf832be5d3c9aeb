#include <engine/desktop/FileUserDefaults.h>

#include <engine/Log.h>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace engine::desktop {

namespace {

// Owns a POSIX file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

bool writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

nlohmann::json toJson(const KeyValueUserDefaults::Value& value) {
    return std::visit([](auto v) { return nlohmann::json(v); }, value);
}

} // namespace

FileUserDefaults::FileUserDefaults(std::filesystem::path file) : file_(std::move(file)) { read(); }

void FileUserDefaults::read() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        setAsideCorrupt(parsed.is_discarded() ? "it does not parse" : "it is not a JSON object");
        return;
    }
    std::map<std::string, Value> values;
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (value.is_number_integer())
            values[key] = value.get<int>();
        else if (value.is_number_float())
            values[key] = value.get<float>();
        else
            log("user defaults: key \"%s\" in %s is neither true/false nor a number; ignored", key.c_str(),
                file_.string().c_str());
    }
    load(std::move(values));
}

void FileUserDefaults::setAsideCorrupt(const char* reason) {
    std::filesystem::path aside = file_;
    aside += ".corrupt";
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    log("user defaults: %s %s; starting from the defaults, the file is kept as %s", file_.string().c_str(), reason,
        aside.string().c_str());
}

void FileUserDefaults::flush() {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values()) object[key] = toJson(value);
    const std::string text = object.dump(2) + "\n";

    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    std::error_code error;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    {
        Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (!out.valid() || !writeAll(out.get(), text) || ::fsync(out.get()) != 0) {
            log("user defaults: could not write %s; the values stay in memory", temporary.string().c_str());
            return;
        }
    }
    if (::rename(temporary.c_str(), file_.c_str()) != 0) {
        log("user defaults: could not replace %s; the values stay in memory", file_.string().c_str());
        return;
    }
    // Make the rename itself durable.
    Descriptor folder(::open(file_.has_parent_path() ? file_.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid()) ::fsync(folder.get());
}

} // namespace engine::desktop
