/*
 * Adds to the common screen what treatment phases share: the host set-up and a forward button. A
 * press plays the click and pulse, records the target in nextTarget and schedules
 * ActionTransition, which hands the phase number to the scene flow.
 */
#include "app/PhaseScene.h"

#include "app/Layout.h"
#include "app/SceneFlow.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekSound.h"

#include <engine/Menu.h>

#include <layout/Shell.h>

namespace {
constexpr int kForwardButtonZ = 10000;
}

void PhaseScene::addPhaseShell() {
    registerHostMessage();
    showHomePopup(false);
    hideMore();
}

void PhaseScene::addForwardButton() {
    // In a phase without a successor forwardButton and forwardMenu stay null, so code using them
    // has to check.
    if (!flow::hasNextPhase(phase_)) return;
    auto item = engine::MenuItemImage::create("Setting_previous.png", "Setting_previous.png",
                                              [this](engine::MenuItem* sender) { ActionOnButton(sender); });
    item->setTag(kForwardButtonTag);
    const float mean = layout::meanScale();
    item->setScale(mean);
    // The last pair repeats the resting scale set just above; change both together, or the pulse
    // and the button disagree about its size.
    forwardPress_ = VekScaleTo::applyPress(0.1f, 0.2f, {0.7f, 0.7f}, {mean, mean});
    item->setPosition(layout::toPoints(layout::shell::kForwardButton));
    forwardButton = item.get();
    auto menu = engine::Menu::create({item});
    menu->setPosition(0, 0);
    forwardMenu = menu.get();
    addChild(menu, kForwardButtonZ);
}

void PhaseScene::ActionOnButton(engine::MenuItem* sender) {
    VekSound::playButtonClick();
    // The one action built in addForwardButton serves every press; a null sender skips the pulse
    // but still changes the scene.
    if (sender) sender->runKeptAction(forwardPress_);
    nextTarget = kNextPhase;
    // Asked again within 0.3 s, the pending change keeps its moment: one scene change.
    scheduleOnce(&PhaseScene::ActionTransition, 0.3f);
}

void PhaseScene::ActionTransition(float) {
    // Any target other than kNextPhase makes the timer end without a scene change.
    if (nextTarget == kNextPhase) flow::toNextPhase(phase_);
}
