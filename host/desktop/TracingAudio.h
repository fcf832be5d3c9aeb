#pragma once

#include "Trace.h"

#include <engine/AudioEngine.h>

#include <memory>

// Plays through the real audio engine and writes every call to the trace. Without a trace open
// it builds nothing, so that playing and pausing sounds allocates nothing on a frame.
class TracingAudio : public engine::AudioEngine {
public:
    TracingAudio(std::unique_ptr<engine::AudioEngine> inner, Trace& trace) : inner_(std::move(inner)), trace_(trace) {}

    void playBackgroundMusic(const std::string& name, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return inner_->isBackgroundMusicPlaying(); }
    void setBackgroundMusicVolume(float volume) override;
    float backgroundMusicVolume() const override { return inner_->backgroundMusicVolume(); }

    // Not traced: getting a sound ready is nothing anyone hears.
    void preloadEffect(std::string_view name) override { inner_->preloadEffect(name); }
    unsigned playEffect(std::string_view name, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return inner_->effectsVolume(); }
    std::size_t decodesPending() const override { return inner_->decodesPending(); }
    void finishDecoding() override { inner_->finishDecoding(); }

private:
    void music(const char* operation, nlohmann::json fields = nlohmann::json::object());
    void sound(const char* operation, nlohmann::json fields = nlohmann::json::object());

    std::unique_ptr<engine::AudioEngine> inner_;
    Trace& trace_;
};
