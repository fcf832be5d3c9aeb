#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Where an image lies in an atlas page: the page by its own name, the rectangle in its pixels
// from the top-left.
struct AtlasRegion {
    std::string page;
    int x = 0, y = 0, width = 0, height = 0;
};

// Finds the file the asset build wrote for a name the game asks for. The build's manifest
// ("manifest.tsv": name, tab, path relative to the folder) is read once; names it lacks are
// looked for as plain files in the folder. Copies share one list of the names that found no
// file, so a platform that hands copies to its backends can ask what the game lacked.
class AssetCatalog {
public:
    AssetCatalog() = default;
    explicit AssetCatalog(std::filesystem::path root);

    std::optional<std::filesystem::path> resolve(const std::string& name) const;
    // Whether the build's manifest or atlas names it, without looking for a file or noting a miss.
    bool lists(const std::string& name) const { return manifest_.count(name) != 0 || regions_.count(name) != 0; }
    // The atlas page and rectangle of a packed image, read from "atlas.tsv" (name, page name,
    // x, y, width, height; tab-separated); nullptr for an image that stands alone. The catalog
    // keeps it, so asking copies nothing.
    const AtlasRegion* region(const std::string& name) const;
    std::size_t regionCount() const { return regions_.size(); }
    const std::filesystem::path& root() const { return root_; }
    std::size_t manifestSize() const { return manifest_.size(); }
    // Every name asked of this catalog or a copy of it that resolved to no file, sorted.
    std::vector<std::string> missedNames() const { return {missed_->begin(), missed_->end()}; }

private:
    void readRegions();

    std::filesystem::path root_;
    std::unordered_map<std::string, std::string> manifest_;
    std::unordered_map<std::string, AtlasRegion> regions_;
    std::shared_ptr<std::set<std::string>> missed_ = std::make_shared<std::set<std::string>>();
};

// Width and height from a PNG file's header; nullopt for anything that is not a PNG.
struct PngSize {
    int width;
    int height;
    bool operator==(const PngSize&) const = default;
};
std::optional<PngSize> readPngSize(const std::filesystem::path& file);
// The size a PNG's header gives, from its first bytes (24 are needed).
std::optional<PngSize> pngSizeIn(std::string_view bytes);

} // namespace engine
