#pragma once

#include "treatment/TreatmentScene.h"

// The second treatment phase: drill, band-aid, ice, tweezers, whitener.
class Playarea2 : public SceneBase<Playarea2, TreatmentScene> {
public:
    Playarea2();

protected:
    bool build() override;
};
