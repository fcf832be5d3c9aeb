#pragma once

#include "app/GameScene.h"

#include <engine/Menu.h>
#include <engine/Sprite.h>

// The home screen: the title in the current language, the play button, decorations, the
// language button and a small settings panel (sound switch and share).
class HelloWorld : public SceneBase<HelloWorld> {
public:
    static constexpr int kGearTag = 1000;
    static constexpr int kSoundTag = 1002;
    static constexpr int kShareTag = 1003;

    HelloWorld();

    // Button callbacks.
    void PlayClicked(engine::MenuItem* sender);
    void TitleAction(engine::MenuItem* sender);
    void ActionOnSettingPanel(engine::MenuItem* item);
    // Scheduled steps.
    void Transition(float dt);
    void TitleSound(float dt = 0);
    void EnabledTitleSound(float dt);
    void EnabledPanel(float dt = 0);
    void TouchEnable(float dt);
    void More_delay(float dt);
    // Panel operations.
    void create_SettingPanel();
    void ShowSettingPanel();
    void HideSettingPanel();
    void DisabledPanel();

    void touchesMoved(const engine::TouchSet& touches) override;

    engine::MenuItem* playButton = nullptr;
    engine::MenuItem* titleButton = nullptr;
    engine::Menu* homeMenu = nullptr;
    engine::Sprite* injection = nullptr;
    engine::Sprite* characterA = nullptr;
    engine::Sprite* characterB = nullptr;
    engine::Sprite* homeFigure = nullptr;
    engine::Sprite* titleTo = nullptr;
    engine::Sprite* titleToBadge = nullptr;
    engine::MenuItemImage* settingsGear = nullptr;
    engine::MenuItemImage* settingsSound = nullptr;
    engine::MenuItemImage* settingsShare = nullptr;
    engine::Menu* settingsMenu = nullptr;
    bool panelOpen = false;
    unsigned panelEffectId = 0;
    bool playPressed = false;
    bool titleSoundReady = false;

protected:
    bool build() override;

private:
    void chooseLanguage();
    void openPanel();
    void closePanel();
    void share();
    // Touch on or off for the whole screen: the layer and its menus.
    void setScreenTouch(bool enabled);
    void playPanelClick();
};
