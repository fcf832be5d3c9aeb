#pragma once

#include "app/GameScene.h"

#include <engine/MenuItem.h>

#include <array>

// The language overlay: eleven language buttons over a dimmed backdrop. Picking one stores it
// and opens a fresh home screen, whatever scene the overlay was opened on. The back key stays
// with the scene below.
class LanguageSelection : public SceneBase<LanguageSelection> {
public:
    static constexpr int kBackdropTag = 1000;
    static constexpr int kCloseTag = 1001;

    LanguageSelection();

    void Button_TouchMethod(engine::MenuItem* item);
    void hid(float dt = 0);
    void touchesEnded(const engine::TouchSet& touches) override;

    engine::Size overlaySize;
    float overlayScaleX = 1;
    float overlayScaleY = 1;
    engine::MenuItem* backdropButton = nullptr;
    engine::MenuItem* closeButton = nullptr;
    std::array<engine::MenuItem*, 11> languageButtons{};

protected:
    bool build() override;

private:
    void pickLanguage(int id);
    void close();
};
