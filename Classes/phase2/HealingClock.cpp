/*
 * Puts a clock on a sheet and turns its long hand once each time the clock is shown. The sheet is
 * built first because its card is the parent of the clock's parts. Showing starts the sheet and
 * the hand together, while hiding only closes the sheet.
 */
#include "phase2/HealingClock.h"

#include "app/Layout.h"

#include <engine/IntervalActions.h>

#include <layout/Playarea2.h>

namespace {

engine::Sprite* addPart(engine::Node& layer, const char* image, engine::Point canvas, float scaleX, float scaleY,
                        engine::Point anchor = {0.5f, 0.5f}) {
    auto sprite = engine::Sprite::create(image);
    sprite->setScale(scaleX, scaleY);
    // The position places the anchor, so for a hand the canvas point is its pivot, not its middle.
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(layout::toPoints(canvas));
    engine::Sprite* added = sprite.get();
    layer.addChild(std::move(sprite));
    return added;
}

} // namespace

void HealingClock::build(engine::Node& scene, int zOrder) {
    sheet.build(scene, zOrder, SheetSettings{.dim = "bandaid-bg-back.png", .openSeconds = kGrowSeconds, .closeSeconds = kGrowSeconds});
    layer = sheet.card;
    engine::Layer& clock = *layer;
    const float mean = layout::meanScale();
    addPart(clock, "clock-part03.png", layout::playarea2::kClockFace, mean, mean);
    // The short hand stands still; the long one turns about its left end.
    addPart(clock, "clock-part02.png", layout::playarea2::kClockShortHand, mean, mean, {0.5f, 0});
    clockHand = addPart(clock, "clock-part01.png", layout::playarea2::kClockLongHand, mean, mean, {0, 0.5f});
}

void HealingClock::show() {
    sheet.open();
    // The turn is relative and a full circle, so a finished one leaves the hand at its starting
    // angle, ready for the next show.
    clockHand->runAction(engine::RotateBy::create(kTurnSeconds, 360));
}

void HealingClock::hide() { sheet.close(); }
