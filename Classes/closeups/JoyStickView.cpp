/*
 * Plays the joystick close-up, where a tool takes hold of a target only if the joystick has it in
 * reach. Build lays out the scene and restores earlier progress; from then on flying runs each
 * frame, and a finger move steers the joystick before the active tool acts. Keys 0 to 4 are
 * blasted by the germ killer, 5 and 6 injected, 7 and 8 shrunk by suction, 9 and 10 faded by the
 * laser, and 11 treated with ointment. The laser and ointment fades advance per finger move, not
 * per second, so a resting finger makes no progress.
 */
#include "closeups/JoyStickView.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekSound.h"

#include <layout/JoystickCloseUp.h>

#include <span>

namespace {

using engine::Point;
namespace spots = layout::joystick;

constexpr int kJoystickZ = 50;
constexpr float kBeamPulseSeconds = 0.3f;
constexpr float kBeamPulseSquash = 0.7f;
constexpr const char* kJoystickSound = "Joystick.m4a";
constexpr float kFinishDelay = 0.5f;

// The 1.5 s block outlasts a germ's blast frames, 0.75 s, and its second on screen, so the burst
// that follows plays where the germ has already gone.
CloseUpRow joystickRow() {
    return CloseUpRow{.scene = SceneRow{.className = "JoyStickView",
                                        .analyticsScreen = "Pellwick_JoyStickView",
                                        .overlay = &lng2,
                                        .backKeyLogsTestedOk = true},
                      .clearedKey = &keys::joystickInjuryCleared,
                      .toolSpots = spots::kTools,
                      .ointmentInHand = "Phase02-Used_4_1.png",
                      .injection = {.fullAbove = 80, .fullAtLimit = false},
                      .germBlastFrames = "Germ_Blast_%d.png",
                      .germBlastBlockSeconds = 1.5f,
                      .finishDelaySeconds = kFinishDelay,
                      .moveLogFormat = "POSX*%.0f,POSY*%.0f"};
}

JoystickSettings steering() {
    return {.zoomerAt = spots::kZoomer,
            .zoomFrameScale = spots::kZoomFrameScale,
            .joystickAt = spots::kJoystick,
            .joystickZ = kJoystickZ,
            .zoomerFloor = spots::kZoomerFloor,
            .nearReach = spots::kNearReach,
            .farReach = spots::kFarReach};
}

// The injury each plunger band clears: 5, then 6.
constexpr int kFirstInjected = 5;

} // namespace

JoyStickView::JoyStickView() : SceneBase(joystickRow()) {}

bool JoyStickView::build() {
    toolsDisabled = false;
    VekSound::preloadEffect(kJoystickSound);
    setKeypadEnabled(true);
    addPlainSprite("JoyStick_CLose_inner-bg.png", spots::kBackground);
    // The ointment's blob is drawn over injuries 5 and 6 and under the rest.
    const std::span<const layout::closeups::Target> rows(spots::kTargets);
    addTargets(rows.first(7), 0);
    ointmentBlob = addPlainSprite("Self_Used_btn-14-partical.png", spots::kOintmentBlob);
    ointmentBlob->setOpacity(0);
    addTargets(rows.subspan(7), 7);
    hideClearedTargets();
    DesignParticle();

    joystick.build(*this, steering());
    // An interval of 0 calls flying on each frame.
    schedule(&JoyStickView::flying, 0);

    buildHint();
    buildShelf();
    buildLaserPulse(kBeamPulseSeconds, kBeamPulseSquash);
    shelf.item(kInjection)->setZOrder(10);
    buildInjection();
    ointmentProbe = addPlainSprite("Self_Used_btn-14.png", spots::kOintmentProbe);
    // Stays transparent: useOintment needs the probe for its bounding box, not for show.
    ointmentProbe->setOpacity(0);
    buildGermBlast();
    addBackButton();

    setTouchEnabled(true);
    stageComplete = false;
    // With every key set on entry the joystick is not needed, and setting stageComplete up front
    // makes StageCompleteParticle return, so neither finish burst nor automatic exit follows. It
    // has to come after the reset above.
    if (allTargetsCleared()) {
        joystick.hide();
        stageComplete = true;
    }
    buildFinishBurst();

    registerHostMessage();
    showHomePopup(false);
    hideMore();
    addMenuButton();
    // These calls dereference the menu, the joystick's parts and the back button, so they come
    // after all of them are built.
    hint.clears(*menuButtonMenu, HintClears::Park, kMenuButtonAt);
    hint.clears(*joystick.joystickBase, HintClears::Fade);
    hint.clears(*joystick.joystickKnob, HintClears::Fade);
    hint.clears(*backButton, HintClears::FadeAndDisable);
    return true;
}

void JoyStickView::DesignParticle() {
    buildParkedBurst(injectionBurst, "PhaseCompleteParticle1.plist");
    buildParkedBurst(suctionBurst, "PhaseCompleteParticle2.plist");
    buildParkedBurst(clearBurst, "PhaseCompleteParticle3.plist");
}

void JoyStickView::touchesBegan(const engine::TouchSet& touches) {
    rememberTouch(touches);
    if (touches.empty() || !joystick.grab(lastTouch)) return;
    VekSound::playEffect(kJoystickSound, true);
    // A second loop beside the joystick's own; onFingerLifted ends both with stopAllEffects.
    SoundSFX(6);
}

void JoyStickView::onFingerMoved() { joystick.steer(lastTouch, toolsDisabled); }

void JoyStickView::onFingerLifted() {
    if (joystick.release()) VekSound::stopAllEffects();
}

void JoyStickView::flying(float) { joystick.fly(toolsDisabled); }

void JoyStickView::onAllCleared() { joystick.hide(); }

void JoyStickView::onToolPicked(int tag) {
    switch (tag) {
    case kLaser: {
        const Point at = layout::toPoints(spots::kBeamPicked);
        // The beam is anchored at its lower edge, so going down half its height centres it on the
        // spot.
        laserBeam->setPosition(at.x, at.y - laserBeam->contentSize().height / 2);
        pulseLaserBeam();
        break;
    }
    case kOintment:
        ointmentProbe->setPosition(layout::toPoints(spots::kOintmentProbePicked));
        ointmentProbe->setOpacity(0);
        break;
    default: break;
    }
}

void JoyStickView::useSuction() {
    if (lastTouch.y >= pointsY(spots::kSuctionTop)) return;
    suctionCursor->setPosition(lastTouch);
    const engine::Rect cursor = suctionCursor->boundingBox();
    for (int key : {7, 8}) {
        engine::Sprite* injury = targets[static_cast<std::size_t>(key)];
        const engine::Rect tip =
            tipBox({cursor.midX(), cursor.maxY()}, spots::kSuctionTips[static_cast<std::size_t>(key - 7)]);
        if (tip.intersectsRect(injury->boundingBox()) && joystick.inReach(*injury, Joystick::Reach::Near) &&
            injury->scale() > 0) {
            // A new shrink each time: injury 7 goes on shrinking once the tool has left it.
            injury->runAction(VekScaleTo::applyScale(0.3f, 0, 0));
            continue;
        }
        // Getting here means the tip is off the injury, the injury is out of reach, or it has
        // shrunk to nothing.
        if (isCleared(key)) continue;
        // Injury 8 only shrinks while the tool is on it.
        if (key == 8) injury->stopAllActions();
        // A fifth of the built scale is small enough: with a meanScale of 0.5, a scale of 0.1 or
        // less clears the injury. This is judged on a finger move, so an injury 7 that shrinks on
        // by itself is cleared at the next move with the suction tool.
        if (static_cast<double>(injury->scale()) <= 0.2 * static_cast<double>(layout::meanScale()))
            clearTarget(key, suctionBurst);
    }
}

void JoyStickView::useSyringe() {
    // Once the set stands on the injury, moves work the plunger instead of carrying the syringe.
    if (injecting) {
        pushPlunger();
        return;
    }
    engine::MenuItem* button = shelf.item(kInjection);
    // The button's box, not the hand sprite's, is tested against the injuries below, so both have
    // to follow the finger.
    button->setPosition(lastTouch);
    syringeBody->setPosition(lastTouch);
    for (int key : {kFirstInjected, kFirstInjected + 1}) {
        engine::Sprite* injury = targets[static_cast<std::size_t>(key)];
        if (button->boundingBox().intersectsRect(injury->boundingBox()) && joystick.inReach(*injury, Joystick::Reach::Near)) {
            startInjection(key);
            return;
        }
    }
}

void JoyStickView::startInjection(int key) {
    injecting = 1;
    const layout::closeups::InjectionSpot& spot = spots::kInjections[static_cast<std::size_t>(key - kFirstInjected)];
    const Point bar = layout::toPoints(spot.bar);
    // The bar is placed by its middle; taking off half its height puts its top edge, where filling
    // starts, at the spot's bar point.
    injection.showAt(spot.barrel, spot.plunger, {bar.x, bar.y - injection.medicineBar->boundingBox().size.height / 2});
    beginInjection();
}

void JoyStickView::pushPlunger() {
    // Either band clears its own injury, whichever was injected.
    for (std::size_t i = 0; i < spots::kPlungerBands.size(); ++i) {
        const spots::PlungerBand& band = spots::kPlungerBands[i];
        // A finished injection clears this inside the loop, and the next band must not push a
        // hidden set.
        if (!injecting) return;
        const float ty = lastTouch.y;
        // The finger must be on the plunger, strictly between the band's two heights and no higher
        // than the plunger's anchor point. As each push lowers the plunger, the finger has to
        // follow it down to go on pushing.
        if (!injection.plunger->boundingBox().containsPoint(lastTouch) || !(ty > pointsY(band.above)) ||
            !(ty < pointsY(band.below)) || injection.plunger->position().y < ty)
            continue;
        if (!injection.push()) continue;
        clearTarget(kFirstInjected + static_cast<int>(i), injectionBurst);
        ResetInjection();
        EnabledTool();
        HideHint();
    }
}

void JoyStickView::ResetInjection() {
    // This flag steers useSyringe while the set's underWay steers putToolBack, so both have to
    // drop together.
    injecting = 0;
    endInjection();
}

void JoyStickView::useLaser() {
    if (lastTouch.y >= pointsY(spots::kLaserTop)) return;
    laserGun->setPosition(lastTouch);
    const Point offset = layout::toPoints(spots::kBeamFromFinger);
    // Takes the current height, which the pulse keeps changing, so the beam stays centred on the
    // offset point while it breathes.
    laserBeam->setPosition(lastTouch.x + offset.x, lastTouch.y + offset.y - laserBeam->boundingBox().size.height / 2);
    for (int key : {9, 10}) {
        engine::Sprite* injury = targets[static_cast<std::size_t>(key)];
        if (!laserBeam->boundingBox().intersectsRect(injury->boundingBox()) || !joystick.inReach(*injury, Joystick::Reach::Far) ||
            injury->opacity() <= 4)
            continue;
        // Each hit takes off 5: from 255, the 50th reaches 5, which is set to 0 and clears the
        // injury. The opacity test above then skips it, so it is not cleared twice and the value
        // cannot drop below zero.
        injury->setOpacity(injury->opacity() - 5);
        if (injury->opacity() <= 5) {
            injury->setOpacity(0);
            clearBurst.playAt(injury->position());
            setCleared(key);
        }
        // One injury fades per move; 9 goes first when the beam touches both.
        return;
    }
}

void JoyStickView::useOintment() {
    ointmentProbe->setPosition(lastTouch);
    ointmentTube->setPosition(lastTouch);
    engine::Sprite* injury = targets[11];
    // Stage 0 waits for the probe to touch the injury, 1 is the fade and 2 is done, which keeps
    // the ointment from being applied again.
    if (ointmentStage == 0 && ointmentProbe->boundingBox().intersectsRect(injury->boundingBox()) &&
        joystick.inReach(*injury, Joystick::Reach::Far)) {
        ointmentStage = 1;
        ointmentBlob->setPosition(injury->position());
        ointmentBlob->setOpacity(255);
        SoundSFX(4);
    }
    // From here on the finger's place no longer counts: each move with the tube out fades blob and
    // injury together, and 50 steps take the blob from 255 to 5 and end it. Putting the tube back
    // leaves the stage at 1, so the fade resumes when it is next taken.
    if (ointmentStage != 1 || ointmentBlob->opacity() == 0) return;
    ointmentBlob->setOpacity(ointmentBlob->opacity() - 5);
    injury->setOpacity(injury->opacity() - 5);
    if (ointmentBlob->opacity() > 5) return;
    ointmentStage = 2;
    clearBurst.playAt(ointmentBlob->position());
    ointmentBlob->setPosition(OUTXY);
    setCleared(11);
}

void JoyStickView::useGermKiller() {
    if (lastTouch.y >= pointsY(spots::kGermKillerTop)) return;
    germKiller->setPosition(lastTouch);
    const engine::Rect killer = germKiller->boundingBox();
    const engine::Rect tip = tipBox({killer.midX(), killer.maxY()}, spots::kGermKillerTip);
    for (int key = 0; key < 5; ++key) {
        engine::Sprite* germ = targets[static_cast<std::size_t>(key)];
        if (tip.intersectsRect(germ->boundingBox()) && joystick.inReach(*germ, Joystick::Reach::Far)) {
            // The result is ignored: while blasts are blocked the hit has no effect, and no
            // further germ is tried on this move.
            blastGerm(key);
            return;
        }
    }
}
