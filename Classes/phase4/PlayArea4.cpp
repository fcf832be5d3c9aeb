/*
 * Runs the emoji scene as a loop of sheet, pick and animation. The button opens the sheet and
 * switches touch off until a timer restores it; a touch on a small emoji then closes the sheet,
 * stores the number and starts the big sprite's hop, with the walk on a second timer.
 * emojiLayerOpen tells the touch handler whether a pick counts. One big sprite serves all emojis
 * by changing its texture, so each new pick must first clear the motion, mirroring and pending
 * walk left from the last.
 */
#include "phase4/PlayArea4.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/Layout.h"
#include "toolkit/VekJumpTo.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekSequence.h"
#include "toolkit/VekSound.h"
#include "toolkit/VekString.h"

#include <engine/CompositeActions.h>
#include <engine/Engine.h>
#include <engine/InstantActions.h>
#include <engine/IntervalActions.h>
#include <engine/Log.h>
#include <engine/Menu.h>

#include <layout/PlayArea4.h>

#include <iterator>

namespace {

using namespace layout::playarea4;
// The loops in addSheet and onTouchBegan run by kEmojiCount and addSheet indexes this table with
// it, so the two must change together.
static_assert(std::size(kSmallEmojis) == PlayArea4::kEmojiCount);

constexpr const char* kToySelectSound = "toy select.mp3";

constexpr int kSheetZ = 10000;
constexpr float kSheetOpenSeconds = 0.5f;
constexpr float kSheetCloseSeconds = 0.2f;
// Touch stays off a little longer than the sheet takes to open, so a pick always sees it whole.
constexpr float kTouchOffSeconds = 0.6f;
constexpr float kHopInSeconds = 0.5f;
constexpr int kHops = 10;
// Counted from the pick, not from the landing: the hop takes 0.5 s, so the emoji stands for 0.3 s
// before it walks.
constexpr float kWalkDelay = 0.8f;
constexpr float kWalkLegSeconds = 5;

// Both axes take the horizontal factor: with factors 2 across and 3 down, {10, 20} becomes {20,
// 40}, not {20, 60}.
engine::Point byHorizontalFactor(engine::Point canvas) {
    return {canvas.x * layout::plainScaleX(), canvas.y * layout::plainScaleX()};
}

std::string bigEmojiImage(int emoji) {
    return VekString::stringWithFormat("Big_Emoji_%d.png", emoji).fetchstring();
}

} // namespace

PlayArea4::PlayArea4()
    : SceneBase(TreatmentRow{.face = kPlayArea4Face, .moveLog = "POSX*%f,POSY*%f"},
                SceneRow{.className = "PlayArea4", .analyticsScreen = "Pellwick_PlayArea4", .overlay = &lng7}, 4) {}

bool PlayArea4::build() {
    enableInput(true);
    VekSound::preloadEffect(kToySelectSound);
    emojiLayerOpen = 0;
    addPatient();
    addMouthAsTreatedSoFar();
    DesignEmoji();
    startBlinking();
    addPhaseShell();
    addMenuButton();
    return true;
}

// The sheet is built first because its card is the parent of what addSheet creates; until then
// emojiLayer is null.
void PlayArea4::DesignEmoji() {
    sheet.build(*this, kSheetZ, SheetSettings{.dim = "PlayArea4_bg-back.png",
                                              .frame = "PlayArea4_bg.png",
                                              .openSeconds = kSheetOpenSeconds,
                                              .closeSeconds = kSheetCloseSeconds,
                                              .openScale = kSheetCardScale});
    emojiLayer = sheet.card;
    addEmojiButton();
    addSheet();
    addBigEmoji();
}

void PlayArea4::addEmojiButton() {
    auto item = engine::MenuItemImage::create("emojis-button.png", "emojis-button.png",
                                              [this](engine::MenuItem* sender) { ActionOnEmoji(sender); });
    item->setScale(layout::plainScaleX(), layout::plainScaleY());
    item->setTag(kEmojiButtonTag);
    item->setPosition(layout::toPoints(kEmojiButton));
    const float mean = layout::meanScale();
    item->runAction(engine::RepeatForever::create(VekScaleTo::applyPress(0.2f, 0.2f, {0.9f, 0.9f}, {mean, mean})));
    emojiButton = item.get();
    auto menu = engine::Menu::create({item});
    menu->setPosition(0, 0);
    addChild(menu);
}

void PlayArea4::addSheet() {
    auto addToSheet = [this](const std::string& image, engine::Point canvas) {
        auto sprite = engine::Sprite::create(image);
        sprite->setScale(layout::plainScaleX(), layout::plainScaleY());
        sprite->setPosition(layout::toPoints(canvas));
        // Read before the move below, after which the local pointer may be empty.
        engine::Sprite* added = sprite.get();
        emojiLayer->addChild(std::move(sprite));
        return added;
    };
    for (int n = 1; n <= kEmojiCount; ++n) {
        engine::Sprite* emoji = addToSheet(VekString::stringWithFormat("Small_Emoji_%d.png", n).fetchstring(), kSheetCentre);
        emoji->setPosition(layout::toPoints(kSmallEmojis[n - 1]));
        smallEmoji[static_cast<std::size_t>(n - 1)] = emoji;
    }

    auto item = engine::MenuItemImage::create("PlayArea4_close-button.png", "PlayArea4_close-button.png",
                                              [this](engine::MenuItem* sender) { CloseAction(sender); });
    item->setScale(layout::plainScaleX(), layout::plainScaleY());
    item->setTag(kEmojiCloseButtonTag);
    item->setPosition(layout::toPoints(kCloseButton));
    emojiCloseButton = item.get();
    auto menu = engine::Menu::create({item});
    menu->setPosition(0, 0);
    emojiLayer->addChild(menu);
}

// The sprite is made whether or not a choice is stored, so pickEmoji can use it without a null
// check. A stored 5 shows Big_Emoji_5.png at rest; 0 means no choice yet and puts the sprite at
// its off position, and so does a number such as 13, which is logged too.
void PlayArea4::addBigEmoji() {
    bigEmoji = addPlainSprite("Big_Emoji_1.png", kBigEmojiRest);
    const int stored = engine::Engine::current().userDefaults().getInt(keys::Emoji);
    if (stored >= 1 && stored <= kEmojiCount) {
        bigEmoji->setTexture(bigEmojiImage(stored));
        return;
    }
    if (stored != 0) engine::log("Emoji %d is no emoji of the sheet: none shown", stored);
    bigEmoji->setPosition(byHorizontalFactor(kBigEmojiOff));
}

void PlayArea4::ActionOnEmoji(engine::MenuItem* sender) {
    if (!sender || sender->tag() != kEmojiButtonTag) return;
    VekSound::playButtonClick();
    emojiLayerOpen = 1;
    emojiButton->setEnabled(false);
    emojiCloseButton->setEnabled(true);
    sheet.open();
    setTouchEnabled(false);
    // The pulse has done its job once the child found the sheet.
    emojiButton->stopAllActions();
    // Stopping the pulse leaves the button at whatever scale it had reached, so it is set back to
    // the pulse's resting size.
    emojiButton->setScale(layout::meanScale());
    // Reopened at once after a close, the sheet still gets its own 0.6 s.
    unschedule(&PlayArea4::EnabledTouch);
    scheduleOnce(&PlayArea4::EnabledTouch, kTouchOffSeconds);
}

void PlayArea4::EnabledTouch(float) { setTouchEnabled(true); }

void PlayArea4::CloseAction(engine::MenuItem* sender) {
    if (!sender || sender->tag() != kEmojiCloseButtonTag) return;
    VekSound::playButtonClick();
    // Cleared before the sheet starts to close, so a touch during the closing 0.2 s picks nothing.
    emojiLayerOpen = 0;
    closeSheet();
}

// Swaps which of the two buttons works and closes the sheet. It leaves emojiLayerOpen alone: both
// callers clear it themselves.
void PlayArea4::closeSheet() {
    emojiCloseButton->setEnabled(false);
    emojiButton->setEnabled(true);
    sheet.close();
}

void PlayArea4::onTouchBegan(const engine::Touch&) {
    if (emojiLayerOpen != 1) return;
    for (int n = 1; n <= kEmojiCount; ++n) {
        // The emojis are children of the card, so their boxes are compared in world coordinates.
        // Where boxes overlap, the lowest number wins, and one touch picks at most one emoji.
        if (smallEmoji[static_cast<std::size_t>(n - 1)]->worldBoundingBox().containsPoint(lastTouch)) {
            pickEmoji(n);
            return;
        }
    }
}

void PlayArea4::pickEmoji(int emoji) {
    VekSound::playEffect(kToySelectSound);
    closeSheet();
    bigEmoji->stopAllActions();
    // Cut off on its way back, it would otherwise hop in mirrored.
    bigEmoji->setFlipX(false);
    bigEmoji->setPosition(byHorizontalFactor(kBigEmojiOff));
    bigEmoji->setTexture(bigEmojiImage(emoji));
    const engine::Point to = layout::toPoints(kHopInTo);
    bigEmoji->runAction(VekJumpTo::applyJump(kHopInSeconds, to.x, to.y, 20 * layout::plainScaleY(), kHops));
    // Stored at the pick rather than after the animation, so leaving the scene in mid-hop keeps
    // the choice.
    engine::Engine::current().userDefaults().setInt(keys::Emoji, emoji);
    emojiLayerOpen = 0;
    // Each pick gets its whole hop-in: a walk still pending from the last pick starts over.
    unschedule(&PlayArea4::ActiononEmoji);
    scheduleOnce(&PlayArea4::ActiononEmoji, kWalkDelay);
}

// Two actions run side by side: the walk left, and a sequence that waits out those 5 s, mirrors
// the sprite, brings it back in another 5 s and unmirrors it. Counted from the pick, the walk
// starts at 0.8 s, turns at 5.8 s and ends at 10.8 s.
void PlayArea4::ActiononEmoji(float) {
    bigEmoji->stopAllActions();
    bigEmoji->setFlipX(false);
    const engine::Point back = layout::toPoints(kWalkBackTo);
    bigEmoji->runAction(VekJumpTo::applyJump(kWalkLegSeconds, kWalkLeftX * layout::plainScaleX(), bigEmoji->position().y, 10, kHops));
    // The delay must equal the length of the first leg; if it were shorter, both jumps would move
    // the sprite at once.
    bigEmoji->runAction(VekSequence::applySequence(engine::DelayTime::create(kWalkLegSeconds), engine::FlipX::create(true),
                                                   VekJumpTo::applyJump(kWalkLegSeconds, back.x, back.y, 10, kHops),
                                                   engine::FlipX::create(false)));
}
