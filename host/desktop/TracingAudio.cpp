/*
 * Wraps another audio engine: calls that change what is heard are written to the trace as "music"
 * or "sound" events, with an "op" field telling the operation, and passed on. The forwarding
 * stands outside the trace test, so sound plays the same with or without a trace.
 */
#include "TracingAudio.h"

// The fields are taken by value so that the operation can be added to them before they are moved
// into the trace.
void TracingAudio::music(const char* operation, nlohmann::json fields) {
    fields["op"] = operation;
    trace_.write("music", std::move(fields));
}

void TracingAudio::sound(const char* operation, nlohmann::json fields) {
    fields["op"] = operation;
    trace_.write("sound", std::move(fields));
}

void TracingAudio::playBackgroundMusic(const std::string& name, bool loop) {
    // The test must be here and not in the helper, because the JSON argument would be built before
    // the helper could look.
    if (trace_.isOpen()) music("play", {{"name", name}, {"loop", loop}});
    inner_->playBackgroundMusic(name, loop);
}

void TracingAudio::stopBackgroundMusic() {
    if (trace_.isOpen()) music("stop");
    inner_->stopBackgroundMusic();
}

void TracingAudio::pauseBackgroundMusic() {
    if (trace_.isOpen()) music("pause");
    inner_->pauseBackgroundMusic();
}

void TracingAudio::resumeBackgroundMusic() {
    if (trace_.isOpen()) music("resume");
    inner_->resumeBackgroundMusic();
}

void TracingAudio::setBackgroundMusicVolume(float volume) {
    if (trace_.isOpen()) music("volume", {{"volume", volume}});
    inner_->setBackgroundMusicVolume(volume);
}

unsigned TracingAudio::playEffect(std::string_view name, bool loop) {
    // Played first, unlike the other calls, because the id comes from the inner engine. Later
    // stop, pause and resume lines carry the same id and can be matched to this one.
    const unsigned id = inner_->playEffect(name, loop);
    if (trace_.isOpen()) sound("play", {{"name", name}, {"loop", loop}, {"id", id}});
    return id;
}

void TracingAudio::stopEffect(unsigned id) {
    if (trace_.isOpen()) sound("stop", {{"id", id}});
    inner_->stopEffect(id);
}

void TracingAudio::pauseEffect(unsigned id) {
    if (trace_.isOpen()) sound("pause", {{"id", id}});
    inner_->pauseEffect(id);
}

void TracingAudio::resumeEffect(unsigned id) {
    if (trace_.isOpen()) sound("resume", {{"id", id}});
    inner_->resumeEffect(id);
}

void TracingAudio::stopAllEffects() {
    if (trace_.isOpen()) sound("stopAll");
    inner_->stopAllEffects();
}

void TracingAudio::pauseAllEffects() {
    if (trace_.isOpen()) sound("pauseAll");
    inner_->pauseAllEffects();
}

void TracingAudio::resumeAllEffects() {
    if (trace_.isOpen()) sound("resumeAll");
    inner_->resumeAllEffects();
}

void TracingAudio::setEffectsVolume(float volume) {
    if (trace_.isOpen()) sound("volume", {{"volume", volume}});
    inner_->setEffectsVolume(volume);
}
