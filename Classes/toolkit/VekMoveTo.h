#pragma once

#include <engine/Action.h>

#include <memory>

class VekMoveTo {
public:
    VekMoveTo() = delete;
    // Move-to (x, y) points over `duration` seconds; not yet running.
    static std::unique_ptr<engine::Action> applyMove(float duration, float x, float y);
};
