/*
 * Turns a line of text into a mono Wave by running two outside programs through the shell and
 * handing files between them. The text is respelled, spoken by festival into a scratch WAVE file
 * and reshaped by Praat into a second one, which is then decoded, filtered, compressed and trimmed
 * in memory. The unshaped route stops after festival and decodes its file directly. A scratch file
 * lasts only as long as the object that names it, so it has to be read before that object leaves
 * scope.
 */
#include "Voice.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "Biquad.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

// A scratch file named for this process, removed when it goes. The text goes to festival
// through one, so no shell ever sees it.
class ScratchFile {
public:
    // Only makes up the name; the file appears when something writes to it. Two objects alive at
    // once in one process need different suffixes, as ".txt", ".wav" and "-child.wav" are, or they
    // would share a file.
    explicit ScratchFile(const std::string& suffix)
        : path_(fs::temp_directory_path() / ("assetgen-voice-" + std::to_string(getpid()) + suffix)) {}
    ~ScratchFile() {
        // The error code overload keeps remove from throwing out of a destructor.
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    // A copy's destructor would delete the file while the other object still names it.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct Finished {
    std::string output;
    int status = 0;  // the shell's exit status: 127 when the program is not installed
};

Finished run(const std::string& command) {
    Finished finished;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) finished.output.append(buffer, n);
    // The pipe has been read to its end by now, so the program cannot stall on a full pipe while
    // pclose waits for it. 128 marks a shell that did not exit normally, so that is not taken for
    // success or for 127.
    const int status = pclose(pipe);
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    return finished;
}

// A RIFF WAVE file of 16- or 32-bit mono samples, as text2wave and Praat write them.
Wave decodeWav(const std::string& bytes, const std::string& writer) {
    auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])); };
    auto u32 = [&](std::size_t at) { return byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24; };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error(writer + " wrote no WAVE file");
    Wave wave;
    std::size_t width = 2;
    // Each chunk is a four-byte id, a four-byte size and its data. Unknown chunks are stepped over
    // and the data chunk ends the walk, so a format chunk counts only if it comes first.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = u32(at + 4);
        if (id == "fmt " && at + 24 <= bytes.size()) {
            wave.rate = static_cast<int>(u32(at + 12));
            width = (byte(at + 22) | byte(at + 23) << 8) / 8;
            if (width != 2 && width != 4) throw std::runtime_error(writer + " wrote samples of " + std::to_string(width) + " bytes");
        }
        if (id == "data") {
            // The size field may claim more than the file holds: a size of 1000 with 600 bytes
            // left gives 300 samples of 2 bytes.
            const std::size_t count = std::min(size, bytes.size() - at - 8) / width;
            wave.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t from = at + 8 + width * i;
                const double value = width == 2 ? static_cast<std::int16_t>(byte(from) | byte(from + 1) << 8) / 32768.0
                                                : static_cast<std::int32_t>(u32(from)) / 2147483648.0;
                wave.samples[i] = static_cast<float>(value);
            }
            return wave;
        }
        // RIFF pads odd chunks to an even length, so a size of 5 moves on by 14 bytes.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error(writer + "'s WAVE file holds no samples");
}

// A cutoff of 0 or less skips that pass.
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
    // Smoothing factors for time constants of 5 ms rising and 120 ms falling, worked out from the
    // wave's own rate.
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
        // The gain is 1 at the threshold, so it sets in without a jump. At ratio 2 the loudest
        // moment, 4 times the threshold, is scaled by 4 to the power -0.5, which is a half.
        if (envelope[i] > threshold) {
            wave.samples[i] = static_cast<float>(wave.samples[i] * std::pow(envelope[i] / threshold, 1 / ratio - 1));
        }
    }
}

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '\''; }

// The text with each listed whole word replaced by the words festival should say.
std::string respelled(std::string text, const std::vector<std::pair<std::string, std::string>>& pronunciations) {
    for (const auto& [word, spoken] : pronunciations) {
        // A match touching a letter or apostrophe is part of a longer word and is left alone:
        // "cat" does not match in "cats". After a replacement the search resumes behind the new
        // words, so an entry never respells its own output, though later entries do see it.
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const auto end = at + word.size();
            if ((at > 0 && isLetter(text[at - 1])) || (end < text.size() && isLetter(text[end]))) continue;
            text.replace(at, word.size(), spoken);
            at += spoken.size() - 1;
        }
    }
    return text;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool isVoiceName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    });
}

}  // namespace

Speaker::Speaker(VoiceSettings settings) : settings_(std::move(settings)) {
    // say pastes the name into a quoted shell argument and a Scheme expression, where a quote,
    // space or bracket would change the command.
    if (!isVoiceName(settings_.voice)) throw std::runtime_error("not a festival voice name: " + settings_.voice);
}

void Speaker::say(const std::string& text, double speed, int rate, const fs::path& into) const {
    const ScratchFile input(".txt");
    // The unnamed stream is closed at the end of this statement, so the text is on disk before
    // festival starts.
    std::ofstream(input.path(), std::ios::trunc) << respelled(text, settings_.pronunciations);
    char rateText[32];
    std::snprintf(rateText, sizeof rateText, "%.4f", speed);
    // "-r" is the HTS engine's speech rate: below 1 it speaks slower without changing pitch.
    const std::string command = "text2wave -eval '(voice_" + settings_.voice + ")' -eval '(set! hts_engine_params (append " +
                                "hts_engine_params (list (list \"-r\" " + rateText + "))))' -F " + std::to_string(rate) +
                                " -o '" + into.string() + "' '" + input.path().string() + "' 2>&1";
    const Finished said = run(command);
    if (said.status == 127) throw std::runtime_error("festival is not installed (Debian packages festival and festvox-us-slt-hts)");
    std::error_code missing;
    // A plain WAVE header takes 44 bytes, so a file no longer than that holds no sound. A missing
    // file makes file_size return a huge number, hence the second test.
    if (fs::file_size(into, missing) <= 44 || missing)
        throw std::runtime_error("festival said nothing for \"" + text + "\": " + said.output);
}

Wave Speaker::speakUnshaped(const std::string& text) const {
    const ScratchFile said(".wav");
    say(text, 1.0, 16000, said.path());
    return decodeWav(readAll(said.path()), "festival");
}

Wave Speaker::speak(const std::string& text, Delivery delivery) const {
    const ScratchFile said(".wav"), shaped("-child.wav");
    say(text, settings_.speed, 32000, said.path());
    const bool scream = delivery == Delivery::Scream;
    char numbers[160];
    // The shaping script takes these by position. The scream pitches are multiples of the median:
    // 1.5 with a median of 300 gives 450. Ordinary speech passes zeros in the last three places.
    std::snprintf(numbers, sizeof numbers, "%.4f %.2f %.4f %.2f %.2f %.3f", settings_.formantShift,
                  settings_.pitchMedian, settings_.pitchRange, scream ? settings_.screamFrom * settings_.pitchMedian : 0.0,
                  scream ? settings_.screamTo * settings_.pitchMedian : 0.0, scream ? settings_.screamSeconds : 0.0);
    const Finished praat = run("praat --run '" + settings_.shaping.string() + "' '" + said.path().string() + "' '" +
                               shaped.path().string() + "' " + numbers + " 2>&1");
    if (praat.status == 127) throw std::runtime_error("praat is not installed (Debian package praat): it shapes the child's voice");
    if (praat.status != 0) throw std::runtime_error("praat could not shape \"" + text + "\": " + praat.output);
    Wave wave = decodeWav(readAll(shaped.path()), "praat");
    if (wave.samples.empty()) throw std::runtime_error("praat shaped \"" + text + "\" into silence");
    // Filtering comes first so that sound about to be cut does not raise the envelope level works
    // from.
    filter(wave, settings_.lowCut, settings_.highCut);
    level(wave, settings_.levelling);
    trimSilence(wave);
    return wave;
}

}  // namespace assetgen
