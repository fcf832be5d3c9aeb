#pragma once

#include "app/GameScene.h"

// The home screen.
class HelloWorld : public SceneBase<HelloWorld> {
public:
    HelloWorld() : SceneBase({"HelloWorld", "Pellwick_HelloWorld"}) {}

protected:
    bool build() override;
};
