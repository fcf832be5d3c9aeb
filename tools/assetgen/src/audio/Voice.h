#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Wave.h"

namespace assetgen {

struct VoiceSettings {
    std::string language = "en-us";
    std::filesystem::path variantFile;  // an espeak-ng voice variant: pitch range, formants, breath
    int pitch = 50;                     // espeak-ng's 0..99, moves the variant's pitch range
    int wordsPerMinute = 130;
    int wordGap = 0;             // extra pause between words, in 10 ms
    double formantShift = 1.0;   // resampling up makes the voice sound smaller and younger
    double lowCut = 0;           // Hz: rumble under a child's voice
    double highCut = 0;          // Hz: softens the synthesiser's buzzy top
    double levelling = 1;        // compression ratio above the threshold: evens loud and soft syllables
    // Words espeak-ng reads wrongly, with the espeak-ng phonemes to say instead ("Eeeeeh" would
    // come out as "ee-ee-ay").
    std::vector<std::pair<std::string, std::string>> pronunciations;
};

// Speaks lines with espeak-ng, run as a child process, then shapes them: formant shift, gentle
// filtering, levelling, silence trimmed. The variant is installed in a private copy of
// espeak-ng's data folder (links to the system's files), removed again with the speaker.
class Speaker {
public:
    explicit Speaker(VoiceSettings settings);

    Wave speak(const std::string& text) const;

private:
    // A scratch folder, removed with its contents when it goes.
    struct Folder {
        std::filesystem::path path;
        explicit Folder(std::filesystem::path where);
        ~Folder();
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;
    };

    VoiceSettings settings_;
    Folder data_;
};

}  // namespace assetgen
