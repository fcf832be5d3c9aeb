/*
 * Command-line entry point of the asset generator. Three special modes are tried first, each doing
 * one small job and returning; anything else is parsed as options for a full build. That build
 * clears old output, draws all the families into one asset writer, stops if a border cut any
 * drawing, and then writes the atlas, manifest, encodings, app icons and, on request, the sheets.
 * The exit code is 0 on success, 1 when an exception was caught and 2 for a bad command line.
 */
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "AtlasPages.h"
#include "Families.h"
#include "core/AssetWriter.h"
#include "art/AppIcon.h"
#include "art/AtWorkSheets.h"
#include "core/ContactSheet.h"
#include "core/ScreenSheet.h"
#include "core/Text.h"
#include "audio/SoundAssets.h"

#include <layout/Patients.h>

namespace {

struct Options {
    std::filesystem::path out;
    std::optional<std::filesystem::path> sheets;
    std::optional<std::filesystem::path> lossless;
    // Used unless --sources names another directory.
    std::filesystem::path sources = PELLWICK_ASSET_SOURCES;
};

// Reads flag and value pairs in any order; a repeated flag keeps its last value. An unknown flag,
// a missing value or no --out gives nullopt, which main answers with the usage text.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each flag takes a value, so checking here once keeps every argv[++i] below in range.
        if (i + 1 >= argc) return std::nullopt;
        if (arg == "--out") options.out = argv[++i];
        else if (arg == "--sheets") options.sheets = argv[++i];
        else if (arg == "--lossless") options.lossless = argv[++i];
        else if (arg == "--sources") options.sources = argv[++i];
        else return std::nullopt;
    }
    if (options.out.empty()) return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    // The game's own screenshots, laid out for review (scripts/screen-sheet).
    if (argc == 4 && std::string(argv[1]) == "--screen-sheet") {
        try {
            assetgen::writeScreenSheet(argv[2], argv[3]);
        } catch (const std::exception& e) {
            std::cerr << "assetgen: " << e.what() << "\n";
            return 1;
        }
        assetgen::releaseFontCaches();
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "--unshaped-lines") {
        try {
            assetgen::writeUnshapedLines(argv[2], argv[3]);
        } catch (const std::exception& e) {
            std::cerr << "assetgen: " << e.what() << "\n";
            return 1;
        }
        return 0;
    }
    // Each patient's number and where its thumbnail sits in the chooser, so scripts can pick it.
    if (argc == 2 && std::string(argv[1]) == "--patients") {
        for (const layout::Patient& patient : layout::kPatients)
            std::cout << patient.number << '\t' << patient.thumbnail.at.x << '\t' << patient.thumbnail.at.y << '\n';
        return 0;
    }
    // A special mode given the wrong number of arguments also ends up here; parse does not know
    // its flag, so the usage text is shown.
    const auto options = parse(argc, argv);
    if (!options) {
        std::cerr << "usage: assetgen --out DIR [--sheets DIR] [--lossless DIR] [--sources DIR]\n"
                     "       assetgen --screen-sheet LIST.tsv OUT.png\n"
                     "       assetgen --unshaped-lines SOURCES DIR\n"
                     "       assetgen --patients\n";
        return 2;
    }
    try {
        // A stale file from an earlier run must not survive into the output.
        for (const char* sub : {"images", "sounds", "particles", "atlas", "web"}) std::filesystem::remove_all(options->out / sub);
        // Only the named subdirectories are cleared, in both places, so other files beside them
        // stay. A subdirectory that does not exist yet is no error.
        if (options->lossless)
            for (const char* sub : {"images", "atlas"}) std::filesystem::remove_all(*options->lossless / sub);
        assetgen::AssetWriter assets(options->out, options->sheets.has_value(), assetgen::atlasPageOf, options->lossless);
        assetgen::buildAllFamilies(assets, options->sources);
        // Checked once all families are built, so a single message names every cut image, and
        // before the atlas and manifest are written, so a failed run does not reach them.
        if (!assets.cutImages().empty()) {
            std::string names;
            for (const std::string& name : assets.cutImages()) names += "\n  " + name;
            throw std::runtime_error("these images' borders cut their drawings:" + names);
        }
        assets.writeAtlas();
        assets.writeManifest();
        assets.writeEncodings();
        // The browser build's app icons: beside the game's files, not among them.
        assetgen::buildAppIcons(options->out / "web");
        // The sheets come last and draw on the same writer the build has filled.
        if (options->sheets) {
            assetgen::buildAtWorkSheets(assets);
            assetgen::writeContactSheets(assets, *options->sheets);
        }
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << "\n";
        return 1;
    }
    // The writer, local to the try block, is already destroyed here, and no drawing follows.
    assetgen::releaseFontCaches();
    return 0;
}
