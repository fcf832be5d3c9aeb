/*
 * Plays voice lines one at a time, by number or by file, remembering the last effect's id so the
 * next line can stop it.
 */
#include "treatment/VoiceLines.h"

#include "toolkit/VekSound.h"

VoiceLines::VoiceLines(std::vector<std::string> lines) : lines_(std::move(lines)) {
    for (const std::string& line : lines_) VekSound::preloadEffect(line);
}

void VoiceLines::say(int n) {
    if (n < 1 || n > static_cast<int>(lines_.size())) return;
    sayFile(lines_[static_cast<std::size_t>(n - 1)]);
}

void VoiceLines::sayFile(std::string_view file) {
    VekSound::stopEffect(soundId);
    soundId = VekSound::playEffect(file);
}
