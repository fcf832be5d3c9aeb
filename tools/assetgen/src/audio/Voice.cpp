/*
 * Turns a line of text into samples by running text2wave as a child process and reading back the
 * WAVE file it writes. Speaker::synthesise makes that round trip: respelled text goes into one
 * temporary file, the command fills a second, and decodeWav parses it. speakUnshaped returns that
 * result as it is, while speak goes on to filter, resample, level and trim it. Both temporary
 * names depend only on the process id, so calls within one process must run one after another.
 */
#include "Voice.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "Biquad.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

// The text goes to festival through a file, so no shell ever sees it.
class TextFile {
public:
    explicit TextFile(const std::string& text)
        : path_(fs::temp_directory_path() / ("assetgen-line-" + std::to_string(getpid()) + ".txt")) {
        // The stream closes when the constructor ends, which flushes the text before the child
        // process opens the path.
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

// A popen stream has to be closed with pclose, which also waits for the child to exit. The exit
// status is dropped; synthesise judges success by the output file instead.
struct PipeCloser {
    void operator()(FILE* f) const { pclose(f); }
};

// Returns what the command prints. Reading to end of file and then closing the pipe means the
// child has finished by the time this returns, so its output file can be read.
std::string run(const std::string& command) {
    std::string bytes;
    std::unique_ptr<FILE, PipeCloser> pipe(popen(command.c_str(), "r"));
    if (!pipe) throw std::runtime_error("cannot run " + command);
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) bytes.append(buffer, n);
    return bytes;
}

// A RIFF WAVE file of 16-bit mono samples, as text2wave writes it.
Wave decodeWav(const std::string& bytes) {
    // Little-endian read; the caller makes sure four bytes are there. The unsigned casts stop
    // bytes from 0x80 up from sign-extending: 80 3E 00 00 gives 0x3E80, or 16000.
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error("festival wrote no WAVE file");
    Wave wave;
    // Walks the chunks, each an 8-byte header (id, size) and a body, until the samples turn up.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = u32(at + 4);
        // The rate lies 4 bytes into the body, after the format and channel count, hence at + 12.
        // Without a "fmt " chunk ahead of the data, Wave's default rate stays.
        if (id == "fmt " && at + 16 <= bytes.size()) wave.rate = static_cast<int>(u32(at + 12));
        if (id == "data") {
            // Clamped to the bytes present, so an oversized length field cannot read past the end.
            // With 501 bytes left, a stated size of 1000 gives 250 samples.
            const std::size_t count = std::min(size, bytes.size() - at - 8) / 2;
            wave.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                const auto lo = static_cast<unsigned char>(bytes[at + 8 + 2 * i]);
                const auto hi = static_cast<unsigned char>(bytes[at + 9 + 2 * i]);
                // The int16 cast turns the upper half of the range negative: 0x8000 becomes -32768
                // and so -1.0, while 0x7FFF lands just under 1.
                wave.samples[i] = static_cast<float>(static_cast<std::int16_t>(lo | (hi << 8))) / 32768.0f;
            }
            return wave;
        }
        // Chunk bodies are padded to an even length, so a size of 5 advances 14 bytes.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error("festival's WAVE file holds no samples");
}

// A cutoff of zero or less skips its stage, so the default settings leave the samples untouched.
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
    // A ratio below 1 would boost loud parts, and an empty wave has no maximum to dereference
    // below.
    if (ratio <= 1 || wave.samples.empty()) return;
    // Per-sample smoothing steps for time constants of 5 ms and 120 ms; at 32 kHz they are about
    // 0.0062 and 0.00026.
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
    // A silent wave has a zero threshold, which would be a divisor below.
    if (threshold <= 0) return;
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        if (envelope[i] > threshold) {
            // With ratio 2, an envelope at 4 times the threshold gets a gain of 4^-0.5 = 0.5,
            // leaving it at twice the threshold. At the threshold itself the gain is 1, so there
            // is no jump.
            wave.samples[i] = static_cast<float>(wave.samples[i] * std::pow(envelope[i] / threshold, 1 / ratio - 1));
        }
    }
}

// The apostrophe counts as a letter, so "don" does not match inside "don't".
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '\''; }

// The text with each listed whole word replaced by the words festival should say.
std::string respelled(std::string text, const std::vector<std::pair<std::string, std::string>>& pronunciations) {
    // Pairs apply in list order and match case exactly; a later pair can also match words an
    // earlier one put in.
    for (const auto& [word, spoken] : pronunciations) {
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const auto end = at + word.size();
            if ((at > 0 && isLetter(text[at - 1])) || (end < text.size() && isLetter(text[end]))) continue;
            text.replace(at, word.size(), spoken);
            // The next search starts just after the replacement, so a spoken form that contains
            // the word is not replaced again. Three letters put in at 0 set this to 2, and the
            // search resumes at 3.
            at += spoken.size() - 1;
        }
    }
    return text;
}

// A scratch file named for this process, removed when it goes.
class ScratchFile {
public:
    // Only picks the name; the child process creates the file.
    explicit ScratchFile(const std::string& suffix)
        : path_(fs::temp_directory_path() / ("assetgen-voice-" + std::to_string(getpid()) + suffix)) {}
    ~ScratchFile() {
        // The error_code form does not throw on a failed removal, which matters in a destructor
        // that may run during unwinding.
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A file that cannot be opened reads as an empty string, which decodeWav then rejects as too
// short.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The name is pasted into a quoted shell argument and a Scheme expression, so quotes, spaces and
// brackets must not get in.
bool isVoiceName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    });
}

}  // namespace

Speaker::Speaker(VoiceSettings settings) : settings_(std::move(settings)) {
    // Checks the member, because the parameter has already been moved from.
    if (!isVoiceName(settings_.voice)) throw std::runtime_error("not a festival voice name: " + settings_.voice);
}

Wave Speaker::synthesise(const std::string& text, double speed, int rate) const {
    // Both file objects live until the function returns or throws, so the paths outlast the child
    // process and are then cleaned up.
    const TextFile input(respelled(text, settings_.pronunciations));
    const ScratchFile output(".wav");
    char rateText[32];
    std::snprintf(rateText, sizeof rateText, "%.4f", speed);
    // "-r" is the HTS engine's speech rate: below 1 it speaks slower without changing pitch.
    const std::string command = "text2wave -eval '(voice_" + settings_.voice + ")' -eval '(set! hts_engine_params (append " +
                                "hts_engine_params (list (list \"-r\" " + rateText + "))))' -F " + std::to_string(rate) +
                                " -o '" + output.path().string() + "' '" + input.path().string() + "' 2>&1";
    // The command sends stderr to the pipe as well, so this holds festival's messages for the
    // error below.
    const std::string said = run(command);
    Wave wave = decodeWav(readAll(output.path()));
    if (wave.samples.empty()) throw std::runtime_error("festival said nothing for \"" + text + "\": " + said);
    return wave;
}

Wave Speaker::speakUnshaped(const std::string& text) const { return synthesise(text, 1.0, 16000); }

// Resampling multiplies every frequency by childShift, so the cutoffs are divided by it first:
// with a shift of 1.25, a highCut of 8000 Hz filters at 6400 and ends up at 8000. Speed and shift
// offset each other in length: at speed 0.8, a 2 s line takes 2.5 s, then shrinks back to 2 s.
Wave Speaker::speak(const std::string& text) const {
    constexpr int kRate = 32000;
    Wave wave = synthesise(text, settings_.speed, kRate);
    // The low-pass goes before the resampling, which would otherwise fold the top back down.
    filter(wave, settings_.lowCut / settings_.childShift, settings_.highCut / settings_.childShift);
    Wave shaped = resampled(wave, settings_.childShift);
    // Levelling after the resampling makes its attack and release times hold for the sound as
    // heard. Trimming comes last because its limit follows the final peak.
    level(shaped, settings_.levelling);
    trimSilence(shaped);
    return shaped;
}

}  // namespace assetgen
