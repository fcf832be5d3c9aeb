#include "Music.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Synth.h"

namespace assetgen {
namespace {

constexpr int kRate = 32000;
constexpr double kTau = 2 * M_PI;

struct Note {
    double start;     // beats
    double length;    // beats
    std::vector<double> frequencies;  // empty for a drum hit
    std::string drum;
};

struct Score {
    double tempo = 120;
    double beats = 0;  // total length in beats
    bool loop = true;
    std::map<std::string, std::vector<Note>> tracks;
};

double noteFrequency(const std::string& name) {
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    std::size_t i = 0;
    const auto step = steps.find(name.at(i++));
    if (step == steps.end()) throw std::runtime_error("bad note " + name);
    int semitone = step->second;
    if (name.at(i) == '#') {
        ++semitone;
        ++i;
    } else if (name.at(i) == 'b') {
        --semitone;
        ++i;
    }
    const int octave = std::stoi(name.substr(i));
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Score parse(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    Score score;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "tempo") {
            words >> score.tempo;
        } else if (key == "loop") {
            words >> score.loop;
        } else {
            auto& track = score.tracks[key];
            double at = track.empty() ? 0 : track.back().start + track.back().length;
            std::string token;
            while (words >> token) {
                const auto colon = token.find(':');
                const double length = std::stod(token.substr(colon + 1));
                const std::string pitch = token.substr(0, colon);
                Note note{at, length, {}, ""};
                if (key.rfind("drums", 0) == 0) {
                    note.drum = pitch;
                } else if (pitch != "R") {
                    std::istringstream chord(pitch);
                    std::string part;
                    while (std::getline(chord, part, '+')) note.frequencies.push_back(noteFrequency(part));
                }
                if (pitch != "R") track.push_back(note);
                else track.push_back({at, length, {}, "rest"});
                at += length;
            }
            score.beats = std::max(score.beats, at);
        }
    }
    return score;
}

double voice(const std::string& track, double f, double t, double length) {
    const double release = std::min(1.0, std::max(0.0, (length + 0.08 - t) / 0.08));
    if (track == "melody") {
        const double env = std::min(1.0, t * 80) * std::exp(-t * 2.2) * release;
        return env * 0.28 * (std::sin(kTau * f * t) + 0.35 * std::sin(kTau * 2 * f * t) + 0.15 * std::sin(kTau * 3 * f * t));
    }
    if (track == "bass") {
        const double env = std::min(1.0, t * 60) * std::exp(-t * 3) * release;
        const double phase = std::fmod(f * t, 1.0);
        return env * 0.35 * (4 * std::abs(phase - 0.5) - 1);
    }
    const double env = std::min(1.0, t * 10) * release;  // chords: a soft pad
    return env * 0.07 * (std::sin(kTau * f * t) + 0.2 * std::sin(kTau * 2 * f * t));
}

double drum(const std::string& kind, double t, Noise& noise) {
    if (kind == "kick") return 0.7 * std::exp(-t * 18) * std::sin(kTau * (55 + 90 * std::exp(-t * 30)) * t);
    if (kind == "snare") return 0.22 * std::exp(-t * 26) * (noise.next() * 0.8 + 0.4 * std::sin(kTau * 190 * t));
    if (kind == "hat") return 0.06 * std::exp(-t * 70) * noise.next();
    return 0;
}

}  // namespace

Wave renderScore(const std::filesystem::path& scoreFile) {
    const Score score = parse(scoreFile);
    const double secondsPerBeat = 60.0 / score.tempo;
    const double length = score.beats * secondsPerBeat;
    const double tail = score.loop ? 0 : 1.2;
    Wave wave;
    wave.rate = kRate;
    const auto total = static_cast<std::size_t>(std::llround(length * kRate));
    wave.samples.assign(total + static_cast<std::size_t>(tail * kRate), 0.0f);
    Noise noise(7);
    for (const auto& [name, notes] : score.tracks) {
        for (const Note& note : notes) {
            if (note.drum == "rest") continue;
            const double start = note.start * secondsPerBeat;
            const double seconds = note.length * secondsPerBeat;
            const double ring = note.drum.empty() ? seconds + 0.1 : 0.4;
            const auto first = static_cast<std::size_t>(start * kRate);
            const auto count = static_cast<std::size_t>(ring * kRate);
            for (std::size_t i = 0; i < count; ++i) {
                std::size_t at = first + i;
                if (score.loop) at %= total;
                else if (at >= wave.samples.size()) break;
                const double t = static_cast<double>(i) / kRate;
                double v = 0;
                if (!note.drum.empty()) v = drum(note.drum, t, noise);
                for (double f : note.frequencies) v += voice(name, f, t, seconds);
                wave.samples[at] += static_cast<float>(v);
            }
        }
    }
    normalise(wave, 0.8f);
    if (!score.loop) fadeEdges(wave, 0.01);
    return wave;
}

}  // namespace assetgen
