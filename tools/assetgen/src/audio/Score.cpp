/*
 * Parses a text score into tracks of timed notes, line by line. The first word makes a line a
 * setting, a chord definition or a run of notes for a track. Each track keeps its own position in
 * beats, so lines of different tracks can alternate in the file and still sound together. A chord
 * has to be defined above the line that uses it, because names are looked up as the line is read.
 */
#include "Score.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetgen {
namespace {

// Equal temperament tuned to A4: "A4" gives semitone 9 and midi 69, so 440 Hz, and "C4" gives midi
// 60, about 261.6 Hz. A name that ends before its octave makes at() throw.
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
        // This may go below 0, which the sum below handles: "Cb4" becomes midi 59, the same as
        // "B3".
        --semitone;
        ++i;
    }
    const int octave = std::stoi(name.substr(i));
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

bool isInstrument(const std::string& name) {
    return name == "glock" || name == "ukulele" || name == "bass" || name == "drums";
}

std::vector<double> pitches(const std::string& text, const std::map<std::string, std::vector<double>>& chords) {
    const auto named = chords.find(text);
    // Chord names are tried first, so a chord named like a note hides that note.
    if (named != chords.end()) return named->second;
    std::vector<double> frequencies;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, '+');) frequencies.push_back(noteFrequency(part));
    return frequencies;
}

}  // namespace

Score readScore(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    Score score;
    std::map<std::string, double> trackEnds;  // in beats: a track's next line starts there
    std::map<std::string, std::vector<double>> chords;
    std::string line;
    while (std::getline(in, line)) {
        // The mark counts only as the first character of a line; further on it is a sharp.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "tempo") {
            words >> score.tempo;
            continue;
        }
        if (key == "loop") {
            // The stream reads a bool as 0 or 1, not as a word.
            words >> score.loop;
            continue;
        }
        if (key == "chord") {
            std::string name, notes;
            words >> name >> notes;
            // The empty table means a chord is spelt out in notes and cannot be built from other
            // chords.
            chords[name] = pitches(notes, {});
            continue;
        }
        // "bass.low" and "bass" are separate tracks on the same instrument. Without a dot, find
        // returns npos and substr takes the whole key.
        const std::string instrument = key.substr(0, key.find('.'));
        if (!isInstrument(instrument)) throw std::runtime_error(path.string() + ": unknown instrument " + instrument);
        std::vector<std::string> tokens;
        for (std::string token; words >> token;) tokens.push_back(token);
        int repeats = 1;
        // "x2 C4:1 R:1" plays its two tokens twice and takes 4 beats.
        if (!tokens.empty() && tokens.front().size() > 1 && tokens.front()[0] == 'x') {
            repeats = std::stoi(tokens.front().substr(1));
            tokens.erase(tokens.begin());
        }
        Track& track = score.tracks[key];
        track.instrument = instrument;
        // A reference, so that what this line adds is kept for the track's next line. A new track
        // starts at 0.
        double& at = trackEnds[key];
        for (int r = 0; r < repeats; ++r) {
            for (const std::string& token : tokens) {
                const auto colon = token.find(':');
                if (colon == std::string::npos) throw std::runtime_error(path.string() + ": no length in " + token);
                const double length = std::stod(token.substr(colon + 1));
                const std::string pitch = token.substr(0, colon);
                if (pitch != "R") {
                    Note note{at, length, {}, ""};
                    if (instrument == "drums") note.drum = pitch;
                    else note.frequencies = pitches(pitch, chords);
                    track.notes.push_back(note);
                }
                // Rests move the position too, and do nothing else: in "C4:1 R:0.5 E4:1" the E
                // starts at 1.5 and the track ends at 2.5.
                at += length;
            }
        }
        score.beats = std::max(score.beats, at);
    }
    return score;
}

}  // namespace assetgen
