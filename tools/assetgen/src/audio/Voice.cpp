#include "Voice.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace assetgen {
namespace {

// The text goes to espeak-ng through a file, so no shell ever sees it.
class TextFile {
public:
    explicit TextFile(const std::string& text)
        : path_(std::filesystem::temp_directory_path() / ("assetgen-line-" + std::to_string(getpid()) + ".txt")) {
        std::ofstream out(path_, std::ios::trunc);
        out << text;
        if (!out) throw std::runtime_error("cannot write " + path_.string());
    }
    ~TextFile() { std::filesystem::remove(path_); }
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct PipeCloser {
    void operator()(FILE* f) const { pclose(f); }
};

constexpr std::size_t kWavHeader = 44;

}  // namespace

Wave speak(const std::string& text, const VoiceSettings& voice) {
    const TextFile input(text);
    const std::string command = "espeak-ng -v " + voice.variant + " -p " + std::to_string(voice.pitch) + " -s " +
                                std::to_string(voice.wordsPerMinute) + " --stdout -f '" + input.path().string() + "'";
    std::string bytes;
    {
        std::unique_ptr<FILE, PipeCloser> pipe(popen(command.c_str(), "r"));
        if (!pipe) throw std::runtime_error("cannot run espeak-ng");
        char buffer[65536];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) bytes.append(buffer, n);
    }
    if (bytes.size() <= kWavHeader) throw std::runtime_error("espeak-ng said nothing for \"" + text + "\"");
    Wave wave;
    wave.rate = 22050;  // espeak-ng's fixed output rate
    const std::size_t count = (bytes.size() - kWavHeader) / 2;
    wave.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto lo = static_cast<unsigned char>(bytes[kWavHeader + 2 * i]);
        const auto hi = static_cast<unsigned char>(bytes[kWavHeader + 2 * i + 1]);
        wave.samples[i] = static_cast<std::int16_t>(lo | (hi << 8)) / 32768.0f;
    }
    Wave shifted = resampled(wave, voice.formantShift);
    trimSilence(shifted);
    normalise(shifted, 0.85f);
    return shifted;
}

}  // namespace assetgen
