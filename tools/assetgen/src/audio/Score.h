#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

// One note or chord of a track, or one drum hit. Times are in beats.
struct Note {
    double start = 0;
    double length = 0;
    std::vector<double> frequencies;  // a chord's pitches in strum order; empty for a drum hit
    std::string drum;                 // "kick", "clap", "shaker"; empty for a pitched note
};

struct Track {
    std::string instrument;  // "glock", "ukulele", "bass" or "drums"
    std::vector<Note> notes;
};

struct Score {
    double tempo = 120;
    double beats = 0;  // the whole score's length
    bool loop = true;
    std::map<std::string, Track> tracks;  // by track name: the instrument, or instrument.label
};

// Reads a score file (format in assets/music/README.md). Throws on a bad note, chord or instrument.
Score readScore(const std::filesystem::path& path);

}  // namespace assetgen
