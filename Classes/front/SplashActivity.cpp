/*
 * Centres the logo, scales both pictures by window size over canvas size, and waits. Touch events
 * store their point in lastTouch, and the release tests that point against the play image; a hit
 * asks for the home files and then starts the music before the home screen opens.
 */
#include "front/SplashActivity.h"

#include "app/SceneFlow.h"
#include "app/Layout.h"
#include "app/demoClass.h"
#include "toolkit/VekSound.h"

#include <engine/Engine.h>
#include <engine/Log.h>

#include <layout/SplashActivity.h>

bool SplashActivity::build() {
    setKeypadEnabled(true);
    setTouchEnabled(true);
    winSize = layout::win();
    demoClass::VekPromotion_HideMoreButton();
    splashScaleX = winSize.width / layout::kCanvas.width;
    splashScaleY = winSize.height / layout::kCanvas.height;

    auto logoSprite = engine::Sprite::create("splash_brindle_portarit.png");
    logoSprite->setPosition(winSize.width / 2, winSize.height / 2);
    logoSprite->setScale(0.9f * splashScaleX, splashScaleY);

    // Both coordinates by the window width.
    auto playSprite = engine::Sprite::create("play_portrait.png");
    playSprite->setPosition(layout::splash::kPlayImage.x * winSize.width / layout::kCanvas.width,
                            layout::splash::kPlayImage.y * winSize.width / layout::kCanvas.height);
    playSprite->setScale(splashScaleX, splashScaleY);

    logo = logoSprite.get();
    playImage = playSprite.get();
    addChild(logoSprite);
    addChild(playSprite);
    return true;
}

// An empty set keeps the previous point. The conversion puts the point in the same space as the
// bounding box of playImage, a child of this layer.
void SplashActivity::rememberLocalTouch(const engine::TouchSet& touches) {
    if (!touches.empty()) lastTouch = convertToNodeSpace(touches.front()->location());
}

void SplashActivity::touchesBegan(const engine::TouchSet& touches) { rememberLocalTouch(touches); }
void SplashActivity::touchesMoved(const engine::TouchSet& touches) { rememberLocalTouch(touches); }

void SplashActivity::touchesEnded(const engine::TouchSet& touches) {
    rememberLocalTouch(touches);
    // Only the release counts, so a finger that lands elsewhere and slides onto the image also
    // starts the game.
    if (playImage->boundingBox().containsPoint(lastTouch)) {
        // The callback captures nothing, so it can run later without needing this scene.
        flow::whenHomeFilesHere([] {
            VekSound::playBackgroundMusic("BGM.mp3", true);
            VekSound::setBackgroundMusicVolume(0.2f);
            flow::toHome();
            engine::log("method called");
        });
    }
    engine::log("%f %f", lastTouch.x, lastTouch.y);
}
