#pragma once

#include "app/GameScene.h"

// The magnifier close-up of phase three, steered with an on-screen joystick.
class JoyStickView : public SceneBase<JoyStickView> {
public:
    JoyStickView();

protected:
    bool build() override;
};
