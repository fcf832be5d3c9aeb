#include "toolkit/VekScaleTo.h"

#include "toolkit/VekSequence.h"

#include <engine/IntervalActions.h>

std::unique_ptr<engine::Action> VekScaleTo::applyScale(float duration, float scaleX, float scaleY) {
    return engine::ScaleTo::create(duration, scaleX, scaleY);
}

// Factors multiply the rest scale: factor (0.9, 1) on rest (0.5, 0.8) shrinks to (0.45, 0.8), then
// returns to (0.5, 0.8).
std::unique_ptr<engine::Action> VekScaleTo::applyPress(float down, float up, Scale factor, Scale rest) {
    return VekSequence::applySequence(applyScale(down, factor.x * rest.x, factor.y * rest.y), applyScale(up, rest.x, rest.y));
}
