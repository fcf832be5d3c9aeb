#pragma once

#include "treatment/Sheet.h"

#include <engine/Layer.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>

#include <array>

// The full-screen choice of fifteen band-aid designs on a five-by-three grid, with a close
// item, on a sheet. Hidden at scale 0 (nothing in it can be touched then), it grows from the
// middle of the screen and shrinks back there; from the moment it starts to shrink nothing on
// it takes a touch. Every item calls one callback; the sender's tag is the design number, or
// kCloseTag.
class BandaidPicker {
public:
    static constexpr int kDesigns = 15;
    static constexpr int kCloseTag = 999;
    static constexpr float kGrowSeconds = 0.5f;

    void build(engine::Node& scene, int zOrder, const engine::MenuCallback& onItem);
    void open();
    void close();

    // Design n, 1..15.
    engine::MenuItem* design(int n) const;

    Sheet sheet;
    // The card the designs stand on.
    engine::Layer* layer = nullptr;
    engine::MenuItem* closeItem = nullptr;

private:
    std::array<engine::MenuItem*, kDesigns> designs_{};
    engine::Menu* menu_ = nullptr;
};
