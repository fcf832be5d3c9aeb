#pragma once

#include "treatment/Sheet.h"

#include <engine/Layer.h>
#include <engine/Sprite.h>

// The clock that stands for the healing time: a fixed interlude, it measures nothing. Hidden at
// scale 0; shown, it grows on a sheet from the middle of the screen while its hand makes one
// full turn.
class HealingClock {
public:
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kTurnSeconds = 5.0f;

    void build(engine::Node& scene, int zOrder);
    void show();
    void hide();

    Sheet sheet;
    // The card the clock stands on.
    engine::Layer* layer = nullptr;
    engine::Sprite* clockHand = nullptr;
};
