#include "app/GameScene.h"

#include <engine/Engine.h>

bool GameScene::init() {
    if (!Layer::init()) return false;
    if (row_.analyticsScreen) engine::Engine::current().analytics().trackScreen(row_.analyticsScreen);
    return build();
}

void GameScene::rememberTouch(const engine::TouchSet& touches) {
    if (!touches.empty()) lastTouch = touches.front()->location();
}

void GameScene::touchesBegan(const engine::TouchSet& touches) { rememberTouch(touches); }
void GameScene::touchesMoved(const engine::TouchSet& touches) { rememberTouch(touches); }
void GameScene::touchesEnded(const engine::TouchSet& touches) { rememberTouch(touches); }
