#pragma once

#include <engine/Action.h>
#include <engine/Node.h>
#include <engine/Point.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

#include <memory>
#include <string>
#include <vector>

// How a hint card comes and goes; positions are canvas units.
struct HintSettings {
    // "Hint_Tool_%d.png" with the card's number.
    const char* imagePattern = "Hint_Tool_%d.png";
    int firstCard = 1;
    engine::Point builtAt{687, 820};
    // It slides in from `from` to `to` each time it is shown.
    engine::Point from{1500, 830};
    engine::Point to{637, 830};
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

    // Gets card `card` ready as the scene is built, so that showing it builds nothing.
    void keepCard(int card);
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
    Card makeCard(int card) const;
    // The image of a card, kept on first asking.
    const std::string& cardImage(int card);
    HintSettings settings_;
    std::vector<Cleared> cleared_;
    std::vector<Card> cards_;
    // The card's slide in, built with the card.
    std::shared_ptr<engine::Action> slide_;
};
