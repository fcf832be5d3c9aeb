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
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

int serialFor(const std::string& name) { return static_cast<int>(stableHash(name) & 0x7fffffff); }

VoiceSettings readVoice(const std::filesystem::path& path) {
    std::map<std::string, std::string> values;
    for (const auto& r : readTsv(path, 2)) values[r[0]] = r[1];
    auto value = [&](const char* key) {
        const auto found = values.find(key);
        if (found == values.end()) throw std::runtime_error(path.string() + " lacks \"" + key + "\"");
        return found->second;
    };
    return {value("variant"), std::stoi(value("pitch")), std::stoi(value("words per minute")),
            std::stod(value("formant shift"))};
}

}  // namespace

void buildSounds(AssetWriter& out, const std::filesystem::path& sources) {
    const VoiceSettings voice = readVoice(sources / "voice" / "voice.tsv");
    for (const auto& line : readTsv(sources / "voice" / "lines.tsv", 2)) {
        out.sound(line[0], encodeOggVorbis(speak(line[1], voice), serialFor(line[0])));
    }
    for (const auto& effect : readTsv(sources / "sounds" / "effects.tsv", 5)) {
        const std::string& name = effect[0];
        Wave wave = synthesise(effect[1], std::stod(effect[2]), std::stod(effect[4]), stableHash(name));
        if (effect[3] == "1") makeLoopable(wave, 0.08);
        else fadeEdges(wave);
        normaliseLoudness(wave, 0.16f, 0.85f);
        out.sound(name, encodeOggVorbis(wave, serialFor(name)));
    }
    for (const auto& music : readTsv(sources / "music" / "music.tsv", 2)) {
        out.sound(music[0], encodeOggVorbis(renderScore(sources / "music" / music[1]), serialFor(music[0]), 0.4f));
    }
}

}  // namespace assetgen
