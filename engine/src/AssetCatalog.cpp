#include <engine/AssetCatalog.h>

#include <array>
#include <fstream>
#include <sstream>

namespace engine {

AssetCatalog::AssetCatalog(std::filesystem::path root) : root_(std::move(root)) {
    std::ifstream manifest(root_ / "manifest.tsv");
    std::string line;
    while (std::getline(manifest, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) continue;
        manifest_[line.substr(0, tab)] = line.substr(tab + 1);
    }
    readRegions();
}

void AssetCatalog::readRegions() {
    std::ifstream atlas(root_ / "atlas.tsv");
    std::string line;
    while (std::getline(atlas, line)) {
        std::istringstream fields(line);
        std::string name;
        AtlasRegion region;
        // A line that does not read whole is skipped: its image then loads from its own file.
        if (!std::getline(fields, name, '\t') || !std::getline(fields, region.page, '\t') ||
            !(fields >> region.x >> region.y >> region.width >> region.height) || name.empty() ||
            region.page.empty() || region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0)
            continue;
        regions_[name] = std::move(region);
    }
}

std::optional<AtlasRegion> AssetCatalog::region(const std::string& name) const {
    if (auto found = regions_.find(name); found != regions_.end()) return found->second;
    return std::nullopt;
}

namespace {
std::optional<std::filesystem::path> findFile(const std::filesystem::path& root,
                                              const std::unordered_map<std::string, std::string>& manifest,
                                              const std::string& name) {
    if (name.empty() || root.empty()) return std::nullopt;
    std::error_code error;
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

std::optional<PngSize> readPngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature.begin(), signature.end(), header.begin())) return std::nullopt;
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return std::nullopt;
    auto bigEndian = [&](std::size_t at) {
        return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
    };
    const int width = bigEndian(16), height = bigEndian(20);
    if (width <= 0 || height <= 0) return std::nullopt;
    return PngSize{width, height};
}

} // namespace engine
