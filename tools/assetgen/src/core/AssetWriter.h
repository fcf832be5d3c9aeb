#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AtlasPacker.h"
#include "Canvas.h"
#include "Psnr.h"

namespace assetgen {

// Writes the generated files under the output folder and remembers, for the manifest, which
// file answers each name the game asks for. Keeps the images per family for the contact sheets
// when those were asked for.
class AssetWriter {
public:
    // The atlas page an image goes on, or nothing for an image that is only a file.
    using PageOf = std::function<std::optional<std::string>(const std::string& family, const std::string& name)>;

    // With a lossless folder, every PNG's drawing is also written there losslessly under the same
    // relative path, with encodings.tsv saying how each image shipped (writeEncodings).
    AssetWriter(std::filesystem::path outDir, bool keepForSheets, PageOf pageOf,
                std::optional<std::filesystem::path> losslessDir = std::nullopt);

    // Whether a drawing may run to its image's border: backdrops and tiles do; any other image
    // whose border cuts its drawing is listed by cutImages().
    enum class Edges { Clear, RunOff };
    void image(const std::string& family, const std::string& name, Canvas canvas, Edges edges = Edges::Clear);
    // An extra picture that only the contact sheet shows (for example a patient assembled).
    void sheetOnly(const std::string& family, const std::string& label, Canvas canvas);
    void sound(const std::string& name, const std::string& oggBytes);
    void particle(const std::string& name, const std::string& plistText);

    bool hasName(const std::string& name) const { return manifest_.count(name) != 0 || packed_.count(name) != 0; }
    // The images that should keep clear of their border but do not, in the order made.
    const std::vector<std::string>& cutImages() const { return cutImages_; }

    // Writes the atlas pages (atlas/NAME, listed in the manifest under NAME) and atlas.tsv:
    // IMAGE<TAB>PAGE<TAB>X<TAB>Y<TAB>WIDTH<TAB>HEIGHT, sorted by image. A packed image has no file
    // of its own and no manifest line: it is drawn from its page only.
    void writeAtlas();
    // Writes manifest.tsv: NAME<TAB>RELATIVE_PATH, sorted by name.
    void writeManifest() const;
    // Writes the lossless folder's encodings.tsv, sorted: FILE<TAB>IMAGE<TAB>ENCODING<TAB>PSNR<TAB>TRIED,
    // one line per image (each packed image of a page on its own line), FILE relative to the
    // output folder, PSNR in dB against the drawing ("inf" when lossless), TRIED what each
    // encoding came to. Nothing without a lossless folder.
    void writeEncodings() const;

    struct SheetEntry {
        std::string label;
        Canvas canvas;
    };
    const std::map<std::string, std::vector<SheetEntry>>& families() const { return families_; }

private:
    void record(const std::string& name, const std::string& relativePath, const std::string& bytes);
    // Compacts and records a PNG whose images are at `regions`, named `images`.
    void recordPng(const std::string& name, const std::string& relativePath, const Canvas& canvas,
                   const std::vector<std::pair<std::string, Region>>& images);

    std::filesystem::path outDir_;
    bool keepForSheets_;
    PageOf pageOf_;
    std::optional<std::filesystem::path> losslessDir_;
    std::set<std::string> encodings_;
    std::map<std::string, std::string> manifest_;
    std::set<std::string> packed_;
    std::map<std::string, std::vector<SheetEntry>> families_;
    std::vector<std::string> cutImages_;
    AtlasPacker packer_;
};

}  // namespace assetgen
