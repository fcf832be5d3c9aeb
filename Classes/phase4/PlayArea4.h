#pragma once

#include "treatment/Sheet.h"
#include "treatment/TreatmentScene.h"

#include <engine/Layer.h>
#include <engine/MenuItem.h>
#include <engine/Sprite.h>

#include <array>

// The last phase: no tools, only cheering up. The pulsing emoji button opens a sheet of twelve
// emojis; the one picked hops in large, walks to the left edge, turns about and hops back.
// The choice is kept under "Emoji" and shown at rest when the scene is built again.
class PlayArea4 : public SceneBase<PlayArea4, TreatmentScene> {
public:
    static constexpr int kEmojiButtonTag = 1000;
    static constexpr int kEmojiCloseButtonTag = 1;
    static constexpr int kEmojiCount = 12;

    PlayArea4();

    void DesignEmoji();
    // The emoji button: opens the sheet.
    void ActionOnEmoji(engine::MenuItem* sender);
    // The sheet's close button.
    void CloseAction(engine::MenuItem* sender);
    // The big emoji's walk to the left edge and back.
    void ActiononEmoji(float dt = 0);
    void EnabledTouch(float dt = 0);

    engine::MenuItem* emojiButton = nullptr;
    Sheet sheet;
    // The sheet's card, which the small emojis stand on.
    engine::Layer* emojiLayer = nullptr;
    // Emoji n is smallEmoji[n - 1].
    std::array<engine::Sprite*, kEmojiCount> smallEmoji{};
    engine::MenuItem* emojiCloseButton = nullptr;
    engine::Sprite* bigEmoji = nullptr;
    int emojiLayerOpen = 0;

protected:
    bool build() override;
    // Picks an emoji from the open sheet.
    void onTouchBegan(const engine::Touch& touch) override;

private:
    void addEmojiButton();
    void addSheet();
    void addBigEmoji();
    void closeSheet();
    void pickEmoji(int emoji);
};
