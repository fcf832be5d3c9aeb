#pragma once

#include "toolkit/VekArray.h"

#include <engine/Action.h>

#include <memory>

class VekFrameAnimation {
public:
    VekFrameAnimation() = delete;
    // Plays the named images once on a sprite, `delay` seconds each, in the array's order. The
    // images are loaded now; the array is copied and may be dropped.
    static std::unique_ptr<engine::Action> applyFrame(float delay, const VekArray& names);
};
