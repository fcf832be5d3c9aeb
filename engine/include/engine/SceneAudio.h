#pragma once

#include <engine/AudioEngine.h>

#include <string>
#include <vector>

namespace engine {

// The audio every scene plays through: the platform's, which also keeps the looping effects
// started since the running scene began. When that scene stops running (replaced, popped,
// covered by a push, or gone with the stack), the director says so and those loops stop,
// whatever way out was taken: a loop belongs to the scene that was running when it started.
// One-shot effects play out across the change, and music belongs to no scene.
class SceneAudio final : public AudioEngine {
public:
    explicit SceneAudio(AudioEngine& platformAudio) : audio_(platformAudio) {}

    // The running scene has stopped running: the loops started while it ran stop.
    void sceneLeft();

    void playBackgroundMusic(const std::string& name, bool loop) override { audio_.playBackgroundMusic(name, loop); }
    void stopBackgroundMusic() override { audio_.stopBackgroundMusic(); }
    void pauseBackgroundMusic() override { audio_.pauseBackgroundMusic(); }
    void resumeBackgroundMusic() override { audio_.resumeBackgroundMusic(); }
    bool isBackgroundMusicPlaying() const override { return audio_.isBackgroundMusicPlaying(); }
    void setBackgroundMusicVolume(float volume) override { audio_.setBackgroundMusicVolume(volume); }
    float backgroundMusicVolume() const override { return audio_.backgroundMusicVolume(); }

    void preloadEffect(std::string_view name) override { audio_.preloadEffect(name); }
    unsigned playEffect(std::string_view name, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override { audio_.pauseEffect(id); }
    void resumeEffect(unsigned id) override { audio_.resumeEffect(id); }
    void stopAllEffects() override;
    void pauseAllEffects() override { audio_.pauseAllEffects(); }
    void resumeAllEffects() override { audio_.resumeAllEffects(); }
    void setEffectsVolume(float volume) override { audio_.setEffectsVolume(volume); }
    float effectsVolume() const override { return audio_.effectsVolume(); }
    std::size_t decodesPending() const override { return audio_.decodesPending(); }
    void finishDecoding() override { audio_.finishDecoding(); }

private:
    AudioEngine& audio_;
    std::vector<unsigned> loops_;
};

} // namespace engine
