#pragma once

#include <engine/Action.h>

#include <memory>

class VekScaleTo {
public:
    VekScaleTo() = delete;
    static std::unique_ptr<engine::Action> applyScale(float duration, float scaleX, float scaleY);
};
