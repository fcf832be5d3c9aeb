#include "SoundAssets.h"

#include <cstdint>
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
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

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
    voice.language = value("language");
    voice.variantFile = folder / value("variant");
    voice.pitch = std::stoi(value("pitch"));
    voice.wordsPerMinute = std::stoi(value("words per minute"));
    voice.wordGap = std::stoi(value("word gap"));
    voice.formantShift = std::stod(value("formant shift"));
    voice.lowCut = std::stod(value("low cut"));
    voice.highCut = std::stod(value("high cut"));
    voice.levelling = std::stod(value("levelling"));
    for (const auto& r : readTsv(folder / "pronounce.tsv", 2)) voice.pronunciations.emplace_back(r[0], r[1]);
    return voice;
}

// Every sound leaves at one loudness, so none is much louder than the others in play.
void write(AssetWriter& out, const std::string& name, Wave wave) {
    normaliseLoudness(wave);
    out.sound(name, encodeOggVorbis(wave, serialFor(name)));
}

}  // namespace

void buildSounds(AssetWriter& out, const std::filesystem::path& sources) {
    const Speaker speaker(readVoice(sources / "voice"));
    for (const auto& line : readTsv(sources / "voice" / "lines.tsv", 2)) write(out, line[0], speaker.speak(line[1]));
    for (const auto& effect : readTsv(sources / "sounds" / "effects.tsv", 5)) {
        const std::string& name = effect[0];
        const bool loops = effect[3] == "1";
        const double fold = loops ? 0.08 : 0.0;
        Wave wave = synthesise(effect[1], std::stod(effect[2]), std::stod(effect[4]), stableHash(name), fold);
        if (loops) makeLoopable(wave, fold);
        else fadeEdges(wave, 0.004, 0.03);
        write(out, name, std::move(wave));
    }
    for (const auto& music : readTsv(sources / "music" / "music.tsv", 2)) {
        write(out, music[0], renderScore(sources / "music" / music[1]));
    }
}

}  // namespace assetgen
