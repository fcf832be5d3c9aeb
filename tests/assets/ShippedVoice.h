#pragma once

// The spoken lines as festival says them before the child shaping and as the asset build shipped
// them, written once per test program as WAVE files in a scratch folder and measured with Praat
// (voice-measures.praat): the pitch and the formants of every voiced frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DecodedSounds.h"
#include "audio/Loudness.h"

namespace voice {

struct Frame {
    double time = 0, pitch = 0, f1 = 0, f2 = 0, f3 = 0;  // seconds, Hz (0: no formant found)
};

struct Line {
    std::string name, words;
    bool scream = false;
    std::vector<Frame> unshaped, shipped;
};

struct PipeCloser {
    void operator()(FILE* f) const { pclose(f); }
};

// What a shell command writes to its standard output.
inline std::string output(const std::string& command) {
    std::unique_ptr<FILE, PipeCloser> pipe(popen(command.c_str(), "r"));
    std::string text;
    if (!pipe) return text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) text.append(buffer, n);
    return text;
}

// A folder of this test program's own, removed when it ends.
class Scratch {
public:
    Scratch() : path_(std::filesystem::temp_directory_path() / ("pellwick-voice-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "shipped");
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline const std::filesystem::path& scratch() {
    static const Scratch folder;
    return folder.path();
}

// "line-01" on, in the order of lines.tsv: the names assetgen --unshaped-lines gives its files.
inline std::string fileName(std::size_t index) {
    char name[32];
    std::snprintf(name, sizeof name, "line-%02zu", index + 1);
    return name;
}

// The folder of the lines before the child shaping.
inline const std::filesystem::path& unshapedLines() {
    static const std::filesystem::path folder = [] {
        const auto dir = scratch() / "unshaped";
        EXPECT_EQ(std::system(("'" PELLWICK_ASSETGEN "' --unshaped-lines '" PELLWICK_ASSET_SOURCES "' '" + dir.string() + "'").c_str()), 0);
        return dir;
    }();
    return folder;
}

// The loudness of festival's lines before the shaping (-25.5 to -29.5 LUFS).
constexpr double kFestivalLoudness = -26.0;

inline const std::vector<Line>& lines() {
    static const std::vector<Line> measured = [] {
        std::vector<Line> all;
        for (const auto& row : decoded::readRows(decoded::kSources / "voice" / "lines.tsv"))
            all.push_back({row.at(0), row.at(1), row.size() > 2 && row[2] == "scream", {}, {}});
        unshapedLines();
        for (std::size_t i = 0; i < all.size(); ++i) {
            // At festival's own loudness, as the unshaped lines are: the recogniser's running
            // cepstral mean starts from a fixed level, so in a line this short a louder file reads
            // as another voice, and the two error rates would not compare the words alone.
            assetgen::Wave wave = decoded::sound(all[i].name);
            const double gain = std::pow(10.0, (kFestivalLoudness - assetgen::loudness(wave)) / 20);
            for (float& v : wave.samples) v = static_cast<float>(v * gain);
            const std::string bytes = assetgen::wavBytes(wave);
            std::ofstream(scratch() / "shipped" / (fileName(i) + ".wav"), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        std::istringstream table(output("praat --run '" PELLWICK_VOICE_MEASURES "' '" + scratch().string() + "' " +
                                        std::to_string(all.size()) + " 2>&1"));
        for (std::string row; std::getline(table, row);) {
            std::istringstream cells(row);
            std::string kind;
            std::size_t number = 0;
            Frame f;
            if (!(cells >> kind >> number >> f.time >> f.pitch >> f.f1 >> f.f2 >> f.f3) || number < 1 || number > all.size() ||
                (kind != "unshaped" && kind != "shipped")) {
                ADD_FAILURE() << "praat (Debian package praat) measured no frame: " << row;
                continue;
            }
            (kind == "shipped" ? all[number - 1].shipped : all[number - 1].unshaped).push_back(f);
        }
        return all;
    }();
    return measured;
}

// The folder of the shipped lines, decoded and measured; each also at 16 kHz ("line-01-16k.wav").
inline std::filesystem::path shippedLines() {
    lines();
    return scratch() / "shipped";
}

}  // namespace voice
