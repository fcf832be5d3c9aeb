#pragma once

#include <engine/Action.h>
#include <engine/Layer.h>
#include <engine/Node.h>
#include <engine/Sprite.h>

#include <memory>

// How a sheet looks and moves.
struct SheetSettings {
    // Over the whole picture, behind the card.
    const char* dim;
    // The card's own backdrop, at the middle of the picture; none for a card of parts alone.
    const char* frame = nullptr;
    float openSeconds = 0.5f;
    float closeSeconds = 0.5f;
    // The card's scale when open: below 1 it keeps a frame drawn for the whole picture a
    // finger's breadth inside the width every window shows.
    float openScale = 1;
};

// A sheet over a scene: a dim over the whole picture and, on it, a card that grows from the
// middle of the screen and shrinks back there. The dim is there at once as the card starts to
// grow and gone at once as it starts to shrink, so no dim the size of a shrinking card ever
// shows. While the card shows, shrinking included, no control of the scene outside it takes a
// touch (an engine cover), even one that peeks out beside it.
class Sheet {
public:
    void build(engine::Node& scene, int zOrder, SheetSettings settings);
    void open();
    void close();

    // What the card holds goes in here, placed in window points as on a card at scale 1 that
    // fills the window.
    engine::Layer* card = nullptr;
    engine::Sprite* dim = nullptr;
    // The card's frame, when it has one.
    engine::Sprite* frame = nullptr;

private:
    // Built with the sheet, re-run at each opening and closing.
    std::shared_ptr<engine::Action> opens_;
    std::shared_ptr<engine::Action> closes_;
};
