#include "treatment/VoiceLines.h"

#include "toolkit/VekSound.h"

void VoiceLines::say(int n) {
    if (n < 1 || n > static_cast<int>(lines_.size())) return;
    sayFile(lines_[static_cast<std::size_t>(n - 1)]);
}

void VoiceLines::sayFile(const std::string& file) {
    VekSound::stopEffect(soundId);
    soundId = VekSound::playEffect(file);
}
