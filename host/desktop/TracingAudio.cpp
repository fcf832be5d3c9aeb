#include "TracingAudio.h"

void TracingAudio::music(const char* operation, nlohmann::json fields) {
    fields["op"] = operation;
    trace_.write("music", std::move(fields));
}

void TracingAudio::sound(const char* operation, nlohmann::json fields) {
    fields["op"] = operation;
    trace_.write("sound", std::move(fields));
}

void TracingAudio::playBackgroundMusic(const std::string& name, bool loop) {
    music("play", {{"name", name}, {"loop", loop}});
    inner_->playBackgroundMusic(name, loop);
}

void TracingAudio::stopBackgroundMusic() {
    music("stop");
    inner_->stopBackgroundMusic();
}

void TracingAudio::pauseBackgroundMusic() {
    music("pause");
    inner_->pauseBackgroundMusic();
}

void TracingAudio::resumeBackgroundMusic() {
    music("resume");
    inner_->resumeBackgroundMusic();
}

void TracingAudio::setBackgroundMusicVolume(float volume) {
    music("volume", {{"volume", volume}});
    inner_->setBackgroundMusicVolume(volume);
}

unsigned TracingAudio::playEffect(const std::string& name, bool loop) {
    const unsigned id = inner_->playEffect(name, loop);
    sound("play", {{"name", name}, {"loop", loop}, {"id", id}});
    return id;
}

void TracingAudio::stopEffect(unsigned id) {
    sound("stop", {{"id", id}});
    inner_->stopEffect(id);
}

void TracingAudio::pauseEffect(unsigned id) {
    sound("pause", {{"id", id}});
    inner_->pauseEffect(id);
}

void TracingAudio::resumeEffect(unsigned id) {
    sound("resume", {{"id", id}});
    inner_->resumeEffect(id);
}

void TracingAudio::stopAllEffects() {
    sound("stopAll");
    inner_->stopAllEffects();
}

void TracingAudio::pauseAllEffects() {
    sound("pauseAll");
    inner_->pauseAllEffects();
}

void TracingAudio::resumeAllEffects() {
    sound("resumeAll");
    inner_->resumeAllEffects();
}

void TracingAudio::setEffectsVolume(float volume) {
    sound("volume", {{"volume", volume}});
    inner_->setEffectsVolume(volume);
}
