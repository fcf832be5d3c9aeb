#pragma once

#include "treatment/HintCard.h"
#include "treatment/ItemScale.h"

#include <engine/Action.h>
#include <engine/MenuItem.h>
#include <engine/Point.h>
#include <engine/Sprite.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VekBeganMenu;

// What a tool plays while it is out of the shelf.
struct ToolSound {
    const char* file = nullptr; // none without a file
    bool loop = true;
    // Started and paused at once, to be resumed and paused by the drag.
    bool startsPaused = false;
};

// A sprite that stands for the tool while it is out: it waits clear at its home and shows
// there when the tool is picked.
struct InHandSprite {
    std::string image;
    engine::Point home; // canvas
    engine::Point anchor{0.5f, 0.5f};
    ItemScale scale = ItemScale::Plain;
    float rotation = 0;
    // Where picking shows it and where the release leaves it, when not at its home.
    std::optional<engine::Point> pickedAt;
    std::optional<engine::Point> releasedAt;
};

// How the shelf item looks while its tool is out.
enum class PickedItem {
    HiddenAndDisabled,
    // Clear but still enabled: the item is itself dragged as the tool.
    HiddenOnly,
};

// One tool of a shelf.
struct ToolRow {
    int tag;
    std::string shelfImage;
    engine::Point shelfAt; // canvas
    ItemScale itemScale = ItemScale::Plain;
    ToolSound sound;
    // The hint card shown on picking; 0 shows none.
    int hintCard = 0;
    PickedItem picked = PickedItem::HiddenAndDisabled;
    std::vector<InHandSprite> inHand;
};

// Where shelves differ.
struct ShelfSettings {
    // The squash of an item coming back: to 0.8 of its height, then back, in these times.
    float squashDownSeconds = 0.2f;
    float squashBackSeconds = 0.2f;
    // Drawing order of the items' menu and of the sprites in the hand.
    int menuZ = 0;
    int inHandZ = 1;
    // Items coming back also return to their shelf spot (for items that are themselves dragged).
    bool itemsReturnHome = false;
};

// A shelf of tools in a touch-down menu: a finger that lands on an item takes its tool out at
// once and goes on, as the same touch, to drag it through the scene's handlers; lifting it
// puts the tool back. The shelf does what every tool shares (the item steps aside, the tool
// shows at its home, its sound starts, the hint card slides in; and all of it back on release);
// the scene adds what its own tools do.
class ToolShelf {
public:
    using PickCallback = std::function<void(engine::MenuItem* sender)>;

    ToolShelf(ShelfSettings settings, std::vector<ToolRow> rows) : settings_(settings), rows_(std::move(rows)) {}

    // Adds a scene's own sprites that draw among the tools' sprites, before those of tool `tag`.
    using BeforeInHand = std::function<void(int tag)>;

    // Builds the items (in one menu at the scene's origin, calling `onPick` on touch-down) and
    // the sprites in the hand. `hint` may be null for a shelf without hint cards.
    void build(engine::Node& scene, PickCallback onPick, HintCard* hint);
    // The two halves of build, for a scene that builds other things between them.
    void buildItems(engine::Node& scene, PickCallback onPick, HintCard* hint);
    void buildInHand(engine::Node& scene, const BeforeInHand& before = {});

    // The shared steps of taking tool `tag` out; false for a tag of no tool on this shelf.
    bool pick(int tag);
    // The shared steps of putting the active tool back; false when none was out.
    bool release();
    // The item of the active tool comes back without the rest of the release (the band-aid,
    // laid on the scar before the finger lifts).
    void returnItem(int tag);

    // The tool out of the shelf, 0 when none; the first in shelf order if several are.
    int activeTool() const;
    bool isActive(int tag) const;
    void setActive(int tag, bool active);

    engine::MenuItem* item(int tag) const;
    engine::Sprite* inHand(int tag, std::size_t index = 0) const;
    const ToolRow* row(int tag) const;
    VekBeganMenu* menu() const { return menu_; }
    void setItemsEnabled(bool enabled);

    // The tool sound of the tool out of the shelf.
    unsigned toolSoundId = 0;
    void pauseToolSound();
    void resumeToolSound();

private:
    struct Tool {
        const ToolRow* row;
        engine::MenuItem* item = nullptr;
        std::vector<engine::Sprite*> sprites;
        bool active = false;
        // The item's squash on coming back, built with the shelf.
        std::shared_ptr<engine::Action> squash;
    };
    Tool* find(int tag);
    const Tool* find(int tag) const;
    void squashBack(Tool& tool);
    std::shared_ptr<engine::Action> squash(const ToolRow& row) const;

    ShelfSettings settings_;
    std::vector<ToolRow> rows_;
    std::vector<Tool> tools_;
    VekBeganMenu* menu_ = nullptr;
    HintCard* hint_ = nullptr;
};
