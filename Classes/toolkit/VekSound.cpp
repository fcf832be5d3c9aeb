#include "toolkit/VekSound.h"

#include <engine/Engine.h>

namespace {
engine::AudioEngine& audio() { return engine::Engine::current().audio(); }
// Made once: a name this long would be a new string at every click.
const std::string kButtonClick = "other button.mp3";
} // namespace

unsigned VekSound::playEffect(const std::string& name) { return playEffect(name, false); }
unsigned VekSound::playEffect(const std::string& name, bool loop) { return audio().playEffect(name, loop); }
void VekSound::stopEffect(unsigned id) { audio().stopEffect(id); }
void VekSound::pauseEffect(unsigned id) { audio().pauseEffect(id); }
void VekSound::resumeEffect(unsigned id) { audio().resumeEffect(id); }
void VekSound::stopAllEffects() { audio().stopAllEffects(); }
void VekSound::setEffectsVolume(float volume) { audio().setEffectsVolume(volume); }
unsigned VekSound::playButtonClick() { return playEffect(kButtonClick); }

void VekSound::playBackgroundMusic(const std::string& name, bool loop) { audio().playBackgroundMusic(name, loop); }
void VekSound::setBackgroundMusicVolume(float volume) { audio().setBackgroundMusicVolume(volume); }

void VekSound::pauseAll() {
    audio().pauseBackgroundMusic();
    audio().pauseAllEffects();
}

void VekSound::resumeAll() {
    audio().resumeBackgroundMusic();
    audio().resumeAllEffects();
}
