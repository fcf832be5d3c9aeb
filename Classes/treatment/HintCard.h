#pragma once

#include <engine/Action.h>
#include <engine/Node.h>
#include <engine/Point.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

#include <layout/TreatmentRoom.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

// How a hint card comes and goes; positions are canvas units.
struct HintSettings {
    // "Hint_Tool_%d.png" with the number of the card's image.
    const char* imagePattern = "Hint_Tool_%d.png";
    // The image number each of the scene's cards shows, card 1 first; the card is built showing
    // card 1.
    std::span<const int> cardImages;
    engine::Point builtAt = layout::treatment::kHintBuiltAt;
    // It slides in from `from` to `to` each time it is shown.
    engine::Point from = layout::treatment::kHintFrom;
    engine::Point to = layout::treatment::kHintTo;
    float slideSeconds = 0.2f;
    bool easeBackIn = true;
    // Hidden by turning it invisible and clear; otherwise by putting it back at `from`.
    bool hidesByVisibility = true;
};

// What a shown card clears out of the top corner.
enum class HintClears {
    // The node (a menu, or a single menu item) fades out and takes no touches.
    FadeAndDisable,
    // The node is parked out of reach and comes back to its rest position.
    Park,
    // The node only fades out.
    Fade,
};

// The card that tells what the tool in the hand is for, sliding in at the upper right while
// the buttons there step aside.
class HintCard {
public:
    void build(engine::Node& scene, HintSettings settings);
    // Clears `node` while a card shows; `restAt` (canvas) is where a parked node comes back to.
    void clears(engine::Node& node, HintClears how, engine::Point restAt = {});

    // Card `card` of the scene; a number the scene has no card for is logged and shows nothing.
    void show(int card);
    void hide();

    engine::Sprite* sprite = nullptr;

private:
    struct Cleared {
        engine::Node* node;
        HintClears how;
        engine::Point restAt;
    };
    // Every card of the scene is made with it, so that showing one loads and builds nothing.
    struct Card {
        std::string image;
        // Held so that the image stays in the cache for the scene's life.
        std::shared_ptr<engine::Texture> texture;
    };
    bool hasCard(int card) const;

    HintSettings settings_;
    std::vector<Cleared> cleared_;
    std::vector<Card> cards_;
    // The card's slide in, built with the card.
    std::shared_ptr<engine::Action> slide_;
};
