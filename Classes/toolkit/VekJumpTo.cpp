/*
 * Forwards to the engine's jump, with x and y as one point.
 */
#include "toolkit/VekJumpTo.h"

#include <engine/IntervalActions.h>

std::unique_ptr<engine::Action> VekJumpTo::applyJump(float duration, float x, float y, float height, int jumps) {
    return engine::JumpTo::create(duration, {x, y}, height, jumps);
}
