#pragma once

#include "app/PhaseScene.h"

// The second treatment phase: drill, band-aid, ice, tweezers, whitener.
class Playarea2 : public SceneBase<Playarea2, PhaseScene> {
public:
    Playarea2();

protected:
    bool build() override;
};
