/*
 * Builds a dim and a card layer over a scene, then opens and closes them by switching the dim's
 * visibility and scaling the card. build makes both scale actions once, and open and close re-run
 * them, so build must come first.
 */
#include "treatment/Sheet.h"

#include "app/Layout.h"
#include "toolkit/VekScaleTo.h"

#include <engine/Engine.h>

namespace {

engine::Sprite* addBackdrop(engine::Node& parent, const char* image, int zOrder) {
    auto sprite = engine::Sprite::create(image);
    sprite->setScale(layout::plainScaleX(), layout::plainScaleY());
    sprite->setPosition(layout::toPoints(layout::kCanvasMiddle));
    engine::Sprite* added = sprite.get();
    parent.addChild(std::move(sprite), zOrder);
    return added;
}

} // namespace

void Sheet::build(engine::Node& scene, int zOrder, SheetSettings settings) {
    dim = addBackdrop(scene, settings.dim, zOrder);
    dim->setVisible(false);
    auto layer = engine::Layer::create();
    layer->setPosition(0, 0);
    card = layer.get();
    // The card shares the dim's z-order, so it has to be added after the dim to draw over it.
    scene.addChild(std::move(layer), zOrder);
    if (settings.frame) frame = addBackdrop(*card, settings.frame, 0);
    card->setScale(0);
    engine::Engine::current().touchDispatcher().addCover(*card, engine::CoverArea::Scene);
    opens_ = VekScaleTo::applyScale(settings.openSeconds, settings.openScale, settings.openScale);
    closes_ = VekScaleTo::applyScale(settings.closeSeconds, 0, 0);
}

// A close that follows an open at once ends closed.
void Sheet::open() {
    dim->setVisible(true);
    card->stopAllActions();
    card->runKeptAction(opens_);
}

void Sheet::close() {
    dim->setVisible(false);
    // An opening still under way drives the same scale and would work against the shrinking.
    card->stopAllActions();
    card->runKeptAction(closes_);
}
