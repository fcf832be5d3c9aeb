#include "Voice.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "Biquad.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

// The text goes to espeak-ng through a file, so no shell ever sees it.
class TextFile {
public:
    explicit TextFile(const std::string& text)
        : path_(fs::temp_directory_path() / ("assetgen-line-" + std::to_string(getpid()) + ".txt")) {
        std::ofstream out(path_, std::ios::trunc);
        out << text;
        if (!out) throw std::runtime_error("cannot write " + path_.string());
    }
    ~TextFile() { fs::remove(path_); }
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct PipeCloser {
    void operator()(FILE* f) const { pclose(f); }
};

std::string run(const std::string& command) {
    std::string bytes;
    std::unique_ptr<FILE, PipeCloser> pipe(popen(command.c_str(), "r"));
    if (!pipe) throw std::runtime_error("cannot run " + command);
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) bytes.append(buffer, n);
    return bytes;
}

// espeak-ng names its data folder in its version line: "... Data at: PATH".
fs::path systemData() {
    const std::string version = run("espeak-ng --version");
    const std::string marker = "Data at: ";
    const auto at = version.find(marker);
    if (at == std::string::npos) throw std::runtime_error("espeak-ng did not name its data folder");
    std::string path = version.substr(at + marker.size());
    path.erase(path.find_last_not_of(" \r\n") + 1);
    return path;
}

constexpr std::size_t kWavHeader = 44;
constexpr int kEspeakRate = 22050;

Wave decodeWav(const std::string& bytes) {
    Wave wave;
    wave.rate = kEspeakRate;
    const std::size_t count = (bytes.size() - kWavHeader) / 2;
    wave.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto lo = static_cast<unsigned char>(bytes[kWavHeader + 2 * i]);
        const auto hi = static_cast<unsigned char>(bytes[kWavHeader + 2 * i + 1]);
        wave.samples[i] = static_cast<float>(static_cast<std::int16_t>(lo | (hi << 8))) / 32768.0f;
    }
    return wave;
}

void filter(Wave& wave, double lowCut, double highCut) {
    if (lowCut > 0) {
        Biquad cut = Biquad::highPass(lowCut, M_SQRT1_2, wave.rate);
        for (float& v : wave.samples) v = cut.process(v);
    }
    if (highCut > 0) {
        Biquad soften = Biquad::lowPass(highCut, M_SQRT1_2, wave.rate);
        for (float& v : wave.samples) v = soften.process(v);
    }
}

// A gentle compressor on a smoothed envelope (fast attack, slower release), its threshold 12 dB
// under the line's loudest moment: loud syllables come down, soft ones stay.
void level(Wave& wave, double ratio) {
    if (ratio <= 1 || wave.samples.empty()) return;
    const double attack = 1 - std::exp(-1.0 / (0.005 * wave.rate));
    const double release = 1 - std::exp(-1.0 / (0.12 * wave.rate));
    std::vector<double> envelope(wave.samples.size());
    double e = 0;
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        const double x = std::abs(wave.samples[i]);
        e += (x > e ? attack : release) * (x - e);
        envelope[i] = e;
    }
    const double threshold = 0.25 * *std::max_element(envelope.begin(), envelope.end());
    if (threshold <= 0) return;
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        if (envelope[i] > threshold) {
            wave.samples[i] = static_cast<float>(wave.samples[i] * std::pow(envelope[i] / threshold, 1 / ratio - 1));
        }
    }
}

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '\''; }

// The text with each listed whole word replaced by its phonemes, in espeak-ng's [[ ]] notation.
std::string respelled(std::string text, const std::vector<std::pair<std::string, std::string>>& pronunciations) {
    for (const auto& [word, phonemes] : pronunciations) {
        const std::string spoken = "[[" + phonemes + "]]";
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const auto end = at + word.size();
            if ((at > 0 && isLetter(text[at - 1])) || (end < text.size() && isLetter(text[end]))) continue;
            text.replace(at, word.size(), spoken);
            at += spoken.size() - 1;
        }
    }
    return text;
}

}  // namespace

Speaker::Folder::Folder(fs::path where) : path(std::move(where)) {
    fs::remove_all(path);
    fs::create_directories(path);
}

Speaker::Folder::~Folder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

Speaker::Speaker(VoiceSettings settings)
    : settings_(std::move(settings)), data_(fs::temp_directory_path() / ("assetgen-espeak-" + std::to_string(getpid()))) {
    const fs::path system = systemData();
    const fs::path root = data_.path / "espeak-ng-data";
    fs::create_directories(root / "voices" / "!v");
    for (const auto& entry : fs::directory_iterator(system)) {
        if (entry.path().filename() != "voices") fs::create_symlink(entry.path(), root / entry.path().filename());
    }
    fs::copy_file(settings_.variantFile, root / "voices" / "!v" / "pellwick");
}

Wave Speaker::speak(const std::string& text) const {
    const TextFile input(respelled(text, settings_.pronunciations));
    const std::string command = "espeak-ng --path='" + data_.path.string() + "' -v " + settings_.language + "+pellwick -p " +
                                std::to_string(settings_.pitch) + " -s " + std::to_string(settings_.wordsPerMinute) +
                                " -g " + std::to_string(settings_.wordGap) + " --stdout -f '" + input.path().string() + "'";
    const std::string bytes = run(command);
    if (bytes.size() <= kWavHeader) throw std::runtime_error("espeak-ng said nothing for \"" + text + "\"");
    Wave wave = decodeWav(bytes);
    // The low-pass goes before the resampling, which would otherwise fold the top back down.
    filter(wave, settings_.lowCut / settings_.formantShift, settings_.highCut / settings_.formantShift);
    Wave shaped = resampled(wave, settings_.formantShift);
    level(shaped, settings_.levelling);
    trimSilence(shaped);
    return shaped;
}

}  // namespace assetgen
