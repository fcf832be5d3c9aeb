#pragma once

#include <engine/Node.h>
#include <engine/Point.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>

// When the medicine bar counts as full.
struct InjectionSettings {
    // The bar grows until it passes this percentage.
    float fullAbove = 80;
    // Whether a bar standing exactly at the limit is already full.
    bool fullAtLimit = false;
};

// The syringe set an injection shows on the injury: the barrel, the plunger the finger pushes
// down and the medicine bar that fills from the top as it goes.
class InjectionSet {
public:
    static constexpr float kBarStep = 4.3f;
    // Canvas units per push.
    static constexpr float kPlungerStep = 4;

    // Built clear, until the first injection shows it.
    void build(engine::Node& scene, InjectionSettings settings);
    // Shows the set; barrel and plunger on the canvas, the bar in points.
    void showAt(engine::Point barrel, engine::Point plunger, engine::Point barPoints);
    // Barrel and plunger clear, the bar empty.
    void hide();
    // One push of the plunger: it moves down, and the bar grows unless it was already full.
    // True when the bar was full: the injection is done.
    bool push();
    bool isFull() const;
    // Shown and not yet hidden: an injection is under way.
    bool underWay() const { return underWay_; }

    engine::Sprite* syringeBarrel = nullptr;
    engine::Sprite* plunger = nullptr;
    engine::ProgressTimer* medicineBar = nullptr;

private:
    InjectionSettings settings_;
    bool underWay_ = false;
};
