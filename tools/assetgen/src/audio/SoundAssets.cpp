/*
 * Builds the game's audio from tables: each row becomes a Wave by speech, recipe or score, is
 * brought to its loudness target, and is encoded and handed to the asset writer under its name.
 * The name also fixes the stream serial and, for effects, the noise seed, so renaming an effect
 * changes its noise. A separate path writes speech as plain WAV files, without levelling or
 * encoding.
 */
#include "SoundAssets.h"

#include <algorithm>
#include <cmath>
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
    // If a key appears twice, the later row wins.
    for (const auto& r : readTsv(path, 2)) values[r[0]] = r[1];
    auto value = [&](const char* key) {
        const auto found = values.find(key);
        // A missing setting stops the build and names its key, so no default slips in unnoticed.
        if (found == values.end()) throw std::runtime_error(path.string() + " lacks \"" + key + "\"");
        return found->second;
    };
    VoiceSettings voice;
    voice.voice = value("voice");
    voice.speed = std::stod(value("speed"));
    voice.childShift = std::stod(value("child shift"));
    voice.lowCut = std::stod(value("low cut"));
    voice.highCut = std::stod(value("high cut"));
    voice.levelling = std::stod(value("levelling"));
    for (const auto& r : readTsv(folder / "pronounce.tsv", 2)) voice.pronunciations.emplace_back(r[0], r[1]);
    return voice;
}

// The mix, in LUFS (see Loudness.h): the spoken lines on top, the effects a little under them and
// the background music well under both, so a line is heard over whatever plays.
constexpr double kSpokenLoudness = -18.0;
constexpr double kEffectLoudness = -20.0;
constexpr double kMusicLoudness = -25.0;

// Takes the wave by value because levelling changes its samples. Levelling comes before encoding,
// as the encoded bytes can no longer be scaled.
void write(AssetWriter& out, const std::string& name, Wave wave, double lufs) {
    normaliseLoudness(wave, lufs);
    out.sound(name, encodeOggVorbis(wave, serialFor(name)));
}

// 16-bit mono PCM in a RIFF WAVE file.
std::string wavBytes(const Wave& wave) {
    std::string bytes;
    // Writes the low byte first whatever the machine's own order, as RIFF requires: 0x0102 in two
    // bytes goes out as 02 01.
    auto put = [&](std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto data = static_cast<std::uint32_t>(wave.samples.size() * 2);
    bytes += "RIFF";
    // The size leaves out the first 8 bytes of the file: a 44-byte header less 8, plus the
    // samples.
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    // The format block is 16 bytes: PCM, one channel, the rate, bytes per second, bytes per frame
    // and bits per sample. At 22050 Hz the bytes per second are 44100.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(static_cast<std::uint32_t>(wave.rate), 4);
    put(static_cast<std::uint32_t>(wave.rate * 2), 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(data, 4);
    for (float v : wave.samples) {
        // Clamping comes before scaling, because a sample above 1 would not fit in 16 bits. The
        // range used is -32767 to 32767.
        const auto sample = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        put(static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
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
    for (const auto& line : readTsv(sources / "voice" / "lines.tsv", 2)) write(out, line[0], speaker.speak(line[1]), kSpokenLoudness);
    for (const auto& effect : readTsv(sources / "sounds" / "effects.tsv", 5)) {
        const std::string& name = effect[0];
        // A row holds the name, recipe, length in seconds, loop flag and frequency, in that order.
        // Any flag other than "1" means a one-shot.
        const bool loops = effect[3] == "1";
        // The same value goes to synthesise and makeLoopable, and the two must agree: the extra
        // 0.08 s rendered is what gets folded back.
        const double fold = loops ? 0.08 : 0.0;
        Wave wave = synthesise(effect[1], std::stod(effect[2]), std::stod(effect[4]), stableHash(name), fold);
        if (loops) makeLoopable(wave, fold);
        else fadeEdges(wave, 0.004, 0.03);
        write(out, name, std::move(wave), kEffectLoudness);
    }
    for (const auto& music : readTsv(sources / "music" / "music.tsv", 2)) {
        // A loop is the background music; a one-shot tune (the title's jingle) plays as an effect.
        Wave wave = renderScore(sources / "music" / music[1]);
        // Read before the next line moves the wave away.
        const double lufs = wave.loops ? kMusicLoudness : kEffectLoudness;
        write(out, music[0], std::move(wave), lufs);
    }
}

}  // namespace assetgen
