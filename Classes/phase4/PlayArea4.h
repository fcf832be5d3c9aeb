#pragma once

#include "treatment/TreatmentScene.h"

// The last phase: an emoji cheers the patient up.
class PlayArea4 : public SceneBase<PlayArea4, TreatmentScene> {
public:
    PlayArea4();

protected:
    bool build() override;
};
