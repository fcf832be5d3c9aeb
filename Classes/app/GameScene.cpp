/*
 * Carries out the steps that screens share: creation, touch tracking, common buttons, host
 * messages and the back key. init() runs the screen's build(), which calls the shell steps it
 * wants; the SceneRow decides what several of them do. Opening the language overlay sets the
 * global isOpenMore, and handleBack reads it to choose between closing the overlay and leaving the
 * screen. The physical back key and the host's message both end in handleBack.
 */
#include "app/GameScene.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "app/demoClass.h"
#include "toolkit/VekSound.h"

#include <engine/Engine.h>
#include <engine/Log.h>
#include <engine/Menu.h>

namespace {
constexpr int kLanguageButtonZ = 100;
constexpr int kMenuButtonZ = 50;
} // namespace

// The order matters to subclasses: the layer is ready and the click sound preloaded before build()
// runs, and a false from build() becomes the result of init().
bool GameScene::init() {
    if (!Layer::init()) return false;
    if (row_.analyticsScreen) engine::Engine::current().analytics().trackScreen(row_.analyticsScreen);
    VekSound::preloadButtonClick();
    return build();
}

// Width and height get separate factors, so the image is stretched with the canvas. The returned
// pointer is borrowed, not owned.
engine::Sprite* GameScene::addPlainSprite(const char* image, engine::Point canvas, engine::Point anchor) {
    auto sprite = engine::Sprite::create(image);
    sprite->setScale(layout::plainScaleX(), layout::plainScaleY());
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(layout::toPoints(canvas));
    addChild(sprite);
    return sprite.get();
}

std::string screenClassName(const engine::Node& scene) {
    return scene.children().empty() ? scene.kind() : scene.children().front()->kind();
}

// An empty set leaves lastTouch at its previous value; of several touches just the first counts.
void GameScene::rememberTouch(const engine::TouchSet& touches) {
    if (!touches.empty()) lastTouch = touches.front()->location();
}

void GameScene::touchesBegan(const engine::TouchSet& touches) { rememberTouch(touches); }
void GameScene::touchesMoved(const engine::TouchSet& touches) { rememberTouch(touches); }
void GameScene::touchesEnded(const engine::TouchSet& touches) { rememberTouch(touches); }

void GameScene::enableInput(bool stopEffects) {
    setKeypadEnabled(true);
    setTouchEnabled(true);
    if (stopEffects) VekSound::stopAllEffects();
}

void GameScene::addLanguageButton() {
    if (!row_.languageButtonOffset) return;
    auto item = engine::MenuItemImage::create("Earth-Button_btn.png", "Earth-Button_btn.png",
                                              [this](engine::MenuItem* sender) { onmulticlick(sender); });
    item->setScale(layout::meanScale());
    item->setTag(kLanguageButtonTag);
    // Stored before placeLanguageButton, which does nothing while this pointer is null.
    languageButton = item.get();
    placeLanguageButton();
    addChild(engine::Menu::create({item}), kLanguageButtonZ);
}

void GameScene::placeLanguageButton() {
    if (languageButton && row_.languageButtonOffset) languageButton->setPosition(layout::toPoints(*row_.languageButtonOffset));
}

// The flag is set during build(), so a screen that never registered stays silent here, and one
// that did takes the message back from whichever screen held it last.
void GameScene::onEnter() {
    Layer::onEnter();
    if (answersHostMessage_) addHostMessageHandler();
}

void GameScene::registerHostMessage() {
    answersHostMessage_ = true;
    addHostMessageHandler();
}

void GameScene::addHostMessageHandler() {
    auto& messages = engine::Engine::current().messageCenter();
    // Clearing the whole group first leaves one handler at a time: the latest screen to register
    // gets the message, and registering in build() and again in onEnter does not make it fire
    // twice.
    messages.removeGroup(kHostMessageGroup);
    messages.addHandler("ChangeLabelSelector", kHostMessageGroup, *this,
                        [this](engine::Node& node, const std::string& data) { ChangeLabelSelector(&node, data); });
}

void GameScene::showHomePopup(bool onHomeScreen) { demoClass::VekPromotion_ShowHomeScreenPopup(onHomeScreen); }

void GameScene::scheduleShowMore() { scheduleOnce(&GameScene::showMore, 0.5f); }

void GameScene::showMore(float) {
    engine::log("showMore_called..........");
    demoClass::VekPromotion_ShowMoreButton();
}

void GameScene::hideMore() { demoClass::VekPromotion_HideMoreButton(); }

void GameScene::addMenuButton() {
    auto item = engine::MenuItemImage::create("Setting_menu.png", "Setting_menu.png",
                                              [this](engine::MenuItem* sender) { method_level(sender); });
    // The height is cut to four fifths: 0.8 x 480 / 1024 = 0.375, against 320 / 768, about 0.417,
    // across.
    item->setScale(layout::plainScaleX(), 0.8f * layout::plainScaleY());
    item->setTag(kMenuButtonTag);
    menuButton = item.get();
    auto menu = engine::Menu::create({item});
    // The menu carries the position instead of the item, so moving menuButtonMenu moves the button
    // with it.
    menu->setPosition(layout::toPoints(kMenuButtonAt));
    menuButtonMenu = menu.get();
    addChild(menu, kMenuButtonZ);
}

void GameScene::method_level(engine::MenuItem* sender) {
    // The button, touches and keypad are all switched off before the scene change is requested, so
    // a second tap or a back key cannot request another.
    if (sender) sender->setEnabled(false);
    VekSound::stopAllEffects();
    VekSound::playButtonClick();
    setTouchEnabled(false);
    setKeypadEnabled(false);
    flow::toCharacterSelection();
}

void GameScene::onmulticlick(engine::MenuItem*) {
    VekSound::playButtonClick();
    // From here on the next back key closes the overlay instead of leaving the screen.
    isOpenMore = 1;
    auto overlay = flow::openLanguageOverlay(parent());
    // The row holds a pointer to one of the global weak pointers; an overlay that was not opened
    // leaves it unchanged.
    if (row_.overlay && !overlay.expired()) *row_.overlay = overlay;
}

void GameScene::keyBackClicked() {
    handleBack();
    if (row_.backKeyLogsTestedOk) engine::log("Tested OK");
}

// With no overlay open, the row's back action runs, or nothing if it is null. Otherwise the
// overlay is removed and afterOverlay picks what follows, so one press never does both.
void GameScene::handleBack() {
    if (isOpenMore != 1) {
        if (row_.back) row_.back();
        return;
    }
    isOpenMore = 0;
    if (row_.overlay)
        if (auto overlay = row_.overlay->lock()) overlay->removeFromParent();
    switch (row_.afterOverlay) {
    case AfterOverlay::Nothing: break;
    case AfterOverlay::HomeAgain:
        showHomePopup(true);
        showMore();
        engine::log("Back Key Click");
        break;
    case AfterOverlay::ShowMore: showMore(); break;
    }
}

// Both arguments are ignored. The log line is unconditional here, while keyBackClicked writes it
// only for rows that ask for it.
void GameScene::ChangeLabelSelector(engine::Node*, const std::string&) {
    handleBack();
    engine::log("Tested OK");
}
