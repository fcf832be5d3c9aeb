#pragma once

#include <engine/Action.h>

#include <memory>

class VekScaleTo {
public:
    struct Scale {
        float x;
        float y;
    };

    VekScaleTo() = delete;
    static std::unique_ptr<engine::Action> applyScale(float duration, float scaleX, float scaleY);
    // The press pulse of a button: to `factor` times its rest scale in `down` seconds, then back
    // to the rest scale in `up` seconds. A button that squashes only across has a y factor of 1.
    static std::unique_ptr<engine::Action> applyPress(float down, float up, Scale factor, Scale rest);
};
