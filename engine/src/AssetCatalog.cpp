#include <engine/AssetCatalog.h>

#include <engine/Log.h>

#include "FileHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <string_view>

namespace engine {

namespace {

// The text of one of the build's lists; empty when there is none. Anything but a regular file
// (a FIFO would wait for a writer for ever) is refused with a log line.
std::string readList(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing list is normal and stays silent; other failures to open are logged, and both
        // give an empty text.
        if (errno != ENOENT) log("assets: %s cannot be read (%s); ignored", file.c_str(), std::strerror(errno));
        return {};
    }
    std::string text;
    struct stat status {};
    // The type is checked on the open descriptor, so the file examined is the very one that is
    // read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        log("assets: %s is not a regular file; ignored", file.c_str());
    } else {
        char chunk[65536];
        for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) != 0;) {
            // A read interrupted by a signal has lost nothing and is tried again; a return of 0 is
            // the end of the file and ends the loop.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                log("assets: %s cannot be read (%s); ignored", file.c_str(), std::strerror(errno));
                // Drops what was already read, so a list cut off midway is never taken for a
                // complete one.
                text.clear();
                break;
            }
            text.append(chunk, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return text;
}

// Calls `each` with every line of `text`, without its newline.
template <typename Each> void forEachLine(std::string_view text, Each each) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        each(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

// The next tab-separated field of `line`, taken off its front.
std::string_view nextField(std::string_view& line) {
    const auto tab = line.find('\t');
    const std::string_view field = line.substr(0, tab);
    line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    return field;
}

// A whole field read as an int: digits with an optional minus, nothing else, within an int.
bool readInt(std::string_view field, int& out) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), out);
    return error == std::errc{} && end == field.data() + field.size() && !field.empty();
}

} // namespace

AssetCatalog::AssetCatalog(std::filesystem::path root) : root_(std::move(root)) {
    forEachLine(readList(root_ / "manifest.tsv"), [this](std::string_view line) {
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) return;
        manifest_[std::string(line.substr(0, tab))] = std::string(line.substr(tab + 1));
    });
    readRegions();
}

void AssetCatalog::readRegions() {
    int number = 0;
    forEachLine(readList(root_ / "atlas.tsv"), [this, &number](std::string_view line) {
        ++number;
        std::string_view fields = line;
        const std::string_view name = nextField(fields);
        AtlasRegion region;
        region.page = nextField(fields);
        // A line that does not read whole is skipped: its image then loads from its own file.
        // Fields after the fourth number are left for later builds.
        if (!readInt(nextField(fields), region.x) || !readInt(nextField(fields), region.y) ||
            !readInt(nextField(fields), region.width) || !readInt(nextField(fields), region.height) ||
            name.empty() || region.page.empty() || region.x < 0 || region.y < 0 || region.width <= 0 ||
            region.height <= 0 || region.x > INT_MAX - region.width || region.y > INT_MAX - region.height) {
            if (!line.empty()) log("assets: line %d of atlas.tsv does not read; its image loads from its own file", number);
            return;
        }
        regions_[std::string(name)] = std::move(region);
    });
    // A page is a file, never another packed image: that would only lead round in circles.
    std::vector<std::string> circular;
    for (const auto& [name, region] : regions_)
        if (regions_.count(region.page) != 0) circular.push_back(name);
    for (const std::string& name : circular) {
        log("assets: \"%s\" names the packed image \"%s\" as its page; it loads from its own file", name.c_str(),
            regions_[name].page.c_str());
        regions_.erase(name);
    }
}

// Null means the image is not packed. Otherwise the pointer refers into the catalog's own map, so
// it must not outlive the catalog.
const AtlasRegion* AssetCatalog::region(const std::string& name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : &found->second;
}

namespace {
std::optional<std::filesystem::path> findFile(const std::filesystem::path& root,
                                              const std::unordered_map<std::string, std::string>& manifest,
                                              const std::string& name) {
    // With an empty root the joined path would be looked up in the process's working directory.
    if (name.empty() || root.empty()) return std::nullopt;
    std::error_code error;
    // A manifest entry is final: when its file is absent the lookup fails, without falling back to
    // a file of the same name in the root. Passing the error code makes a filesystem error count
    // as not found instead of throwing.
    if (auto entry = manifest.find(name); entry != manifest.end()) {
        auto path = root / entry->second;
        if (std::filesystem::is_regular_file(path, error)) return path;
        return std::nullopt;
    }
    // Names are file names, never paths: nothing outside the folder is reachable.
    const std::filesystem::path plain(name);
    if (plain.has_parent_path() || name == "." || name == "..") return std::nullopt;
    auto path = root / plain;
    if (std::filesystem::is_regular_file(path, error)) return path;
    return std::nullopt;
}
} // namespace

std::optional<std::filesystem::path> AssetCatalog::resolve(const std::string& name) const {
    auto found = findFile(root_, manifest_, name);
    if (!found) missed_->insert(name);
    return found;
}

std::optional<PngSize> pngSizeIn(std::string_view bytes) {
    static constexpr std::string_view signature{"\x89PNG\r\n\x1a\n"};
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    auto bigEndian = [&](std::size_t at) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[at + i])); };
        return static_cast<int>((byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3));
    };
    const int width = bigEndian(16), height = bigEndian(20);
    if (width <= 0 || height <= 0) return std::nullopt;
    return PngSize{width, height};
}

std::optional<PngSize> readPngSize(const std::filesystem::path& file) {
    const FileHandle in = openForReading(file);
    std::array<char, 24> header{};
    if (!in || std::fread(header.data(), 1, header.size(), in.get()) != header.size()) return std::nullopt;
    return pngSizeIn({header.data(), header.size()});
}

} // namespace engine
