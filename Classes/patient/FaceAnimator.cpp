#include "patient/FaceAnimator.h"

#include "app/Layout.h"
#include "toolkit/VekArray.h"
#include "toolkit/VekEaseBackInOut.h"
#include "toolkit/VekEaseBounce.h"
#include "toolkit/VekFrameAnimation.h"
#include "toolkit/VekJumpTo.h"
#include "toolkit/VekMoveTo.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekSequence.h"
#include "toolkit/VekString.h"

#include <engine/Engine.h>
#include <engine/TextureCache.h>

#include <utility>

using engine::Point;

namespace {

// Offsets are canvas units; every target is home plus offset, so repeated expressions never drift.
Point offsetFrom(Point home, Point offset) { return home + layout::toPoints(offset); }

// Image patterns: the patient, then the eyelid frame or the brow variant.
constexpr const char* kEyelidL = "char%d_eye_ani_L_%d.png";
constexpr const char* kEyelidR = "char%d_eye_ani_R_%d.png";
constexpr const char* kEyebrowL = "char%d_eyebrow_L_%d.png";
constexpr const char* kEyebrowR = "char%d_eyebrow_R_%d.png";

// Every eyelid frame and brow variant the operations below show.
constexpr int kEyelidFrames[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16};
constexpr int kBrowVariants[] = {3, 5};

std::unique_ptr<engine::Action> moveTo(float duration, Point target) {
    return VekMoveTo::applyMove(duration, target.x, target.y);
}

} // namespace

void FaceAnimator::setRig(PatientRig& rig) {
    rig_ = &rig;
    engine::TextureCache& textures = engine::Engine::current().textureCache();
    keptImages_.clear();
    auto keep = [&](const char* images, int frame) {
        keptImages_.push_back(textures.texture(VekString::stringWithFormat(images, rig.patient, frame).fetchstring()));
    };
    for (int frame : kEyelidFrames) {
        keep(kEyelidL, frame);
        keep(kEyelidR, frame);
    }
    for (int variant : kBrowVariants) {
        keep(kEyebrowL, variant);
        keep(kEyebrowR, variant);
    }
}

void FaceAnimator::NormalExpression() {
    setBusy(0);
    earMove({0, 0});
    frameRunBoth({2, 3, 4, 5}, 0.01f);
    stopEyeballs();
    eyeballSet({0, 0});
    browJumpBoth(3, {0, 0}, 0.1f, 10, 1);
}

void FaceAnimator::EyeBlinkingExpression() {
    if (settings_.blinkStopsEyeballs) stopEyeballs();
    setBusy(1);
    // Closes and opens twice, but the return at 0.4 s cuts it after the first close.
    frameRunBoth({6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5, 6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5}, 0.08f);
    eyeballSet({0, -7});
    browJumpBoth(5, {0, 0}, 0.3f, 10 * layout::win().height / layout::kCanvas.height, 1);
    returnAfter(0.4f);
}

void FaceAnimator::LeftEyeCloseAnimation() {
    setBusy(1);
    earMove({0, -10});
    frameRun(*rig_->eyelidL, kEyelidL, {5, 4, 3, 2, 1}, 0.01f);
    frameRun(*rig_->eyelidR, kEyelidR, {13, 14, 15}, 0.01f);
    eyeballSet({0, -7});
    browJump(*rig_->eyebrowL, kEyebrowL, rig_->home.eyebrowL, 5, {5, -5}, 0.3f, 10, 1);
    browJump(*rig_->eyebrowR, kEyebrowR, rig_->home.eyebrowR, 5, {-5, -5}, 0.3f, 10, 1);
    returnAfter(0.8f);
}

void FaceAnimator::RightEyeCloseAnimation() {
    setBusy(1);
    earMove({0, -10});
    frameRun(*rig_->eyelidL, kEyelidL, {13, 14, 15}, 0.01f);
    frameRun(*rig_->eyelidR, kEyelidR, {5, 4, 3, 2, 1}, 0.01f);
    eyeballSet({0, -7});
    browJumpBoth(5, {5, 5}, 0.3f, 10, 1);
    returnAfter(0.4f);
}

void FaceAnimator::HappyExpression() {
    setBusy(1);
    hairMove({0, 5}, {0, 10});
    earMove({0, 5});
    eyeWhitesTo({0, 5});
    eyelidsTo({0, 5});
    frameRunBoth({5, 4, 3, 2, 1}, 0.01f);
    eyeballSet({0, 5});
    browJumpBoth(5, {0, 7}, 0.05f, 5, 1);
    returnAfter(1.0f);
}

void FaceAnimator::SadExpression() {
    setBusy(1);
    hairMove({0, -3}, {0, 0});
    earMove({0, -5});
    eyeWhitesTo({0, 0});
    eyelidsTo({0, 0});
    frameRunBoth({1, 2, 3, 4, 5, 6}, 0.01f);
    eyeballSet({0, -5});
    browJumpBoth(5, {0, 0}, 0.3f, 2, 2);
    returnAfter(1.0f);
}

void FaceAnimator::ConfusedExpression() {
    setBusy(1);
    hairMove({0, -5}, {0, -5});
    earMove({0, 0});
    eyeWhitesTo({0, 0});
    eyelidsTo({0, 0});
    frameRunBoth({16}, 0.01f);
    // Eyes darting about; the return at 1.0 s cuts the last step short with its reset to home.
    auto dart = [](engine::Sprite& eyeball, Point home, const Point (&offsets)[6]) {
        eyeball.stopAllActions();
        eyeball.setScale(layout::meanScale());
        eyeball.runAction(VekSequence::applySequence(
            moveTo(0.2f, offsetFrom(home, offsets[0])), moveTo(0.2f, offsetFrom(home, offsets[1])),
            moveTo(0.2f, offsetFrom(home, offsets[2])), moveTo(0.2f, offsetFrom(home, offsets[3])),
            moveTo(0.2f, offsetFrom(home, offsets[4])), moveTo(0.2f, offsetFrom(home, offsets[5]))));
    };
    dart(*rig_->eyeballL, rig_->home.eyeballL, {{-10, -5}, {-10, -3}, {-8, -8}, {10, -5}, {-12, -1}, {0, 0}});
    dart(*rig_->eyeballR, rig_->home.eyeballR, {{-10, -5}, {-8, -3}, {-8, -7}, {10, -4}, {-12, -1}, {0, 0}});
    browJumpBoth(5, {0, 0}, 0.3f, 10, 1);
    returnAfter(1.0f);
}

void FaceAnimator::EyeRotation(Point lastTouch) {
    const engine::Size win = layout::win();
    const float hy = win.height / layout::kCanvas.height;
    // Patient 1's eyes sit higher in the head and follow a little faster.
    const bool first = rig_->patient == 1;
    const Point gazeCentre{win.width / 2, win.height / 2 - (first ? 350 : 250) * hy};
    const float gain = first ? 0.06f : 0.05f;
    rig_->eyeballL->setPosition(rig_->home.eyeballL + (lastTouch - gazeCentre) * gain);
    rig_->eyeballR->setPosition(rig_->home.eyeballR + (lastTouch - gazeCentre) * gain);
    const Point earDrift = (lastTouch - Point{win.width / 2, win.height / 2 + 50 * hy}) * 0.007f;
    rig_->earL->setPosition(rig_->home.earL - earDrift);
    rig_->earR->setPosition(rig_->home.earR - earDrift);
}

void FaceAnimator::NormalEyeRotation() {
    stopEyeballs();
    if (settings_.earsOnRelease == EarsOnRelease::StopAndHome) {
        rig_->earL->stopAllActions();
        rig_->earR->stopAllActions();
    }
    if (settings_.earsOnRelease != EarsOnRelease::Stay) {
        rig_->earL->setPosition(rig_->home.earL);
        rig_->earR->setPosition(rig_->home.earR);
    }
    rig_->eyeballL->runAction(moveTo(0.2f, rig_->home.eyeballL));
    rig_->eyeballR->runAction(moveTo(0.2f, rig_->home.eyeballR));
}

void FaceAnimator::setBusy(int busy) {
    if (settings_.tracksBusy) expressionBusy = busy;
}

void FaceAnimator::stopEyeballs() {
    rig_->eyeballL->stopAllActions();
    rig_->eyeballR->stopAllActions();
}

void FaceAnimator::frameRun(engine::Sprite& eyelid, const char* images, std::initializer_list<int> frames, float delay) {
    VekArray names;
    for (int frame : frames) names.setObject(VekString::stringWithFormat(images, rig_->patient, frame));
    eyelid.stopAllActions();
    eyelid.runAction(VekFrameAnimation::applyFrame(delay, names));
}

void FaceAnimator::frameRunBoth(std::initializer_list<int> frames, float delay) {
    frameRun(*rig_->eyelidL, kEyelidL, frames, delay);
    frameRun(*rig_->eyelidR, kEyelidR, frames, delay);
}

void FaceAnimator::earMove(Point offset) {
    for (auto [ear, home] : {std::pair{rig_->earL, rig_->home.earL}, std::pair{rig_->earR, rig_->home.earR}}) {
        ear->stopAllActions();
        ear->runAction(VekEaseBackInOut::applyAction(moveTo(0.2f, offsetFrom(home, offset))));
    }
}

void FaceAnimator::eyeballSet(Point offset) {
    for (auto [eyeball, home] :
         {std::pair{rig_->eyeballL, rig_->home.eyeballL}, std::pair{rig_->eyeballR, rig_->home.eyeballR}}) {
        eyeball->setScale(layout::meanScale());
        eyeball->setPosition(offsetFrom(home, offset));
    }
}

void FaceAnimator::browJump(engine::Sprite& brow, const char* images, Point home, int variant, Point offset, float duration,
                            float height, int jumps) {
    brow.stopAllActions();
    brow.setTexture(VekString::stringWithFormat(images, rig_->patient, variant).fetchstring());
    const Point target = offsetFrom(home, offset);
    brow.runAction(VekJumpTo::applyJump(duration, target.x, target.y, height, jumps));
}

void FaceAnimator::browJumpBoth(int variant, Point offset, float duration, float height, int jumps) {
    browJump(*rig_->eyebrowL, kEyebrowL, rig_->home.eyebrowL, variant, offset, duration, height, jumps);
    browJump(*rig_->eyebrowR, kEyebrowR, rig_->home.eyebrowR, variant, offset, duration, height, jumps);
}

void FaceAnimator::hairMove(Point hairOffset, Point hair2Offset) {
    auto bounceTo = [](engine::Sprite& hair, Point target) {
        hair.stopAllActions();
        hair.runAction(VekEaseBounce::applyEaseBounce(moveTo(0.1f, target)));
    };
    bounceTo(*rig_->hair, offsetFrom(rig_->home.hair, hairOffset));
    if (rig_->hair2) bounceTo(*rig_->hair2, offsetFrom(rig_->home.hair2, hair2Offset));
}

void FaceAnimator::eyeWhitesTo(Point offset) {
    for (auto [white, home] :
         {std::pair{rig_->eyeWhiteL, rig_->home.eyeWhiteL}, std::pair{rig_->eyeWhiteR, rig_->home.eyeWhiteR}}) {
        white->stopAllActions();
        white->runAction(VekScaleTo::applyScale(0.1f, layout::plainScaleX(), layout::plainScaleY()));
        white->setPosition(offsetFrom(home, offset));
    }
}

void FaceAnimator::eyelidsTo(Point offset) {
    for (auto [eyelid, home] :
         {std::pair{rig_->eyelidL, rig_->home.eyelidL}, std::pair{rig_->eyelidR, rig_->home.eyelidR}}) {
        eyelid->stopAllActions();
        eyelid->setPosition(offsetFrom(home, offset));
    }
}

void FaceAnimator::returnAfter(float seconds) { normalExpression_.scheduleOnce(seconds); }
