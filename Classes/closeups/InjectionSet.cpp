/*
 * Shows and moves the syringe during an injection. Build adds the parts once, in the order bar,
 * plunger, barrel, so that later ones draw over earlier ones. After showAt, repeated push calls
 * lower the plunger and fill the bar; hide must follow, because it empties the bar and showAt does
 * not.
 */
#include "closeups/InjectionSet.h"

#include "app/Layout.h"
#include "treatment/ItemScale.h"

#include <layout/CloseUps.h>

namespace {

engine::Sprite* addClear(engine::Node& scene, const char* image, engine::Point canvas, engine::Point anchor) {
    auto sprite = engine::Sprite::create(image);
    applyItemScale(*sprite, ItemScale::Plain);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(layout::toPoints(canvas));
    sprite->setOpacity(0);
    engine::Sprite* kept = sprite.get();
    scene.addChild(std::move(sprite));
    return kept;
}

} // namespace

void InjectionSet::build(engine::Node& scene, InjectionSettings settings) {
    settings_ = settings;
    auto bar = engine::ProgressTimer::create("Self_Used_part03.png");
    applyItemScale(*bar, ItemScale::Plain);
    // A midpoint at the top and a change rate along y alone make the bar grow downward from its
    // upper edge.
    bar->setMidpoint({0.5f, 1});
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(0);
    bar->setPosition(layout::toPoints(layout::closeups::kMedicineBarBuilt));
    bar->setOpacity(0);
    medicineBar = bar.get();
    scene.addChild(std::move(bar));
    plunger = addClear(scene, "Self_Used_part02.png", layout::closeups::kSyringeBuilt, {0.5f, 0.1f});
    syringeBarrel = addClear(scene, "Self_Used_part01.png", layout::closeups::kSyringeBuilt, {0.5f, 0.5f});
}

void InjectionSet::showAt(engine::Point barrel, engine::Point plungerAt, engine::Point barPoints) {
    syringeBarrel->setPosition(layout::toPoints(barrel));
    plunger->setPosition(layout::toPoints(plungerAt));
    medicineBar->setPosition(barPoints);
    for (engine::Node* part : {static_cast<engine::Node*>(syringeBarrel), static_cast<engine::Node*>(plunger),
                               static_cast<engine::Node*>(medicineBar)})
        part->setOpacity(255);
    underWay_ = true;
}

void InjectionSet::hide() {
    syringeBarrel->setOpacity(0);
    plunger->setOpacity(0);
    // At zero percent the bar draws nothing, so its opacity can stay.
    medicineBar->setPercentage(0);
    underWay_ = false;
}

bool InjectionSet::isFull() const {
    const float filled = medicineBar->percentage();
    return settings_.fullAtLimit ? filled >= settings_.fullAbove : filled > settings_.fullAbove;
}

// The step comes before the check, so the finishing push moves the plunger too. With fullAbove at
// 80 the bar stands at 77.4 after 18 pushes and 81.7 after 19; the 20th finds it full and returns
// true, with the plunger 80 canvas units down.
bool InjectionSet::push() {
    const engine::Point at = plunger->position();
    plunger->setPosition(at.x, at.y - kPlungerStep * layout::plainScaleY());
    if (isFull()) return true;
    medicineBar->setPercentage(medicineBar->percentage() + kBarStep);
    return false;
}
