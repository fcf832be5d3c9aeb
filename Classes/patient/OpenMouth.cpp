/*
 * Stacks the pieces of an open mouth onto nodes the caller passes in, converting canvas units to
 * points and applying the plain scale to each image. Pieces are added one call at a time, so the
 * caller's order of calls sets what lies over what, and each call keeps a pointer to its piece.
 * The upper lip alone is animated, in an endless loop.
 */
#include "patient/OpenMouth.h"

#include "app/Keys.h"
#include "app/Layout.h"
#include "toolkit/VekImage.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekSequence.h"
#include "toolkit/VekString.h"

#include <engine/CompositeActions.h>
#include <engine/Engine.h>
#include <engine/IntervalActions.h>

namespace {

engine::Sprite* addPiece(engine::Node& parent, const std::string& image, engine::Point canvas) {
    const engine::Point at = layout::toPoints(canvas);
    VekImage* piece = VekImage::imageAdd(&parent, image, at.x, at.y);
    piece->setScale(layout::plainScaleX(), layout::plainScaleY());
    return piece;
}

} // namespace

std::string OpenMouth::teethFromProgress() {
    const engine::UserDefaults& keys = engine::Engine::current().userDefaults();
    // Tested first, so this key wins even when IsDoneBrush is also set.
    if (keys.getBool(keys::playArea2Injury(9))) return "OpenMouth_part04-white-teeth.png";
    if (keys.getBool(keys::IsDoneBrush)) return "OpenMouth_part04-brush-teeth.png";
    return "OpenMouth_part04-bad-teeth.png";
}

void OpenMouth::addMouthPart5(engine::Node& parent, engine::Point canvas) {
    mouthPart5 = addPiece(parent, "OpenMouth_part05.png", canvas);
}

void OpenMouth::addTeethOverlay(engine::Node& parent, const std::string& image, engine::Point canvas) {
    teethOverlay = addPiece(parent, image, canvas);
}

void OpenMouth::addMouthPart3And2(engine::Node& parent, int patient) {
    // The 0 in the lips' pattern is literal: patient 2 gives OpenMouth_part02-char02.png.
    mouthPart3 = addPiece(parent, "OpenMouth_part03.png", layout::mouth::kGums);
    mouthPart2 = addPiece(parent, VekString::stringWithFormat("OpenMouth_part02-char0%d.png", patient).fetchstring(),
                          layout::mouth::kLips);
}

void OpenMouth::addMouthLayer(engine::Node& parent) {
    auto layer = engine::Layer::create();
    layer->setAnchorPoint({0.5f, 1});
    const engine::Size win = layout::win();
    // Taller than the window by half its own height, so mouth items below the lip still belong to it.
    layer->setContentSize({win.width, win.height + layer->boundingBox().size.height / 2});
    // Taken before the move below, which leaves the local pointer empty; the parent then owns the
    // layer.
    mouthLayer = layer.get();
    parent.addChild(std::move(layer));
}

void OpenMouth::addMouthPart1(engine::Node& parent, float canvasY) {
    const float sx = layout::plainScaleX();
    const float sy = layout::plainScaleY();
    mouthPart1 = addPiece(parent, "OpenMouth_part01.png", {layout::mouth::kUpperLip.x, canvasY});
    mouthPart1->setAnchorPoint({0.5f, 1});
    const engine::Point at = mouthPart1->position();
    // The anchor is now the top edge, so the lip is raised by half its scaled height to keep its
    // centre in place. With a height of 200 and a centre at 500, the anchor goes to 600. The
    // squash to 0.97 then lifts the lower edge by 6 points while the top stays still.
    mouthPart1->setPosition(at.x, at.y + mouthPart1->boundingBox().size.height / 2);
    // Breathing: rest 1 s, squash a little in 0.5 s, back in 0.3 s.
    mouthPart1->runAction(engine::RepeatForever::create(VekSequence::applySequence(
        engine::DelayTime::create(1.0f), VekScaleTo::applyScale(0.5f, sx, sy * 0.97f), VekScaleTo::applyScale(0.3f, sx, sy))));
}
