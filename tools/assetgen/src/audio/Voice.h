#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Wave.h"

namespace assetgen {

struct VoiceSettings {
    std::string voice = "cmu_us_slt_arctic_hts";  // a festival voice
    double speed = 1.0;  // the HTS engine's speech rate: a child speaks a little slower
    // The child's voice by pitch-synchronous overlap-add: a Praat script (assets/voice/child.praat)
    // raises the pitch to a median and widens the melody by a factor, and moves the formants up
    // by a ratio.
    std::filesystem::path shaping;
    double formantShift = 1.0;
    double pitchMedian = 0;  // Hz
    double pitchRange = 1;
    // A scream glides up from one multiple of the speech's median pitch to another and lasts at
    // least as long as given (before its silence is trimmed).
    double screamFrom = 1, screamTo = 1, screamSeconds = 0;
    double lowCut = 0;     // Hz: rumble under a child's voice
    double highCut = 0;    // Hz: softens the vocoder's buzzy top
    double levelling = 1;  // compression ratio above the threshold: evens loud and soft syllables
    // Words festival reads wrongly (it spells out "Oooooh"), with the words to say instead.
    std::vector<std::pair<std::string, std::string>> pronunciations;
};

// How a line is said: spoken, or screamed (one long rising vowel).
enum class Delivery { Speech, Scream };

// Speaks lines with festival (text2wave, run as a child process), then shapes them into a
// child's voice with Praat (run the same way): pitch and melody raised by overlap-add, gentle
// filtering, levelling, silence trimmed. Throws, naming the Debian package, if either is missing.
class Speaker {
public:
    explicit Speaker(VoiceSettings settings);

    Wave speak(const std::string& text, Delivery delivery) const;
    // The line as the voice says it before the child shaping, at 16 kHz: what a speech
    // recogniser trained on adults can judge.
    Wave speakUnshaped(const std::string& text) const;

private:
    // festival says the line into a WAVE file.
    void say(const std::string& text, double speed, int rate, const std::filesystem::path& into) const;

    VoiceSettings settings_;
};

}  // namespace assetgen
