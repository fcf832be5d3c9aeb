#include "SoundAssets.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

#include "../core/Tsv.h"
#include "Music.h"
#include "OggEncoder.h"
#include "Synth.h"
#include "Voice.h"

namespace assetgen {
namespace {

// A stable number per name: the Ogg serial and the noise seed.
std::uint32_t stableHash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    // The product wraps at 32 bits, which unsigned arithmetic defines. The cast gives the same
    // number whether char is signed or not.
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// Clearing the top bit keeps the serial from being negative.
int serialFor(const std::string& name) { return static_cast<int>(stableHash(name) & 0x7fffffff); }

VoiceSettings readVoice(const std::filesystem::path& folder) {
    const auto path = folder / "voice.tsv";
    std::map<std::string, std::string> values;
    for (const auto& r : readTsv(path, 2)) values[r[0]] = r[1];
    auto value = [&](const char* key) {
        const auto found = values.find(key);
        if (found == values.end()) throw std::runtime_error(path.string() + " lacks \"" + key + "\"");
        return found->second;
    };
    VoiceSettings voice;
    voice.voice = value("voice");
    voice.speed = std::stod(value("speed"));
    voice.shaping = folder / value("shaping");
    voice.formantShift = std::stod(value("formant shift"));
    voice.pitchMedian = std::stod(value("pitch median"));
    voice.pitchRange = std::stod(value("pitch range"));
    voice.screamFrom = std::stod(value("scream from"));
    voice.screamTo = std::stod(value("scream to"));
    voice.screamSeconds = std::stod(value("scream seconds"));
    voice.lowCut = std::stod(value("low cut"));
    voice.highCut = std::stod(value("high cut"));
    voice.levelling = std::stod(value("levelling"));
    for (const auto& r : readTsv(folder / "pronounce.tsv", 2)) voice.pronunciations.emplace_back(r[0], r[1]);
    return voice;
}

// The mix, in LUFS (see Loudness.h): the spoken lines on top, the one-shot effects a little under
// them, and what runs on under a line (a tool's loop, the background music) well under it, so a
// line said while the drill runs is heard.
constexpr double kSpokenLoudness = -18.0;
constexpr double kEffectLoudness = -20.0;
constexpr double kLoopLoudness = -25.0;
constexpr double kMusicLoudness = -25.0;

// The third column of lines.tsv: how the line is said.
Delivery deliveryOf(const std::vector<std::string>& line) {
    if (line.size() < 3 || line[2] == "speech") return Delivery::Speech;
    if (line[2] == "scream") return Delivery::Scream;
    throw std::runtime_error("lines.tsv: \"" + line[0] + "\" is said as \"" + line[2] + "\", not as speech or a scream");
}

// Takes the wave by value because levelling changes its samples. Levelling comes before encoding,
// as the encoded bytes can no longer be scaled.
void write(AssetWriter& out, const std::string& name, Wave wave, double lufs) {
    normaliseLoudness(wave, lufs);
    out.sound(name, encodeOggVorbis(wave, serialFor(name)));
}

}  // namespace

void writeUnshapedLines(const std::filesystem::path& sources, const std::filesystem::path& dir) {
    const Speaker speaker(readVoice(sources / "voice"));
    std::filesystem::create_directories(dir);
    int number = 0;
    for (const auto& line : readTsv(sources / "voice" / "lines.tsv", 2)) {
        char name[32];
        std::snprintf(name, sizeof name, "line-%02d.wav", ++number);
        std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
        const std::string bytes = wavBytes(speaker.speakUnshaped(line[1]));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Checked after the write, so a file that failed to open is caught here as well.
        if (!out) throw std::runtime_error("cannot write " + (dir / name).string());
    }
}

void buildSounds(AssetWriter& out, const std::filesystem::path& sources) {
    const Speaker speaker(readVoice(sources / "voice"));
    for (const auto& line : readTsv(sources / "voice" / "lines.tsv", 2))
        write(out, line[0], speaker.speak(line[1], deliveryOf(line)), kSpokenLoudness);
    for (const auto& effect : readTsv(sources / "sounds" / "effects.tsv", 5)) {
        const std::string& name = effect[0];
        const bool loops = effect[3] == "1";
        const double fold = loops ? 0.08 : 0.0;
        Wave wave = synthesise(effect[1], std::stod(effect[2]), std::stod(effect[4]), stableHash(name), fold);
        if (loops) makeLoopable(wave, fold);
        else fadeEdges(wave, 0.004, 0.03);
        write(out, name, std::move(wave), loops ? kLoopLoudness : kEffectLoudness);
    }
    for (const auto& music : readTsv(sources / "music" / "music.tsv", 2)) {
        // A loop is the background music; a one-shot tune (the title's jingle) plays as an effect.
        Wave wave = renderScore(sources / "music" / music[1]);
        const double lufs = wave.loops ? kMusicLoudness : kEffectLoudness;
        write(out, music[0], std::move(wave), lufs);
    }
}

}  // namespace assetgen
