#pragma once

#include <string>

// Sound effects on the engine's shared audio engine, by file name.
class VekSound {
public:
    VekSound() = delete;
    // Plays once; returns the effect's id.
    static unsigned playEffect(const std::string& name);
    static unsigned playEffect(const std::string& name, bool loop);
    static void stopEffect(unsigned id);
    static void pauseEffect(unsigned id);
    static void resumeEffect(unsigned id);
    static void stopAllEffects();
};
