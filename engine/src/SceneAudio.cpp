/*
 * Passes effect calls on to audio_ and remembers the ids of looping ones, so that sceneLeft can
 * stop those loops and leave one-shot effects alone.
 */
#include <engine/SceneAudio.h>

#include <algorithm>

namespace engine {

unsigned SceneAudio::playEffect(std::string_view name, bool loop) {
    const unsigned id = audio_.playEffect(name, loop);
    if (loop) loops_.push_back(id);
    return id;
}

void SceneAudio::stopEffect(unsigned id) {
    audio_.stopEffect(id);
    std::erase(loops_, id);
}

void SceneAudio::stopAllEffects() {
    audio_.stopAllEffects();
    loops_.clear();
}

void SceneAudio::sceneLeft() {
    for (unsigned id : loops_) audio_.stopEffect(id);
    loops_.clear();
}

} // namespace engine
