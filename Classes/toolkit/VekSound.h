#pragma once

#include <string>
#include <string_view>

// Sound effects and music on the engine's shared audio engine, by file name.
class VekSound {
public:
    VekSound() = delete;
    // The click of every button: "other button.mp3", once.
    static unsigned playButtonClick();
    // Gets an effect ready as a scene is built, so that playing it later loads nothing.
    static void preloadEffect(std::string_view name);
    static void preloadButtonClick();
    // Plays once; returns the effect's id.
    static unsigned playEffect(std::string_view name);
    static unsigned playEffect(std::string_view name, bool loop);
    static void stopEffect(unsigned id);
    static void pauseEffect(unsigned id);
    static void resumeEffect(unsigned id);
    static void stopAllEffects();
    static void setEffectsVolume(float volume);

    static void playBackgroundMusic(const std::string& name, bool loop);
    static void setBackgroundMusicVolume(float volume);
    // The music and every effect, as the app leaves the foreground and comes back.
    static void pauseAll();
    static void resumeAll();
};
