#pragma once

#include <string>

namespace engine {

// What an effect is doing; an effect whose sound is missing is stopped from the start.
enum class EffectState { Playing, Paused, Stopped };

// Music and sound effects by file name.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    virtual void playBackgroundMusic(const std::string& name, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float backgroundMusicVolume() const = 0;

    // Returns the effect's id; ids are never reused within a run.
    virtual unsigned playEffect(const std::string& name, bool loop) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float effectsVolume() const = 0;
};

} // namespace engine
