#pragma once

#include "app/PhaseScene.h"

// The last treatment phase: an emoji to cheer the patient up. It has no way forward.
class PlayArea4 : public SceneBase<PlayArea4, PhaseScene> {
public:
    PlayArea4();

protected:
    bool build() override;
};
