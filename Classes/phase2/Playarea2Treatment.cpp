// What the five tools do while dragged, and how they go back when the finger lifts.
#include "phase2/Playarea2.h"

#include "app/Globals.h"
#include "phase2/Phase2Rows.h"
#include "toolkit/VekMoveTo.h"

#include <engine/Rect.h>

#include <layout/Playarea2.h>

#include <algorithm>
#include <cmath>

namespace {

float sx() { return layout::plainScaleX(); }
float sy() { return layout::plainScaleY(); }

namespace table = layout::playarea2;

// A finger in window points inside a window on the canvas.
bool inside(engine::Point points, layout::Window canvas) {
    return canvas.contains(layout::pointsToCanvas({points.x, points.y}));
}

// A tool's reach from a point of its box, in window points.
engine::Rect reachFrom(float x, float y, layout::Spot reach) { return {x, y, reach.x * sx(), reach.y * sy()}; }

// Opacity drops by a fixed step per move event, so the number of moves decides and not their
// length. From 255 in steps of 10 it runs 245, 235 and so on to 15, then 5, where fading stops
// after 25 moves.
constexpr int kFadeStep = 10;
constexpr int kWhitenStep = 2;
constexpr int kFadedBelow = 10;
// Every candy this faint counts as drilled for the stage.
constexpr int kCandiesDoneAtMost = 14;
// Ice moves longer than this (points) wake the sound.
constexpr float kIceFastMove = 15;

void moveTo(engine::Node& node, float seconds, engine::Point to) {
    node.runAction(VekMoveTo::applyMove(seconds, to.x, to.y));
}

} // namespace

void Playarea2::onTouchMoved(const engine::Touch& touch) {
    // Only the active tool gets the move; with no tool out, the default case ignores it.
    switch (tools.activeTool()) {
    case kDrillTag: moveDrill(); break;
    case kBandaidTag: moveBandaid(); break;
    case kIceTag: moveIce(touch); break;
    case kTweezersTag: moveTweezers(); break;
    case kWhitenerTag: moveWhitener(); break;
    default: break;
    }
}

void Playarea2::onTouchEnded(const engine::Touch&) {
    // The tag is read before release() ends the tool's turn, since the steps below still need to
    // know which tool it was.
    const int tag = tools.activeTool();
    const ToolSelection* selection = toolSelection(tag);
    if (!selection) return;
    unschedule(selection->expression);
    tools.release();
    if (tag == kIceTag) releaseIce();
    if (tag == kTweezersTag) releaseTweezers();
}

void Playarea2::moveDrill() {
    drill->setPosition(lastTouch);
    drillSpin->setPosition(lastTouch + engine::Point{table::kDrillHeadOffset.x * sx(), table::kDrillHeadOffset.y * sy()});
    // The tip: the upper right corner of the spinning head.
    const engine::Rect head = drillSpin->boundingBox();
    const engine::Rect tip = reachFrom(head.maxX() - table::kDrillTip.x * sx(), head.maxY() - table::kDrillTip.y * sx(), table::kDrillTip);
    // One move can fade several candies if the tip touches them together.
    for (std::size_t i = 0; i < candy.size(); ++i) {
        engine::Sprite& piece = *candy[i];
        if (!piece.boundingBox().intersectsRect(tip)) continue;
        // The check before subtracting keeps the opacity from going below zero: 15 becomes 5, and
        // 5 is left alone.
        if (piece.opacity() > kFadedBelow) piece.setOpacity(piece.opacity() - kFadeStep);
        // Kept from the move that makes it faint on, since that move may already burst the stage.
        if (piece.opacity() < kFadedBelow) markTreated(static_cast<int>(i));
    }
    // With steps of 10 from 255, a candy at 15 is still too strong and one at 5 passes. The flag
    // limits the burst to once, although this test runs on every drill move.
    const bool allFaint =
        std::all_of(candy.begin(), candy.end(), [](const engine::Sprite* c) { return c->opacity() <= kCandiesDoneAtMost; });
    if (allFaint && !candiesDone) {
        candiesDone = true;
        StageCompleteParticle();
    }
}

void Playarea2::moveBandaid() {
    bandaidCursor->setPosition(lastTouch);
    // The stored key covers a scar treated on an earlier visit, and bandaidChosen a choice made in
    // this one. Closing the picker without choosing sets neither.
    if (!inside(lastTouch, table::kScarWindow) || bandaidChosen || treated(8)) return;
    // Laid on the scar: the tool is done with this finger; the picker takes over.
    tools.setActive(kBandaidTag, false);
    // The item goes back and the cursor is hidden here, in the middle of the drag, because the
    // picker opens while the finger is still down.
    tools.returnItem(kBandaidTag);
    bandaidCursor->setOpacity(0);
    bandaidCursor->setPosition(layout::toPoints(tools.row(kBandaidTag)->inHand[0].home));
    // The card first: hiding it brings the forward button back, which the picker then disables.
    HideHint();
    ShowBandaidLayer();
}

void Playarea2::moveIce(const engine::Touch& touch) {
    ice->setPosition(lastTouch);
    const engine::Rect body = ice->boundingBox();
    const engine::Rect cold = reachFrom(body.midX(), body.midY(), table::kIceReach);
    // Off the swelling the ice neither sounds nor cools, and clearing the flag lets the next fast
    // stroke start the sound again.
    if (!cold.intersectsRect(swelling->boundingBox())) {
        iceSoundOn = 0;
        tools.pauseToolSound();
        return;
    }
    const engine::Point step = touch.location() - touch.previousLocation();
    // The length of this single move counts: 12 points across and 10 up make about 15.6, just
    // enough to wake the sound.
    if (std::hypot(step.x, step.y) > kIceFastMove && iceSoundOn == 0) {
        iceSoundOn = 1;
        tools.resumeToolSound();
    } else if (iceSoundOn == 1) {
        iceSoundOn = 0;
        tools.pauseToolSound();
    }
    // Slow strokes cool as well; speed matters only for the sound. From 255, 25 moves bring the
    // swelling to 5, and the next one takes it off the screen and finishes the stage.
    if (swelling->opacity() > kFadedBelow) {
        swelling->setOpacity(swelling->opacity() - kFadeStep);
    } else if (!swellingDone) {
        swelling->setPosition(OUTXY);
        say(kLineCold);
        swellingDone = true;
        StageCompleteParticle();
        markTreated(7);
    }
}

// A flag left at 1 would make the first stroke of the next pick pause the sound when it should
// start it.
void Playarea2::releaseIce() { iceSoundOn = 0; }

void Playarea2::moveTweezers() {
    tweezers->setPosition(lastTouch);
    for (const GlassRecord& record : glassRecords()) {
        const int piece = record.place.piece;
        int& state = glassStateOf(piece);
        engine::Sprite& held = *glassHeld(piece);
        // A piece goes from state 0 to 1 here and from 1 to 2 over the plate or on release.
        // holdingGlass allows one piece in the tweezers at a time, even where pick windows
        // overlap.
        if (inside(lastTouch, record.place.pick) && state == 0 && !treated(piece) && holdingGlass == 0) {
            holdingGlass = 1;
            state = 1;
            tweezers->setTexture("plucker01.png");
            glassOnTongue(piece)->setPosition(OUTXY);
            held.setPosition(tweezers->position() + engine::Point{0, tweezers->boundingBox().size.height / 2});
            (this->*record.wink)(0);
            // Stops a plate still sliding out after the last release, so two moves don't pull it
            // in opposite directions.
            handPlate->stopAllActions();
            moveTo(*handPlate, 0.3f, layout::toPoints(table::kPlateIn));
            // A piece just picked can't be laid down in the same move; the plate is tested from
            // the next one on.
            continue;
        }
        if (state != 1) continue;
        tweezers->setPosition(lastTouch);
        const float halfTweezers = tweezers->boundingBox().size.height / 2;
        const layout::Spot offset = record.place.heldOffset;
        // Half the tweezers' height puts the piece at their upper end, and the offset from its
        // record adjusts it from there.
        held.setPosition(lastTouch + engine::Point{offset.x * sx(), halfTweezers + offset.y * sy()});
        if (record.lineWhileHeld) say(record.lineWhileHeld);
        // The record decides when the key is stored: as soon as the piece is carried, or only once
        // it reaches the plate.
        if (record.keyedWhileHeld) markTreated(piece);
        if (!inside(lastTouch, table::kPlateWindow)) continue;
        moveTo(held, 0.2f, layout::toPoints(record.place.onPlate));
        state = 2;
        tweezers->setTexture("plucker02.png");
        holdingGlass = 0;
        if (!record.keyedWhileHeld) markTreated(piece);
        if (record.lineOnPlate) say(record.lineOnPlate);
    }
    // A piece dropped by releaseTweezers() is in state 2 as well, so if it was the last, the burst
    // comes with the next tweezers move.
    if (std::all_of(glassState.begin(), glassState.end(), [](int s) { return s == 2; }) && !glassDone) {
        glassDone = true;
        StageCompleteParticle();
    }
}

void Playarea2::releaseTweezers() {
    const float offLeft = layout::toPoints(table::kPlateAway).x;
    handPlate->stopAllActions();
    moveTo(*handPlate, 0.3f, {offLeft, handPlate->position().y});
    // The two cases must stay exclusive: a dropped piece becomes state 2 in this loop, and if it
    // were then handled as lying on the plate, its fall would be cut short.
    for (const GlassRecord& record : glassRecords()) {
        const int piece = record.place.piece;
        int& state = glassStateOf(piece);
        engine::Sprite& held = *glassHeld(piece);
        if (state == 2) {
            // What lies on the plate leaves with it.
            held.stopAllActions();
            moveTo(held, 0.3f, {offLeft, held.position().y});
        } else if (state == 1) {
            // Let go in mid-air, it falls off the screen and counts as taken.
            moveTo(held, 1.0f, {held.position().x, layout::toPoints(0, table::kFallenY).y});
            state = 2;
            markTreated(piece);
            holdingGlass = 0;
        }
    }
}

void Playarea2::moveWhitener() {
    whitener->setPosition(lastTouch);
    whitenerRing->setPosition(lastTouch + engine::Point{table::kWhitenerRingOffset.x * sx(), table::kWhitenerRingOffset.y * sy()});
    // The band is measured from the overlay's current box, so if the overlay was moved away as
    // already whitened, the band goes with it.
    const engine::Rect teeth = mouth.teethOverlay->boundingBox();
    const engine::Rect band =
        reachFrom(teeth.minX() + table::kWhitenBandOffset.x * sx(), teeth.midY() + table::kWhitenBandOffset.y * sx(), table::kWhitenBand);
    const engine::Rect ring = whitenerRing->boundingBox();
    const engine::Rect spot = reachFrom(ring.midX(), ring.midY(), table::kWhitenerReach);
    if (!band.intersectsRect(spot)) return;
    // From 255 in steps of 2 the overlay reaches 11 and then 9 after 123 moves on the teeth; the
    // next move stores the key and plays the burst, once only.
    if (mouth.teethOverlay->opacity() > kFadedBelow) {
        mouth.teethOverlay->setOpacity(mouth.teethOverlay->opacity() - kWhitenStep);
    } else if (!whiteningDone) {
        markTreated(9);
        StageCompleteParticle();
        whiteningDone = true;
    }
}
