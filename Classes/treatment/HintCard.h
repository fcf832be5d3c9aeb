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
    // The image number each of the scene's cards shows, card 1 first; when empty, a card's
    // number is its image's.
    std::span<const int> cardImages;
    int firstCard = 1;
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

    // Gets card `card` ready as the scene is built, so that showing it builds nothing; asked
    // before build, the card is made by build, which knows the scene's images.
    void keepCard(int card);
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
    struct Card {
        int number;
        std::string image;
        // Held so that the image stays in the cache for the scene's life.
        std::shared_ptr<engine::Texture> texture;
    };
    bool hasCard(int card) const;
    std::string imageOf(int card) const;
    Card makeCard(int card) const;
    // The image of a card the scene has, kept on first asking.
    const std::string& cardImage(int card);

    HintSettings settings_;
    std::vector<Cleared> cleared_;
    std::vector<Card> cards_;
    // The card's slide in, built with the card.
    std::shared_ptr<engine::Action> slide_;
};
