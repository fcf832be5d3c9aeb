/*
 * Turns generated images, sounds and particles into files and keeps the tables that say where each
 * one went. Loose assets are written as they arrive, while images given a page are only collected
 * in the packer until writeAtlas lays them out. The pages then go through the same recording step
 * as loose images, which adds them to the manifest and the encoding lines. So writeAtlas has to
 * come after the last image and before writeManifest and writeEncodings.
 */
#include "AssetWriter.h"

#include "CompactPng.h"
#include "EdgeCheck.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace assetgen {
namespace {

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this check reports it too.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string withExtension(const std::string& name, const std::string& extension) {
    // Only the last dot counts: "a.b.wav" becomes "a.b.ogg", and a name without a dot just gains
    // the extension.
    const auto dot = name.rfind('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + extension;
}

}  // namespace

AssetWriter::AssetWriter(std::filesystem::path outDir, bool keepForSheets, PageOf pageOf, std::optional<std::filesystem::path> losslessDir)
    : outDir_(std::move(outDir)), keepForSheets_(keepForSheets), pageOf_(std::move(pageOf)), losslessDir_(std::move(losslessDir)) {}

void AssetWriter::record(const std::string& name, const std::string& relativePath, const std::string& bytes) {
    // Different names can lead to one path: sounds "tap.wav" and "tap.mp3" both become
    // sounds/tap.ogg, and the second would overwrite the first. Both checks come before the write,
    // so a clash leaves the earlier file untouched.
    for (const auto& [other, path] : manifest_) {
        if (path == relativePath) throw std::runtime_error(name + " and " + other + " would share " + path);
    }
    if (!manifest_.emplace(name, relativePath).second) throw std::runtime_error("asset made twice: " + name);
    writeFile(outDir_ / relativePath, bytes);
}

void AssetWriter::recordPng(const std::string& name, const std::string& relativePath, const Canvas& canvas,
                            const std::vector<std::pair<std::string, Region>>& images) {
    // Kept in the order of images, because the PSNR values are matched back to the names by index
    // below.
    std::vector<Region> regions;
    for (const auto& [image, region] : images) regions.push_back(region);
    const CompactPng png = compactPng(canvas, regions, AtlasPacker::kPadding);
    record(name, relativePath, png.bytes);
    if (!losslessDir_) return;
    writeFile(*losslessDir_ / relativePath, png.lossless);
    for (std::size_t i = 0; i < images.size(); ++i) {
        char psnr[32];
        std::snprintf(psnr, sizeof psnr, "%.2f", png.psnr[i]);
        encodings_.insert(relativePath + "\t" + images[i].first + "\t" + png.encoding + "\t" + psnr + "\t" + png.tried + "\n");
    }
}

void AssetWriter::image(const std::string& family, const std::string& name, Canvas canvas, Edges edges) {
    // Must look at the canvas before it is moved into families_ at the end. A cut drawing is only
    // noted here and is still written.
    if (edges == Edges::Clear && drawingTouchesBorder(canvas.surface())) cutImages_.push_back(name);
    // A packed image is only in its page: a loose copy would be fetched and never drawn.
    if (const auto page = pageOf_(family, name)) {
        // A packed image never enters the manifest itself, so its name is checked against both the
        // packed names and the recorded ones.
        if (!packed_.insert(name).second || manifest_.count(name)) throw std::runtime_error("asset made twice: " + name);
        // The packer takes its own copy of the pixels, which leaves the canvas free to be moved to
        // the contact sheets.
        packer_.add(*page, name, canvas);
    } else {
        recordPng(name, "images/" + name, canvas, {{name, Region{0, 0, canvas.width(), canvas.height()}}});
    }
    if (keepForSheets_) families_[family].push_back({name, std::move(canvas)});
}

void AssetWriter::sheetOnly(const std::string& family, const std::string& label, Canvas canvas) {
    if (keepForSheets_) families_[family].push_back({label, std::move(canvas)});
}

void AssetWriter::sound(const std::string& name, const std::string& oggBytes) {
    record(name, "sounds/" + withExtension(name, ".ogg"), oggBytes);
}

void AssetWriter::particle(const std::string& name, const std::string& plistText) {
    record(name, "particles/" + name, plistText);
}

void AssetWriter::writeAtlas() {
    // Keyed by image name, so atlas.tsv comes out sorted although the images are visited page by
    // page.
    std::map<std::string, std::string> lines;
    for (const AtlasPacker::Page& page : packer_.pages()) {
        std::vector<std::pair<std::string, Region>> images;
        for (const AtlasPacker::Placement& at : page.images) images.emplace_back(at.name, Region{at.x, at.y, at.width, at.height});
        // Records the page under its own name, so a second call with packed images would throw as
        // an asset made twice. The positions are those of the images themselves, inside their
        // padding.
        recordPng(page.name, "atlas/" + page.name, page.canvas, images);
        for (const AtlasPacker::Placement& at : page.images)
            lines[at.name] = at.name + "\t" + page.name + "\t" + std::to_string(at.x) + "\t" + std::to_string(at.y) + "\t" +
                             std::to_string(at.width) + "\t" + std::to_string(at.height) + "\n";
    }
    std::string text;
    for (const auto& [name, line] : lines) text += line;
    writeFile(outDir_ / "atlas.tsv", text);
}

void AssetWriter::writeEncodings() const {
    if (!losslessDir_) return;
    std::string text;
    for (const std::string& line : encodings_) text += line;
    // Holds only what has been recorded so far; the lines of packed images appear once writeAtlas
    // has run.
    writeFile(*losslessDir_ / "encodings.tsv", text);
}

void AssetWriter::writeManifest() const {
    std::string text;
    for (const auto& [name, path] : manifest_) text += name + "\t" + path + "\n";
    writeFile(outDir_ / "manifest.tsv", text);
}

}  // namespace assetgen
