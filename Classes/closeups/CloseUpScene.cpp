/*
 * Runs the shared part of a close-up: a finger move is remembered, offered to onFingerMoved and
 * then sent to the use method of the tool the shelf reports as active. Those methods end a target
 * through clearTarget, blastGerm or setCleared, which record it in the user defaults under its
 * key. Lifting the finger returns the tool and, once the twelve keys are set, schedules
 * StageCompleteParticle and after it BackNavigation. The build methods have to run first, since
 * the rest use the raw pointers they fill; the scene's child tree owns those nodes.
 */
#include "closeups/CloseUpScene.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "toolkit/VekFrameAnimation.h"
#include "toolkit/VekSequence.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekSound.h"
#include "toolkit/VekString.h"
#include "treatment/ClearedItems.h"

#include <engine/CompositeActions.h>
#include <engine/Engine.h>
#include <engine/InstantActions.h>
#include <engine/IntervalActions.h>
#include <engine/Log.h>
#include <engine/Menu.h>

namespace {

constexpr int kBackButtonZ = 100000;
constexpr int kGermBlastFrameCount = 15;
constexpr float kGermBlastFrameSeconds = 0.05f;
// A blasted germ stays in view this long before it leaves.
constexpr float kGermLeavesAfter = 1.0f;
constexpr float kBackNavigationSeconds = 2.0f;
// Played as the injection goes in.
constexpr const char* kInjectionSound = "injection giving.mp3";

HintSettings bubble() {
    return HintSettings{.cardImages = layout::closeups::kHintCardImages,
                        .builtAt = layout::closeups::kHintWaits,
                        .from = layout::closeups::kHintWaits,
                        .to = layout::closeups::kHintShown,
                        .slideSeconds = 0.3f,
                        .easeBackIn = false,
                        .hidesByVisibility = false};
}

InHandSprite inHand(const char* image, const layout::closeups::HandSpot& spot, engine::Point anchor = {0.5f, 0.5f}) {
    return {.image = image,
            .home = spot.home,
            .anchor = anchor,
            .pickedAt = engine::Point(spot.picked),
            .releasedAt = engine::Point(spot.released)};
}

// Tools held by the tip hang from the finger.
constexpr engine::Point kHanging{0.5f, 0.9f};

} // namespace

// GameScene and the shelf read row before row_ moves from it. Members initialise in declaration
// order, so row_ has to stay declared after shelf.
CloseUpScene::CloseUpScene(CloseUpRow row)
    : GameScene(row.scene),
      shelf(ShelfSettings{.squashDownSeconds = 0.2f, .squashBackSeconds = 0.2f, .itemsReturnHome = true},
            toolRows(row.toolSpots, row.ointmentInHand)),
      row_(std::move(row)) {}

std::vector<ToolRow> CloseUpScene::toolRows(std::span<const layout::closeups::ToolSpots, 5> spots,
                                            const char* ointmentInHand) {
    // Tags start at 1 and the spots at 0, so kGermKiller, 5, reads spots[4].
    const auto at = [&](int tag) -> const layout::closeups::ToolSpots& { return spots[static_cast<std::size_t>(tag - 1)]; };
    // The order inside inHand matters for the laser: buildShelf fetches the gun as sprite 0 and
    // the beam as sprite 1. The syringe and the ointment carry no sound here; beginInjection plays
    // the syringe's, and the ointment's is left to SoundSFX(4).
    return {
        {.tag = kSuction,
         .shelfImage = "Self_btn-11.png",
         .shelfAt = at(kSuction).shelf,
         .sound = toolSound(1),
         .hintCard = 1,
         .inHand = {inHand("Self_Used_btn-11.png", at(kSuction).hand, kHanging)}},
        {.tag = kInjection,
         .shelfImage = "Self_btn-12.png",
         .shelfAt = at(kInjection).shelf,
         .hintCard = 2,
         .picked = PickedItem::HiddenOnly,
         .inHand = {inHand("Self_btn-12.png", at(kInjection).hand)}},
        {.tag = kLaser,
         .shelfImage = "Self_btn-13.png",
         .shelfAt = at(kLaser).shelf,
         .sound = toolSound(3),
         .hintCard = 3,
         .inHand = {inHand("Self_Used_btn-13.png", at(kLaser).hand, kHanging),
                    inHand("Self_Used_btn-13-ani.png", at(kLaser).beam.value_or(at(kLaser).hand), {0.5f, 0})}},
        {.tag = kOintment,
         .shelfImage = "Self_btn-14.png",
         .shelfAt = at(kOintment).shelf,
         .hintCard = 4,
         .inHand = {inHand(ointmentInHand, at(kOintment).hand)}},
        {.tag = kGermKiller,
         .shelfImage = "Self_btn-15.png",
         .shelfAt = at(kGermKiller).shelf,
         .sound = toolSound(5),
         .hintCard = 5,
         .inHand = {inHand("Self_Used_btn-15.png", at(kGermKiller).hand, kHanging)}},
    };
}

// A kind without a case, such as 2, yields an empty ToolSound; SoundSFX and buildShelf test its
// file before using it.
ToolSound CloseUpScene::toolSound(int kind) {
    switch (kind) {
    case 1: return {.file = "mucus sucksion tool.mp3"};
    case 3: return {.file = "laser.mp3"};
    case 4: return {.file = "oinment press.mp3", .loop = false};
    case 5: return {.file = "zomer germ killer.mp3"};
    case 6: return {.file = "zoomer movement.mp3"};
    default: return {};
    }
}

void CloseUpScene::SoundSFX(int kind) {
    const ToolSound sound = toolSound(kind);
    if (sound.file) shelf.toolSoundId = VekSound::playEffect(sound.file, sound.loop);
}

void CloseUpScene::ActionOnPanel(engine::MenuItem* sender) {
    if (!sender) return;
    const int tag = sender->tag();
    if (shelf.pick(tag)) onToolPicked(tag);
}

void CloseUpScene::touchesMoved(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    rememberTouch(touches);
    engine::log(row_.moveLogFormat, static_cast<double>(lastTouch.x), static_cast<double>(lastTouch.y));
    // Comes before the tool's work, so whatever the hook changes is already in place for the
    // tool's hit tests.
    onFingerMoved();
    switch (shelf.activeTool()) {
    case kSuction: useSuction(); break;
    case kInjection: useSyringe(); break;
    case kLaser: useLaser(); break;
    case kOintment: useOintment(); break;
    case kGermKiller: useGermKiller(); break;
    default: break;
    }
}

void CloseUpScene::touchesEnded(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    rememberTouch(touches);
    onFingerLifted();
    putToolBack();
}

void CloseUpScene::putToolBack() {
    const int tag = shelf.activeTool();
    // During an injection the syringe stays the active tool, so a lifted finger can come down
    // again and go on pushing the plunger.
    if (tag == 0 || (tag == kInjection && injection.underWay())) return;
    if (tag == kInjection) shelf.item(kInjection)->setZOrder(1);
    shelf.release();
    if (scheduleFinishIfCleared()) onAllCleared();
}

void CloseUpScene::HideHint() { hint.hide(); }

void CloseUpScene::EnabledTool() {
    shelf.setItemsEnabled(true);
    toolsDisabled = false;
}

void CloseUpScene::DisabledTool() {
    shelf.setItemsEnabled(false);
    toolsDisabled = true;
}

void CloseUpScene::addTargets(std::span<const layout::closeups::Target> rows, int firstKey) {
    int key = firstKey;
    for (const layout::closeups::Target& row : rows) {
        auto target = engine::Sprite::create(row.image);
        applyItemScale(*target, ItemScale::Mean);
        target->setPosition(layout::toPoints(row.at));
        // The raw pointer is taken before the move into addChild, which hands the sprite over to
        // the scene. Rows map to consecutive keys: a firstKey of 7 puts the second row at key 8,
        // and the last key must stay below kTargets.
        targets[static_cast<std::size_t>(key++)] = target.get();
        addChild(std::move(target));
    }
}

// Call this after the last addTargets: it collects the pointer of each key, and a slot not yet
// filled would still be null.
void CloseUpScene::hideClearedTargets() {
    std::vector<ClearedItem> items;
    for (int key = 0; key < kTargets; ++key) items.push_back({key, targets[static_cast<std::size_t>(key)]});
    moveClearedAway(row_.clearedKey, items);
}

void CloseUpScene::buildHint() { hint.build(*this, bubble()); }

void CloseUpScene::buildShelf() {
    shelf.build(*this, [this](engine::MenuItem* sender) { ActionOnPanel(sender); }, &hint);
    suctionCursor = shelf.inHand(kSuction);
    syringeBody = shelf.inHand(kInjection);
    laserGun = shelf.inHand(kLaser, 0);
    laserBeam = shelf.inHand(kLaser, 1);
    ointmentTube = shelf.inHand(kOintment);
    germKiller = shelf.inHand(kGermKiller);
    // Kind 2 has no file and is skipped. Loading the sounds here spares the first use of a tool
    // the wait.
    for (int kind = 1; kind <= kToolSoundKinds; ++kind)
        if (const ToolSound sound = toolSound(kind); sound.file) VekSound::preloadEffect(sound.file);
}

engine::Rect CloseUpScene::tipBox(engine::Point from, const layout::closeups::TipBox& box) {
    // Offsets and sizes scale separately on each axis. With a plainScaleX of 0.5, a point at x
    // 300, a dx of -20 and a width of 40 give a box from x 290 to 310.
    const float sx = layout::plainScaleX(), sy = layout::plainScaleY();
    return {from.x + box.dx * sx, from.y + box.dy * sy, box.width * sx, box.height * sy};
}

float CloseUpScene::pointsY(float canvasY) { return canvasY * layout::plainScaleY(); }

void CloseUpScene::buildInjection() {
    injection.build(*this, row_.injection);
    VekSound::preloadEffect(kInjectionSound);
}

void CloseUpScene::buildGermBlast() {
    for (int frame = 1; frame <= kGermBlastFrameCount; ++frame)
        germBlastAnimation.setObject(VekString::stringWithFormat(row_.germBlastFrames, frame));
    // The two parts run side by side: 15 frames of 0.05 s end at 0.75 s and the germ moves off at
    // 1 s, so the frames have run out before it goes. Each key has an action of its own, because
    // an action drives one node at a time.
    for (std::shared_ptr<engine::Action>& blast : germBlasts)
        blast = engine::Spawn::create(
            VekFrameAnimation::applyFrame(kGermBlastFrameSeconds, germBlastAnimation),
            VekSequence::applySequence(engine::DelayTime::create(kGermLeavesAfter),
                                       engine::CallFunc::create([](engine::Node* node) { node->setPosition(OUTXY); })));
}

void CloseUpScene::buildParkedBurst(CompletionBurst& burst, const char* particleFile) {
    burst.build(*this, particleFile, {}, 0);
    burst.placeAt(OUTXY);
}

void CloseUpScene::addBackButton() {
    auto item = engine::MenuItemImage::create("Setting_next.png", "Setting_next.png",
                                              [this](engine::MenuItem* sender) { BackAction(sender); });
    item->setScale(layout::meanScale());
    item->setPosition(layout::toPoints(layout::closeups::kBackButton));
    backButton = item.get();
    auto menu = engine::Menu::create({item});
    // With the menu at the origin, the item's own position is its place on the scene.
    menu->setPosition(0, 0);
    addChild(std::move(menu), kBackButtonZ);
}

void CloseUpScene::buildFinishBurst() { finishBurst.build(*this, "PressView_Finish1Par.plist", layout::closeups::kFinishBurst, 0); }

bool CloseUpScene::isCleared(int key) const {
    return engine::Engine::current().userDefaults().getBool(row_.clearedKey(key));
}

void CloseUpScene::setCleared(int key) {
    engine::Engine::current().userDefaults().setBool(row_.clearedKey(key), true);
}

bool CloseUpScene::allTargetsCleared() const {
    for (int key = 0; key < kTargets; ++key)
        if (!isCleared(key)) return false;
    return true;
}

void CloseUpScene::clearTarget(int key, CompletionBurst& burst) {
    engine::Sprite* target = targets[static_cast<std::size_t>(key)];
    // The burst reads the target's position, so it has to play before the target leaves for OUTXY.
    burst.playAt(target->position());
    target->setPosition(OUTXY);
    setCleared(key);
}

bool CloseUpScene::blastGerm(int key) {
    // The flag holds until EnabledMove, and a hit meanwhile changes nothing. The block has to
    // outlast the germ's one second on screen, or the same germ could be hit again before it
    // leaves.
    if (germBlasting) return false;
    germBlasting = true;
    engine::Sprite* germ = targets[static_cast<std::size_t>(key)];
    germ->runKeptAction(germBlasts[static_cast<std::size_t>(key)]);
    scheduleOnce(&CloseUpScene::EnabledMove, row_.germBlastBlockSeconds);
    // Placed now, while the germ is still at its spot, and played by EnabledMove when the block
    // ends. The key is set at once, so leaving in mid-blast still counts the germ as cleared.
    clearBurst.placeAt(germ->position());
    setCleared(key);
    return true;
}

void CloseUpScene::EnabledMove(float) {
    germBlasting = false;
    clearBurst.play();
}

// One breath takes twice `seconds`: 0.3 gives 0.6 s. The pulse repeats without end, so one action
// built here serves each time the laser is taken out.
void CloseUpScene::buildLaserPulse(float seconds, float squash) {
    laserPulse_ = engine::RepeatForever::create(
        VekScaleTo::applyPress(seconds, seconds, {1, squash}, {layout::plainScaleX(), layout::plainScaleY()}));
}

void CloseUpScene::pulseLaserBeam() { laserBeam->runKeptAction(laserPulse_); }

bool CloseUpScene::scheduleFinishIfCleared() {
    // Asks the stored keys, not the sprites, so targets cleared on earlier visits count too.
    if (!allTargetsCleared()) return false;
    scheduleOnce(&CloseUpScene::StageCompleteParticle, row_.finishDelaySeconds);
    return true;
}

void CloseUpScene::StageCompleteParticle(float) {
    // The finish can be scheduled more than once, as each tool put back checks again; the flag
    // lets a single one through.
    if (stageComplete) return;
    finishBurst.play();
    stageComplete = true;
    // Keeps the tools on the shelf during the two seconds before BackNavigation.
    DisabledTool();
    scheduleOnce(&CloseUpScene::BackNavigation, kBackNavigationSeconds);
}

void CloseUpScene::BackNavigation(float) { flow::closeUpFinished(); }

void CloseUpScene::BackAction(engine::MenuItem*) {
    VekSound::playButtonClick();
    flow::leaveCloseUp();
}

// The syringe stays the shelf's active tool although its button is hidden and disabled, so finger
// moves still reach useSyringe and can push the plunger. Button and hand sprite go home now
// because both were following the finger.
void CloseUpScene::beginInjection() {
    engine::MenuItem* button = shelf.item(kInjection);
    const engine::Point home = layout::toPoints(shelf.row(kInjection)->shelfAt);
    button->setEnabled(false);
    button->setOpacity(0);
    button->setPosition(home);
    syringeBody->setOpacity(0);
    syringeBody->setPosition(home);
    DisabledTool();
    VekSound::playEffect(kInjectionSound);
}

// Hiding the set ends underWay, and dropping the active flag stops finger moves from reaching
// useSyringe. The DisabledTool of beginInjection is still in force here; the caller lifts it with
// EnabledTool.
void CloseUpScene::endInjection() {
    injection.hide();
    shelf.setActive(kInjection, false);
    shelf.returnItem(kInjection);
}
