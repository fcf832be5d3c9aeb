#include "toolkit/VekScaleTo.h"

#include <engine/IntervalActions.h>

std::unique_ptr<engine::Action> VekScaleTo::applyScale(float duration, float scaleX, float scaleY) {
    return engine::ScaleTo::create(duration, scaleX, scaleY);
}
