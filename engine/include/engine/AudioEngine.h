#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

    // Makes the named effect ready to play, so that its first play loads nothing: scenes ask for
    // the effects they play as they are built. A missing sound logs as its play would.
    virtual void preloadEffect(std::string_view name) = 0;
    // Returns the effect's id; ids are never reused within a run. The name is only looked up, so
    // a literal costs no string.
    virtual unsigned playEffect(std::string_view name, bool loop) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float effectsVolume() const = 0;

    // An engine may decode effects off this thread: the sounds still on their way, and, once a
    // frame on this thread, taking what has come (starting the plays that waited for it).
    virtual std::size_t decodesPending() const { return 0; }
    virtual void finishDecoding() {}
};

} // namespace engine
