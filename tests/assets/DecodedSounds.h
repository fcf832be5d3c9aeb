/*
 * Turns the build's manifest into sample buffers that tests can measure. A lookup through sound()
 * goes to sounds(), whose first call decodes each file that soundFiles() took from the manifest.
 * Both maps are function-local statics, so the decoding is done once per test process and later
 * callers share the result. Problems with a sound are recorded as test failures, and the caller
 * still gets a wave, possibly an empty one.
 */
#pragma once

// Every sound the asset build wrote, decoded as the game's mixer would, by the name the game plays.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "audio/Wave.h"

namespace decoded {

inline const std::filesystem::path kAssets = PELLWICK_ASSETS_DIR;
inline const std::filesystem::path kSources = PELLWICK_ASSET_SOURCES;

// Owns the decoder state: ov_clear runs only after a successful open, and copying is deleted
// because two owners would clear the same state twice.
struct OggFile {
    OggVorbis_File file{};
    bool open = false;
    explicit OggFile(const std::filesystem::path& path) { open = ov_fopen(path.c_str(), &file) == 0; }
    ~OggFile() {
        if (open) ov_clear(&file);
    }
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;
};

inline assetgen::Wave decode(const std::filesystem::path& path) {
    assetgen::Wave wave;
    OggFile ogg(path);
    if (!ogg.open) {
        ADD_FAILURE() << "not a readable Ogg Vorbis file: " << path;
        return wave;
    }
    const vorbis_info* info = ov_info(&ogg.file, -1);
    EXPECT_EQ(info->channels, 1) << path;
    wave.rate = static_cast<int>(info->rate);
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        // Returns samples per channel, often fewer than asked for; 0 is the end and a negative
        // count an error. The buffers belong to the decoder, so they are copied before the next
        // read.
        const long count = ov_read_float(&ogg.file, &channels, 4096, &section);
        if (count <= 0) {
            EXPECT_EQ(count, 0) << "decoding failed in " << path;
            break;
        }
        wave.samples.insert(wave.samples.end(), channels[0], channels[0] + count);
    }
    return wave;
}

// The records of a source table (comment lines and blank lines left out), split at tabs.
inline std::vector<std::vector<std::string>> readRows(const std::filesystem::path& path) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::istringstream split(line);
        // An empty cell between two tabs is kept, but one after a final tab is not, so rows can
        // differ in length.
        for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Each sound's file, by the name the game plays, from the manifest.
inline const std::map<std::string, std::filesystem::path>& soundFiles() {
    static const std::map<std::string, std::filesystem::path> files = [] {
        std::map<std::string, std::filesystem::path> found;
        std::ifstream manifest(kAssets / "manifest.tsv");
        for (std::string line; std::getline(manifest, line);) {
            const auto tab = line.find('\t');
            const std::filesystem::path path = line.substr(tab + 1);
            if (path.extension() == ".ogg") found[line.substr(0, tab)] = kAssets / path;
        }
        return found;
    }();
    return files;
}

inline const std::map<std::string, assetgen::Wave>& sounds() {
    static const std::map<std::string, assetgen::Wave> all = [] {
        std::map<std::string, assetgen::Wave> waves;
        // A file that fails to decode still gets an entry, with no samples.
        for (const auto& [name, path] : soundFiles()) waves[name] = decode(path);
        return waves;
    }();
    return all;
}

inline const assetgen::Wave& sound(const std::string& name) {
    const auto found = sounds().find(name);
    if (found == sounds().end()) {
        // Static because the function returns a reference, which must outlive the call.
        static const assetgen::Wave none;
        ADD_FAILURE() << "no sound " << name;
        return none;
    }
    return found->second;
}

}  // namespace decoded
