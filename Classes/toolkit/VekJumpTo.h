#pragma once

#include <engine/Action.h>

#include <memory>

class VekJumpTo {
public:
    VekJumpTo() = delete;
    // Hops to (x, y) points in `jumps` arcs rising `height` points above the straight path.
    static std::unique_ptr<engine::Action> applyJump(float duration, float x, float y, float height, int jumps);
};
