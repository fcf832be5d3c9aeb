#pragma once

#include "app/GameScene.h"

// The open-mouth close-up of phase three.
class OpenJoyStickView : public SceneBase<OpenJoyStickView> {
public:
    OpenJoyStickView();

protected:
    bool build() override;
};
