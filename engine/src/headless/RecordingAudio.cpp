/*
 * Stands in for a sound device: each command is appended to calls_, then applied to a small model
 * of playing, paused and stopped sounds. The catalog decides whether a sound counts as playing,
 * and no audio is opened or decoded. Calls are recorded before their effect is worked out, so
 * commands that change nothing show up as well.
 */
#include <engine/headless/RecordingAudio.h>

#include <engine/Log.h>

#include <algorithm>

namespace engine::headless {

bool RecordingAudio::found(const std::string& name) {
    if (catalog_.resolve(name)) return true;
    // insert() reports whether the name is new, so a missing sound is logged once however often it
    // is asked for.
    if (reported_.insert(name).second) log("sound \"%s\": missing; playing nothing", name.c_str());
    return false;
}

void RecordingAudio::record(std::string operation, std::string name, unsigned id, float value) {
    calls_.push_back({std::move(operation), std::move(name), id, value});
}

void RecordingAudio::playBackgroundMusic(const std::string& name, bool loop) {
    record(loop ? "playBackgroundMusic(loop)" : "playBackgroundMusic", name);
    musicName_ = name;
    // A missing track still replaces the previous one and leaves the music stopped.
    musicState_ = found(name) ? State::Playing : State::Stopped;
}

void RecordingAudio::stopBackgroundMusic() {
    record("stopBackgroundMusic");
    musicState_ = State::Stopped;
}

void RecordingAudio::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    if (musicState_ == State::Playing) musicState_ = State::Paused;
}

void RecordingAudio::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    if (musicState_ == State::Paused) musicState_ = State::Playing;
}

void RecordingAudio::setBackgroundMusicVolume(float volume) {
    // The call keeps the volume as given and the state keeps it clamped: 1.5 is recorded as 1.5
    // but stored as 1.
    record("setBackgroundMusicVolume", {}, 0, volume);
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

unsigned RecordingAudio::playEffect(std::string_view view, bool loop) {
    const unsigned id = nextId_++;
    std::string name(view);
    record(loop ? "playEffect(loop)" : "playEffect", name, id);
    // A missing effect gets an entry too, already stopped. Resuming cannot start it, since that
    // needs the paused state.
    effects_[id] = {name, loop, found(name) ? State::Playing : State::Stopped};
    return id;
}

EffectState RecordingAudio::effectState(unsigned id) const {
    const auto effect = effects_.find(id);
    return effect == effects_.end() ? State::Stopped : effect->second.state;
}

void RecordingAudio::setState(unsigned id, State from, State to) {
    auto effect = effects_.find(id);
    if (effect == effects_.end()) return;
    // Stopping works from any state and ignores `from`; other changes need the effect to be in
    // `from`, so pausing a stopped effect does nothing.
    if (to == State::Stopped || effect->second.state == from) effect->second.state = to;
}

void RecordingAudio::stopEffect(unsigned id) {
    record("stopEffect", {}, id);
    setState(id, State::Playing, State::Stopped);
}

void RecordingAudio::pauseEffect(unsigned id) {
    record("pauseEffect", {}, id);
    setState(id, State::Playing, State::Paused);
}

void RecordingAudio::resumeEffect(unsigned id) {
    record("resumeEffect", {}, id);
    setState(id, State::Paused, State::Playing);
}

void RecordingAudio::stopAllEffects() {
    record("stopAllEffects");
    for (auto& [id, effect] : effects_) effect.state = State::Stopped;
}

void RecordingAudio::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& [id, effect] : effects_)
        if (effect.state == State::Playing) effect.state = State::Paused;
}

void RecordingAudio::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& [id, effect] : effects_)
        if (effect.state == State::Paused) effect.state = State::Playing;
}

void RecordingAudio::setEffectsVolume(float volume) {
    record("setEffectsVolume", {}, 0, volume);
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

// The prefix matches looped and single plays alike. Names come in call order, with repeats and
// missing sounds included.
std::vector<std::string> RecordingAudio::playedEffects() const {
    std::vector<std::string> names;
    for (const Call& call : calls_)
        if (call.operation.starts_with("playEffect")) names.push_back(call.name);
    return names;
}

} // namespace engine::headless
