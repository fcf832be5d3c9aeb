/*
 * Builds a shelf's menu items and the sprites that stand for its tools, then moves a tool between
 * shelf and hand. The rows are the fixed description; each gets a runtime entry that points back
 * to it and holds plain pointers to nodes the scene's tree owns. Picking marks the entry active,
 * and release finds the tool to put back by that mark rather than by a tag. The items have to be
 * built before the sprites, because the second step walks the entries the first one made.
 */
#include "treatment/ToolShelf.h"

#include "toolkit/VekBeganMenu.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekSequence.h"
#include "toolkit/VekSound.h"

#include <engine/Menu.h>

void ToolShelf::build(engine::Node& scene, PickCallback onPick, HintCard* hint) {
    buildItems(scene, std::move(onPick), hint);
    buildInHand(scene);
}

void ToolShelf::buildItems(engine::Node& scene, PickCallback onPick, HintCard* hint) {
    hint_ = hint;
    auto menu = VekBeganMenu::create();
    menu->setPosition(0, 0);
    menu_ = menu.get();
    scene.addChild(std::move(menu), settings_.menuZ);
    tools_.clear();
    for (const ToolRow& row : rows_) {
        // The entry points into rows_, so rows_ must not change size while tools_ is in use.
        Tool tool{&row};
        auto item = engine::MenuItemImage::create(row.shelfImage, row.shelfImage, onPick);
        item->setTag(row.tag);
        applyItemScale(*item, row.itemScale);
        item->setPosition(layout::toPoints(row.shelfAt));
        tool.item = item.get();
        tool.squash = squash(row);
        if (row.sound.file) VekSound::preloadEffect(row.sound.file);
        menu_->addChild(std::move(item));
        tools_.push_back(std::move(tool));
    }
}

void ToolShelf::buildInHand(engine::Node& scene, const BeforeInHand& before) {
    for (Tool& tool : tools_) {
        if (before) before(tool.row->tag);
        for (const InHandSprite& spec : tool.row->inHand) {
            auto sprite = engine::Sprite::create(spec.image);
            applyItemScale(*sprite, spec.scale);
            sprite->setAnchorPoint(spec.anchor);
            sprite->setRotation(spec.rotation);
            sprite->setPosition(layout::toPoints(spec.home));
            sprite->setOpacity(0);
            // Sprites are appended in the order of the row's list, which is what lets sprites[i]
            // and inHand[i] be paired later.
            tool.sprites.push_back(sprite.get());
            scene.addChild(std::move(sprite), settings_.inHandZ);
        }
    }
}

// With a tag used twice, the earlier row wins.
ToolShelf::Tool* ToolShelf::find(int tag) {
    for (Tool& tool : tools_)
        if (tool.row->tag == tag) return &tool;
    return nullptr;
}

const ToolShelf::Tool* ToolShelf::find(int tag) const { return const_cast<ToolShelf*>(this)->find(tag); }

bool ToolShelf::pick(int tag) {
    Tool* tool = find(tag);
    if (!tool) return false;
    VekSound::playButtonClick();
    tool->active = true;
    tool->item->stopAllActions();
    tool->item->setOpacity(0);
    if (tool->row->picked == PickedItem::HiddenAndDisabled) tool->item->setEnabled(false);
    for (std::size_t i = 0; i < tool->sprites.size(); ++i) {
        const InHandSprite& spec = tool->row->inHand[i];
        // The position is set on each pick because the release may have left the sprite at
        // releasedAt instead of home.
        tool->sprites[i]->setPosition(layout::toPoints(spec.pickedAt.value_or(spec.home)));
        tool->sprites[i]->setOpacity(255);
    }
    if (hint_ && tool->row->hintCard) hint_->show(tool->row->hintCard);
    if (const ToolSound& sound = tool->row->sound; sound.file) {
        toolSoundId = VekSound::playEffect(sound.file, sound.loop);
        // Pausing needs the id that playEffect returns, so the effect is started first.
        if (sound.startsPaused) VekSound::pauseEffect(toolSoundId);
    }
    return true;
}

bool ToolShelf::release() {
    // activeTool gives 0 when nothing is out, and that finds no tool as long as no row has tag 0.
    Tool* tool = find(activeTool());
    if (!tool) return false;
    VekSound::stopEffect(toolSoundId);
    for (std::size_t i = 0; i < tool->sprites.size(); ++i) {
        const InHandSprite& spec = tool->row->inHand[i];
        tool->sprites[i]->stopAllActions();
        tool->sprites[i]->setPosition(layout::toPoints(spec.releasedAt.value_or(spec.home)));
        tool->sprites[i]->setOpacity(0);
    }
    squashBack(*tool);
    tool->active = false;
    if (hint_) hint_->hide();
    return true;
}

void ToolShelf::returnItem(int tag) {
    // An active tool stays marked, so a later release still finds it and squashes the item once
    // more.
    if (Tool* tool = find(tag)) squashBack(*tool);
}

void ToolShelf::squashBack(Tool& tool) {
    engine::MenuItem& item = *tool.item;
    // The kept squash may still be running from an earlier return, so it is stopped before it is
    // run again.
    item.stopAllActions();
    if (settings_.itemsReturnHome) item.setPosition(layout::toPoints(tool.row->shelfAt));
    item.setOpacity(255);
    item.setEnabled(true);
    item.runKeptAction(tool.squash);
}

std::shared_ptr<engine::Action> ToolShelf::squash(const ToolRow& row) const {
    // Every item squashes to the plain scale, 0.8 of it in height, and settles at the row's own
    // scale: from fixed scales, so an item squashed again mid-squash never drifts.
    const bool mean = row.itemScale == ItemScale::Mean;
    // With a plain scale of 0.5 by 0.6 and a mean of 0.55, a Mean item goes to 0.5 by 0.48 and
    // then to 0.55 by 0.55; a Plain one ends at 0.5 by 0.6.
    const float restX = mean ? layout::meanScale() : layout::plainScaleX();
    const float restY = mean ? layout::meanScale() : layout::plainScaleY();
    return VekSequence::applySequence(
        VekScaleTo::applyScale(settings_.squashDownSeconds, layout::plainScaleX(), 0.8f * layout::plainScaleY()),
        VekScaleTo::applyScale(settings_.squashBackSeconds, restX, restY));
}

int ToolShelf::activeTool() const {
    for (const Tool& tool : tools_)
        if (tool.active) return tool.row->tag;
    return 0;
}

bool ToolShelf::isActive(int tag) const {
    const Tool* tool = find(tag);
    return tool && tool->active;
}

// Sets the mark alone: item, sprites, sound and hint stay as they are.
void ToolShelf::setActive(int tag, bool active) {
    if (Tool* tool = find(tag)) tool->active = active;
}

engine::MenuItem* ToolShelf::item(int tag) const {
    const Tool* tool = find(tag);
    return tool ? tool->item : nullptr;
}

engine::Sprite* ToolShelf::inHand(int tag, std::size_t index) const {
    const Tool* tool = find(tag);
    return tool && index < tool->sprites.size() ? tool->sprites[index] : nullptr;
}

const ToolRow* ToolShelf::row(int tag) const {
    const Tool* tool = find(tag);
    return tool ? tool->row : nullptr;
}

// This reaches the item of a tool that is out too, so enabling during a drag undoes the disabling
// done by pick.
void ToolShelf::setItemsEnabled(bool enabled) {
    for (Tool& tool : tools_) tool.item->setEnabled(enabled);
}

void ToolShelf::pauseToolSound() { VekSound::pauseEffect(toolSoundId); }

void ToolShelf::resumeToolSound() { VekSound::resumeEffect(toolSoundId); }
