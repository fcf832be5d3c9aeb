/*
 * Builds the home screen once in build() and then runs on button callbacks and timed steps.
 * build() settles the language first, since the title picture and its decorations depend on it,
 * then adds the sprites, the menus and the closed settings panel. The handlers start sound and
 * animation at once and leave later effects to scheduleOnce. Flags such as titleSoundReady and
 * panelOpen carry the state between those steps, while LanguageID and isPlaySound are globals that
 * outlive the scene.
 */
#include "front/HelloWorld.h"

#include "app/SceneFlow.h"
#include "app/DeviceLanguage.h"
#include "app/GameLanguage.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/Layout.h"
#include "app/demoClass.h"
#include "toolkit/VekMoveTo.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekSequence.h"
#include "toolkit/VekSound.h"

#include <engine/Ease.h>
#include <engine/Engine.h>
#include <engine/IntervalActions.h>
#include <engine/Log.h>

#include <layout/HelloWorld.h>

namespace {

using namespace layout::home;

constexpr const char* kTitleSound = "pellwick.mp3";
constexpr const char* kPlaySound = "play button.mp3";
constexpr int kSettingsMenuZ = 50000;

engine::Engine& current() { return engine::Engine::current(); }

std::shared_ptr<engine::MenuItemImage> imageItem(const std::string& image, engine::MenuCallback callback) {
    return engine::MenuItemImage::create(image, image, std::move(callback));
}

} // namespace

HelloWorld::HelloWorld()
    : SceneBase(SceneRow{.className = "HelloWorld",
                         .analyticsScreen = "Pellwick_HelloWorld",
                         .overlay = &lng,
                         .languageButtonOffset = engine::Point(kLanguageButtonOffset),
                         .afterOverlay = AfterOverlay::HomeAgain,
                         .back = &demoClass::getInstance}) {}

// The stored flag, not the stored id, tells whether the player has picked a language;
// LanguageSelection writes both, and until then the device decides. Must run before anything reads
// titleImage(LanguageID).
void HelloWorld::chooseLanguage() {
    auto& store = current().userDefaults();
    if (store.getBool(keys::IsLocalAppLanguage)) {
        LanguageID = store.getInt(keys::MyMultiLanguageID);
        engine::log("LanguageID IsLocalAppLanguage true %d", LanguageID);
    } else {
        // Anew from the device each time: LanguageID may already hold a game language by now.
        LanguageID = gameLanguageFromDeviceIndex(deviceLanguageIndex(current().device().languageCode()));
        engine::log("LanguageID IsLocalAppLanguage false %d", LanguageID);
    }
}

bool HelloWorld::build() {
    isMainScreen = true;
    VekSound::preloadEffect(kTitleSound);
    VekSound::preloadEffect(kPlaySound);
    chooseLanguage();

    enableInput(false);
    showHomePopup(true);
    demoClass::VekPromotion_ShowMoreButton();
    VekSound::stopAllEffects();

    // The gate must be open before the timer fires, or TitleSound would return without playing. A
    // tap on the title at 0.1 s plays the sound itself and closes the gate until 1.3 s, so the
    // call due at 0.2 s stays silent.
    titleSoundReady = true;
    scheduleOnce(&HelloWorld::TitleSound, 0.2f);

    addPlainSprite("Home_bg_Ipad.png", kBackdrop);

    const float mean = layout::meanScale();
    auto play = imageItem("Home_play.png", [this](engine::MenuItem* s) { PlayClicked(s); });
    play->setScale(mean);
    play->setPosition(layout::toPoints(kPlayButton));
    auto title = imageItem(titleImage(LanguageID), [this](engine::MenuItem* s) { TitleAction(s); });
    title->setScale(mean);
    title->setAnchorPoint(kTitleAnchor);
    title->setPosition(layout::toPoints(kTitleFrom));
    // Plain pointers for the later handlers; the menu keeps the items alive after the local shared
    // pointers are gone.
    playButton = play.get();
    titleButton = title.get();
    auto menu = engine::Menu::create();
    menu->addChild(play, 1);
    menu->addChild(title, 1);
    menu->setPosition(0, 0);
    homeMenu = menu.get();
    addChild(menu);
    const engine::Point titleHome = layout::toPoints(kTitleHome);
    title->runAction(VekSequence::applySequence(
        VekMoveTo::applyMove(0.3f, titleHome.x, titleHome.y),
        VekScaleTo::applyPress(0.3f, 0.3f, {0.8f, 1}, {layout::plainScaleX(), layout::plainScaleY()})));

    injection = addPlainSprite("Home_injection.png", kInjection);
    characterA = addPlainSprite("Home_character-1.png", kCharacterA);
    characterB = addPlainSprite("Home_character-2.png", kCharacterB);
    homeFigure = addPlainSprite("Home_1.png", kFigure);

    // With the English title go its two decorations; a stored id outside the table shows both.
    if (titleImage(LanguageID) == titleImage(kEnglish)) {
        titleTo = addPlainSprite("Home_pellwick_To.png", kTitleTo);
        titleToBadge = addPlainSprite("Home_2.png", kTitleToBadge);
        // They start invisible at scale 0 and wait 0.3 s, the length of the title's slide, then
        // grow for another 0.3 s, reaching full size 0.6 s after the start.
        for (engine::Sprite* grows : {titleTo, titleToBadge}) {
            grows->setScale(0);
            grows->runAction(VekSequence::applySequence(engine::DelayTime::create(0.3f),
                                                        VekScaleTo::applyScale(0.3f, mean, mean)));
        }
    }

    scheduleShowMore();
    addLanguageButton();

    // Raises the music from the 0.2 that the splash screen sets; with the sound switched off the
    // volumes are left alone.
    if (isPlaySound == 1) {
        VekSound::setBackgroundMusicVolume(1.0f);
        VekSound::setEffectsVolume(1.0f);
    }
    create_SettingPanel();
    return true;
}

void HelloWorld::TitleSound(float) {
    if (!titleSoundReady) return;
    titleSoundReady = false;
    scheduleOnce(&HelloWorld::EnabledTitleSound, 1.2f);
    VekSound::playEffect(kTitleSound);
}

void HelloWorld::EnabledTitleSound(float) { titleSoundReady = true; }

void HelloWorld::TitleAction(engine::MenuItem*) {
    TitleSound();
    titleButton->stopAllActions();
    // A touch during the slide-in would otherwise leave the title half off the screen.
    titleButton->setPosition(layout::toPoints(kTitleHome));
    titleButton->runAction(VekScaleTo::applyPress(0.2f, 0.2f, {0.8f, 1}, {layout::plainScaleX(), layout::plainScaleY()}));
}

void HelloWorld::PlayClicked(engine::MenuItem*) {
    VekSound::playEffect(kPlaySound);
    // Set before the timer starts, because Transition does nothing without it. The 0.5 s wait
    // leaves time for the click sound and the press animation to be noticed.
    playPressed = true;
    const float mean = layout::meanScale();
    playButton->stopAllActions();
    playButton->runAction(VekScaleTo::applyPress(0.3f, 0.3f, {0.8f, 0.8f}, {mean, mean}));
    scheduleOnce(&HelloWorld::Transition, 0.5f);
}

void HelloWorld::Transition(float) {
    if (!playPressed) return;
    flow::toCharacterSelection();
    engine::log("Play");
}

// The three items share one callback and are told apart by tag. They also share one position,
// which makes the closed panel a stack that openPanel() spreads out.
void HelloWorld::create_SettingPanel() {
    auto callback = [this](engine::MenuItem* item) { ActionOnSettingPanel(item); };
    auto sound = imageItem(isPlaySound == 1 ? "Setting_sound-on.png" : "Setting_sound-off.png", callback);
    auto shareItem = imageItem("share.png", callback);
    auto gear = imageItem("setting.png", callback);
    sound->setTag(kSoundTag);
    shareItem->setTag(kShareTag);
    gear->setTag(kGearTag);
    settingsSound = sound.get();
    settingsShare = shareItem.get();
    settingsGear = gear.get();
    auto menu = engine::Menu::create();
    // The gear goes last so that it covers the other two while the panel is closed.
    for (const auto& item : {sound, shareItem, gear}) {
        item->setScale(layout::plainScaleX(), 0.8f * layout::plainScaleY());
        item->setPosition(layout::toPoints(kPanelItemOffset));
        menu->addChild(item);
    }
    menu->setPosition(layout::toPoints(kPanelMenu));
    settingsMenu = menu.get();
    addChild(menu, kSettingsMenuZ);
    // Needs settingsSound and settingsShare to be set. Without it the two items under the gear
    // could still take touches.
    DisabledPanel();
    panelOpen = false;
}

// Stops the previous click by its stored id, so fast taps on the panel do not pile up sounds.
void HelloWorld::playPanelClick() {
    VekSound::stopEffect(panelEffectId);
    panelEffectId = VekSound::playButtonClick();
}

void HelloWorld::ActionOnSettingPanel(engine::MenuItem* item) {
    switch (item->tag()) {
    case kGearTag:
        if (panelOpen)
            closePanel();
        else
            openPanel();
        break;
    case kSoundTag: {
        playPanelClick();
        isPlaySound = isPlaySound == 1 ? 0 : 1;
        VekSound::setBackgroundMusicVolume(isPlaySound == 1 ? 1.0f : 0.0f);
        const char* image = isPlaySound == 1 ? "Setting_sound-on.png" : "Setting_sound-off.png";
        settingsSound->setImages(image, image);
        break;
    }
    case kShareTag: share(); break;
    default: break;
    }
}

void HelloWorld::openPanel() {
    playPanelClick();
    panelOpen = true;
    DisabledPanel();
    scheduleOnce(&HelloWorld::EnabledPanel, 1.0f);
    const engine::Point gear = settingsGear->position();
    int slot = 1;
    for (engine::MenuItemImage* item : {settingsSound, settingsShare}) {
        // A quick reopen can cut a slide short, so it is stopped and the scale restored before the
        // width is measured. If the width were 90 and the gap 10, the sound item would go to
        // gear.x + 100 and the share item to gear.x + 200.
        item->stopAllActions();
        item->setScale(layout::plainScaleX(), 0.8f * layout::plainScaleY());
        const float step = item->boundingBox().size.width + kPanelItemGap;
        item->runAction(engine::EaseAction::create(
            engine::EaseAction::Curve::BackOut, VekMoveTo::applyMove(1.0f, gear.x + static_cast<float>(slot) * step, gear.y)));
        ++slot;
    }
}

void HelloWorld::closePanel() {
    // Drops the enabling still pending from openPanel(). With a close 0.4 s after opening, it
    // would otherwise fire at 1.0 s and make the items touchable while they slide back under the
    // gear.
    unschedule(&HelloWorld::EnabledPanel);
    playPanelClick();
    panelOpen = false;
    for (engine::MenuItemImage* item : {settingsSound, settingsShare}) {
        item->stopAllActions();
        item->setScale(layout::plainScaleX(), 0.8f * layout::plainScaleY());
        item->setEnabled(false);
        const engine::Point home = layout::toPoints(kPanelItemOffset);
        item->runAction(VekMoveTo::applyMove(1.0f, home.x, home.y));
    }
}

void HelloWorld::share() {
    // Touch is cut at two levels for 2 s: the panel items one by one, and the layer with its
    // menus, so a second share cannot start meanwhile. The promotion button returns earlier, after
    // 0.5 s.
    demoClass::VekPromotion_HideMoreButton();
    DisabledPanel();
    scheduleOnce(&HelloWorld::EnabledPanel, 2.0f);
    scheduleOnce(&HelloWorld::More_delay, 0.5f);
    setScreenTouch(false);
    scheduleOnce(&HelloWorld::TouchEnable, 2.0f);
    auto& engine = current();
    VekSound::playButtonClick();
    engine.textureCache().removeAllTextures();

    // The picture shows the home screen without its controls.
    playButton->setPosition(layout::kParkingPoint);
    if (languageButton) languageButton->setPosition(layout::kParkingPoint);
    HideSettingPanel();
    const bool captured = engine.director().saveScreenshot(engine.device().writablePath() / "Image_Save.png");
    if (captured) engine::log("Image Captured Successfully");
    // The controls go back before the result is looked at, so a failed capture leaves the same
    // screen as a good one.
    ShowSettingPanel();
    playButton->setPosition(layout::toPoints(kPlayButton));
    placeLanguageButton();
    // The host would offer an old or torn picture.
    if (captured)
        demoClass::Open_Share_Sheet();
    else
        engine::log("share: the picture could not be saved; nothing is shared");
}

// Only menus that are direct children are reached; a menu nested in another node keeps its state.
// The items' own enabled flags are a separate switch.
void HelloWorld::setScreenTouch(bool enabled) {
    setTouchEnabled(enabled);
    for (const auto& child : children())
        if (auto* menu = dynamic_cast<engine::Menu*>(child.get())) menu->setEnabled(enabled);
}

void HelloWorld::TouchEnable(float) { setScreenTouch(true); }

void HelloWorld::More_delay(float) { demoClass::VekPromotion_ShowMoreButton(); }

void HelloWorld::ShowSettingPanel() {
    for (engine::MenuItem* item : {settingsGear, settingsSound, settingsShare}) item->setVisible(true);
}

void HelloWorld::HideSettingPanel() {
    for (engine::MenuItem* item : {settingsGear, settingsSound, settingsShare}) item->setVisible(false);
}

// The gear is left enabled, since it is what opens and closes the panel.
void HelloWorld::DisabledPanel() {
    settingsSound->setEnabled(false);
    settingsShare->setEnabled(false);
}

void HelloWorld::EnabledPanel(float) {
    settingsSound->setEnabled(true);
    settingsShare->setEnabled(true);
}

void HelloWorld::touchesMoved(const engine::TouchSet& touches) {
    rememberTouch(touches);
    engine::log("POSX*%f,POSY*%f", lastTouch.x, lastTouch.y);
}
