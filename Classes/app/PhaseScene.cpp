#include "app/PhaseScene.h"

#include "app/Layout.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekSequence.h"

#include <engine/Engine.h>
#include <engine/Menu.h>

namespace {
constexpr int kForwardButtonZ = 10000;
}

void PhaseScene::addPhaseShell() {
    enableInput(true);
    registerHostMessage();
    showHomePopup(false);
    hideMore();
    addMenuButton();
    addForwardButton();
}

void PhaseScene::addForwardButton() {
    if (!phase_.nextPhase) return;
    auto item = engine::MenuItemImage::create("Setting_previous.png", "Setting_previous.png",
                                              [this](engine::MenuItem* sender) { ActionOnButton(sender); });
    item->setTag(kForwardButtonTag);
    item->setScale(layout::meanScale());
    item->setPosition(layout::toPoints(650, 854));
    forwardButton = item.get();
    auto menu = engine::Menu::create({item});
    menu->setPosition(0, 0);
    addChild(menu, kForwardButtonZ);
}

void PhaseScene::ActionOnButton(engine::MenuItem* sender) {
    engine::Engine::current().audio().playEffect("other button.mp3", false);
    const float mean = layout::meanScale();
    if (sender)
        sender->runAction(VekSequence::applySequence(VekScaleTo::applyScale(0.1f, 0.7f * mean, 0.7f * mean),
                                                     VekScaleTo::applyScale(0.2f, mean, mean)));
    nextTarget = kNextPhase;
    // Asked again within 0.3 s, the pending change keeps its moment: one scene change.
    scheduleOnce(&PhaseScene::ActionTransition, 0.3f);
}

void PhaseScene::ActionTransition(float) {
    if (nextTarget != kNextPhase || !phase_.nextPhase) return;
    auto& engine = engine::Engine::current();
    if (phase_.emptyTextureCache) engine.textureCache().removeAllTextures();
    engine.director().replaceScene(phase_.nextPhase());
}
