#pragma once

#include "app/GameScene.h"
#include "app/demoClass.h"

#include <engine/Sprite.h>

// The maker's logo with a play image; touching the play image starts the music and opens the
// home screen. Without a touch it stays. Its lastTouch is in the layer's own coordinates.
class SplashActivity : public SceneBase<SplashActivity> {
public:
    SplashActivity() : SceneBase({.className = "SplashActivity", .back = &demoClass::getInstance}) {}

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    engine::Size winSize;
    engine::Sprite* logo = nullptr;
    engine::Sprite* playImage = nullptr;
    float splashScaleX = 1;
    float splashScaleY = 1;

protected:
    bool build() override;

private:
    void rememberLocalTouch(const engine::TouchSet& touches);
};
