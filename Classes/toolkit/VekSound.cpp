/*
 * Passes each call on to the audio engine of the current engine instance and keeps no state of its
 * own, so the ids that playEffect returns are the caller's to hold for stopping, pausing or
 * resuming.
 */
#include "toolkit/VekSound.h"

#include <engine/Engine.h>

namespace {
engine::AudioEngine& audio() { return engine::Engine::current().audio(); }
// Preloading and playing share this one name, so the click that is made ready is the one that
// plays.
constexpr std::string_view kButtonClick = "other button.mp3";
} // namespace

void VekSound::preloadEffect(std::string_view name) { audio().preloadEffect(name); }
void VekSound::preloadButtonClick() { preloadEffect(kButtonClick); }
unsigned VekSound::playEffect(std::string_view name) { return playEffect(name, false); }
unsigned VekSound::playEffect(std::string_view name, bool loop) { return audio().playEffect(name, loop); }
void VekSound::stopEffect(unsigned id) { audio().stopEffect(id); }
void VekSound::pauseEffect(unsigned id) { audio().pauseEffect(id); }
void VekSound::resumeEffect(unsigned id) { audio().resumeEffect(id); }
void VekSound::stopAllEffects() { audio().stopAllEffects(); }
void VekSound::setEffectsVolume(float volume) { audio().setEffectsVolume(volume); }
unsigned VekSound::playButtonClick() { return playEffect(kButtonClick); }

void VekSound::playBackgroundMusic(const std::string& name, bool loop) { audio().playBackgroundMusic(name, loop); }
void VekSound::setBackgroundMusicVolume(float volume) { audio().setBackgroundMusicVolume(volume); }

// Music and effects are paused by separate engine calls, so both are needed here and both are
// undone in resumeAll.
void VekSound::pauseAll() {
    audio().pauseBackgroundMusic();
    audio().pauseAllEffects();
}

void VekSound::resumeAll() {
    audio().resumeBackgroundMusic();
    audio().resumeAllEffects();
}
