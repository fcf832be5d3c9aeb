#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

// Finds the file the asset build wrote for a name the game asks for. The build's manifest
// ("manifest.tsv": name, tab, path relative to the folder) is read once; names it lacks are
// looked for as plain files in the folder.
class AssetCatalog {
public:
    AssetCatalog() = default;
    explicit AssetCatalog(std::filesystem::path root);

    std::optional<std::filesystem::path> resolve(const std::string& name) const;
    const std::filesystem::path& root() const { return root_; }
    std::size_t manifestSize() const { return manifest_.size(); }

private:
    std::filesystem::path root_;
    std::unordered_map<std::string, std::string> manifest_;
};

// Width and height from a PNG file's header; nullopt for anything that is not a PNG.
struct PngSize {
    int width;
    int height;
};
std::optional<PngSize> readPngSize(const std::filesystem::path& file);

} // namespace engine
