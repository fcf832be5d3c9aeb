#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Wave.h"

namespace assetgen {

struct VoiceSettings {
    std::string voice = "cmu_us_slt_arctic_hts";  // a festival voice
    // The child's voice: the HTS engine speaks slower by `speed`, and resampling up by
    // `childShift` then raises pitch and formants together and brings the tempo back up.
    double speed = 1.0;
    double childShift = 1.0;
    double lowCut = 0;     // Hz: rumble under a child's voice
    double highCut = 0;    // Hz: softens the vocoder's buzzy top
    double levelling = 1;  // compression ratio above the threshold: evens loud and soft syllables
    // Words festival reads wrongly (it spells out "Oooooh"), with the words to say instead.
    std::vector<std::pair<std::string, std::string>> pronunciations;
};

// Speaks lines with festival (text2wave, run as a child process), then shapes them into a
// child's voice: slower synthesis resampled up, gentle filtering, levelling, silence trimmed.
class Speaker {
public:
    explicit Speaker(VoiceSettings settings);

    Wave speak(const std::string& text) const;
    // The line as the voice says it before the child shaping, at 16 kHz: what a speech
    // recogniser trained on adults can judge.
    Wave speakUnshaped(const std::string& text) const;

private:
    Wave synthesise(const std::string& text, double speed, int rate) const;

    VoiceSettings settings_;
};

}  // namespace assetgen
