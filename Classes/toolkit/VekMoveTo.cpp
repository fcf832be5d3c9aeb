/*
 * Forwards to the engine's move, with the target as one point.
 */
#include "toolkit/VekMoveTo.h"

#include <engine/IntervalActions.h>

std::unique_ptr<engine::Action> VekMoveTo::applyMove(float duration, float x, float y) {
    return engine::MoveTo::create(duration, {x, y});
}
