#pragma once

#include "treatment/TreatmentScene.h"

// The third treatment phase: lasers, the zoom slider and its two close-ups.
class PlayArea3 : public SceneBase<PlayArea3, TreatmentScene> {
public:
    PlayArea3();

protected:
    bool build() override;
};
