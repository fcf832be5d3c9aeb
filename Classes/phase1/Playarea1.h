#pragma once

#include "treatment/TreatmentScene.h"

// The first treatment phase: spray, tongue cleaner, germ killer, toothbrush, mucus suction.
class Playarea1 : public SceneBase<Playarea1, TreatmentScene> {
public:
    Playarea1();

protected:
    bool build() override;
};
