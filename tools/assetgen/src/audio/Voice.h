#pragma once

#include <string>

#include "Wave.h"

namespace assetgen {

struct VoiceSettings {
    std::string variant = "en-us+f4";
    int pitch = 85;            // espeak-ng's 0..99
    int wordsPerMinute = 140;
    double formantShift = 1.12;  // resampling up makes the voice sound smaller and younger
};

// Speaks the text with espeak-ng (run as a child process) and returns it trimmed of silence.
Wave speak(const std::string& text, const VoiceSettings& voice);

}  // namespace assetgen
