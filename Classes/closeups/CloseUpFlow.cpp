/*
 * Works on the running director's scene stack: open and back are a matching push and pop, while
 * finished swaps the top scene in a half-second fade.
 */
#include "closeups/CloseUpFlow.h"

#include "phase3/PlayArea3.h"

#include <engine/Engine.h>
#include <engine/Transition.h>

namespace closeups {

void open(engine::ScenePtr closeUp) { engine::Engine::current().director().pushScene(std::move(closeUp)); }

void backToPhaseThree() { engine::Engine::current().director().popScene(); }

void finished() {
    engine::Engine::current().director().replaceScene(engine::TransitionFadeDown::create(0.5f, PlayArea3::scene()));
}

} // namespace closeups
