/*
 * Builds the open-mouth close-up and turns the finger's position into treatment of targets known
 * by key: 0 to 4 for the germ killer, 5 and 6 for the syringe, 7 and 8 for suction, 9 and 10 for
 * the laser, 11 for the ointment. The use methods move their tool to lastTouch, look for a target
 * under it and wear that target down, and a worn-out one goes to clearTarget. The syringe works in
 * two stages told apart by injectionTarget: finding an injury, then pushing the plunger. The
 * ointment's first press also starts a timer that finishes the job.
 */
#include "closeups/OpenJoyStickView.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "toolkit/VekSound.h"

#include <layout/OpenCloseUp.h>

#include <engine/Log.h>

namespace {

using engine::Point;
namespace spots = layout::openmouth;

constexpr float kBeamPulseSeconds = 0.2f;
constexpr float kBeamPulseSquash = 0.8f;
constexpr int kTubeZ = 100;
constexpr float kOintmentClearsAfter = 0.7f;
constexpr float kFinishDelay = 2.0f;

CloseUpRow openRow() {
    return CloseUpRow{.scene = SceneRow{.className = "OpenJoyStickView",
                                        .analyticsScreen = "Pellwick_OpenJoyStickView",
                                        .overlay = &lng3,
                                        .languageButtonOffset = Point(spots::kLanguageButtonOffset)},
                      .clearedKey = &keys::injuryCleared,
                      .toolSpots = spots::kTools,
                      .ointmentInHand = "Self_Used_btn-14.png",
                      .injection = {.fullAbove = 70, .fullAtLimit = true},
                      .germBlastFrames = "Phase1_Germ_Blast_%d.png",
                      .germBlastBlockSeconds = 1.0f,
                      .finishDelaySeconds = kFinishDelay,
                      .moveLogFormat = "POSX*%f,POSY*%f"};
}

// The edges are exclusive: with left 100 and right 200, x = 100 is outside and x = 101 inside. The
// point must be in canvas units, not window points.
bool inWindow(const spots::InjectionWindow& window, Point canvas) {
    return canvas.x > window.left && canvas.x < window.right && canvas.y > window.bottom && canvas.y < window.top;
}

} // namespace

OpenJoyStickView::OpenJoyStickView() : SceneBase(openRow()) {}

bool OpenJoyStickView::build() {
    germBlasting = false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    addPlainSprite("Phase-02inner-bg.png", spots::kBackground);
    addTargets(spots::kTargets, 0);
    for (int key = 0; key < kTargets; ++key) engine::log("%d", isCleared(key) ? 1 : 0);
    hideClearedTargets();

    auto frame = engine::Sprite::create("Phase02_button-j-s-used-01_IPhone.png");
    frame->setPosition(layout::toPoints(spots::kViewFrame));
    viewFrame = frame.get();
    addChild(std::move(frame));
    // With nothing left to treat on entry, the frame starts out as HideBG would leave it.
    if (allTargetsCleared()) {
        viewFrame->setOpacity(0);
        stageComplete = true;
    }

    buildHint();
    buildShelf();
    buildLaserPulse(kBeamPulseSeconds, kBeamPulseSquash);
    buildInjection();
    ointmentBlob = addPlainSprite("Self_Used_btn-14-partical.png", {});
    // Parked until useOintment moves it onto injury 11.
    ointmentBlob->setPosition(OUTXY);
    buildGermBlast();
    injectionTarget = 0;

    buildParkedBurst(clearBurst, "PhaseCompleteParticle1.plist");
    auto tube = engine::ParticleSystem::create("tube_particle.plist");
    applyItemScale(*tube, ItemScale::Plain);
    tube->setPosition(OUTXY);
    // Kept still until DisabledTube moves it to the injury and restarts it.
    tube->stopSystem();
    tubeParticle = tube.get();
    addChild(std::move(tube));

    addBackButton();
    setTouchEnabled(true);
    tubeUsed = false;
    buildFinishBurst();

    registerHostMessage();
    showHomePopup(false);
    hideMore();
    addLanguageButton();
    // Comes after addBackButton, since backButton is dereferenced here.
    hint.clears(*backButton, HintClears::FadeAndDisable);
    return true;
}

void OpenJoyStickView::onToolPicked(int tag) {
    switch (tag) {
    case kInjection:
        // useSyringe tests these two copies rather than the live state, so an injury already
        // cleared when the syringe is picked does not open the syringe set.
        injury5WasCleared = isCleared(5);
        injury6WasCleared = isCleared(6);
        break;
    case kLaser: {
        // Actions left from an earlier pick are stopped first, so that two pulses never pull at
        // the same sprites.
        laserGun->stopAllActions();
        laserBeam->stopAllActions();
        pulseLaserBeam();
        break;
    }
    case kOintment: ointmentTube->setZOrder(kTubeZ); break;
    default: break;
    }
}

void OpenJoyStickView::useSuction() {
    suctionCursor->setPosition(lastTouch);
    // Above this height the cursor still follows the finger but treats nothing.
    if (lastTouch.y >= pointsY(spots::kSuctionTop)) return;
    const engine::Rect cursor = suctionCursor->boundingBox();
    for (int key : {7, 8}) {
        engine::Sprite* injury = targets[static_cast<std::size_t>(key)];
        const engine::Rect tip =
            tipBox({cursor.minX(), cursor.maxY()}, spots::kSuctionTips[static_cast<std::size_t>(key - 7)]);
        // An injury shrunk to nothing is passed over, so the loop can reach the other one.
        if (!tip.intersectsRect(injury->boundingBox()) || !(injury->scale() > 0))
            continue;
        // A fixed step, so every injury takes the same number of strokes.
        const double shrunk = static_cast<double>(injury->scale()) - 0.1;
        injury->setScale(static_cast<float>(shrunk));
        // With a mean scale of 0.5 the limit is 0.05: an injury at 0.5 goes through 0.4, 0.3, 0.2
        // and 0.1, and the fifth stroke clears it.
        if (shrunk < 0.1 * static_cast<double>(layout::meanScale())) clearTarget(key, clearBurst);
        return;
    }
}

void OpenJoyStickView::useSyringe() {
    // Once an injection has begun the syringe no longer follows the finger; moves only work the
    // plunger until ResetInjection sets injectionTarget back to 0.
    if (injectionTarget != 0) {
        pushPlunger();
        return;
    }
    shelf.item(kInjection)->setPosition(lastTouch);
    syringeBody->setPosition(lastTouch);
    const Point canvas{lastTouch.x / layout::plainScaleX(), lastTouch.y / layout::plainScaleY()};
    if (inWindow(spots::kInjectionWindows[0], canvas) && !injury5WasCleared)
        startInjection(1);
    else if (inWindow(spots::kInjectionWindows[1], canvas) && !injury6WasCleared)
        startInjection(2);
}

void OpenJoyStickView::startInjection(int which) {
    SetInjection(which);
    injectionTarget = which;
    HideHint();
    beginInjection();
}

void OpenJoyStickView::SetInjection(int which) {
    // The spot is looked up at which - 1, so any other value would index outside the two
    // injections.
    if (which != 1 && which != 2) return;
    const layout::closeups::InjectionSpot& spot = spots::kInjections[static_cast<std::size_t>(which - 1)];
    injection.showAt(spot.barrel, spot.plunger, layout::toPoints(spot.bar));
}

void OpenJoyStickView::pushPlunger() {
    // The plunger only goes down: the finger must be on it and below its position. At y = 200, a
    // finger at 190 pushes and one at 205 does not. At or under the floor height nothing moves.
    const float y = injection.plunger->position().y;
    if (!injection.plunger->boundingBox().containsPoint(lastTouch) || !(y > pointsY(spots::kPlungerFloor)) || !(y > lastTouch.y))
        return;
    if (!injection.push()) return;
    // Must run before ResetInjection, which zeroes the injectionTarget that picks the key.
    clearTarget(injectionTarget == 1 ? 5 : 6, clearBurst);
    ResetInjection();
    EnabledTool();
}

void OpenJoyStickView::ResetInjection() {
    endInjection();
    injection.medicineBar->setOpacity(0);
    StageParticle();
    injectionTarget = 0;
}

void OpenJoyStickView::StageParticle() { clearBurst.play(); }

void OpenJoyStickView::useLaser() {
    laserGun->setPosition(lastTouch);
    if (lastTouch.y >= pointsY(spots::kLaserTop)) return;
    const Point offset = layout::toPoints(spots::kBeamFromFinger);
    laserBeam->setPosition(lastTouch + offset);
    const engine::Rect beam = laserBeam->boundingBox();
    const engine::Rect tip = tipBox({beam.midX(), beam.midY()}, spots::kLaserTip);
    for (int key : {9, 10}) {
        engine::Sprite* injury = targets[static_cast<std::size_t>(key)];
        // A faded injury is skipped, leaving the beam free for the other one; a single call treats
        // one injury at most.
        if (!tip.intersectsRect(injury->boundingBox()) || injury->opacity() == 0) continue;
        injury->setOpacity(injury->opacity() - 5);
        // The test for exactly 0 relies on steps of 5 landing on it: from 255 that takes 51 steps.
        if (injury->opacity() == 0) clearTarget(key, clearBurst);
        return;
    }
}

void OpenJoyStickView::useOintment() {
    ointmentTube->setPosition(lastTouch);
    const engine::Rect tube = ointmentTube->boundingBox();
    const engine::Rect tip = tipBox({tube.midX(), tube.maxY()}, spots::kOintmentTip);
    engine::Sprite* injury = targets[11];
    if (tip.intersectsRect(injury->boundingBox()) && ointmentBlob->opacity() != 0) {
        ointmentBlob->setPosition(injury->position());
        ointmentBlob->setOpacity(ointmentBlob->opacity() - 5);
        // Copied before DisabledTube runs, so its value stands after the first press: a blob at
        // 255 drops to 250, the injury takes 250 and is then set to 100.
        injury->setOpacity(ointmentBlob->opacity());
        if (tubeUsed) return;
        SoundSFX(4);
        tubeUsed = true;
        // Reached when the blob is used up or the tip is off the injury, hence the second overlap
        // test.
        DisabledTube();
    } else if (injury->opacity() <= 4 && injury->boundingBox().intersectsRect(tip)) {
        clearTarget(11, clearBurst);
    }
}

void OpenJoyStickView::DisabledTube() {
    engine::Sprite* injury = targets[11];
    tubeParticle->setPosition(injury->position());
    tubeParticle->resetSystem();
    injury->setOpacity(100);
    scheduleOnce(&OpenJoyStickView::HideInjury, kOintmentClearsAfter);
}

void OpenJoyStickView::HideInjury(float) {
    clearTarget(11, clearBurst);
    // A blob at 0 also closes the fading branch of useOintment.
    ointmentBlob->setOpacity(0);
}

void OpenJoyStickView::useGermKiller() {
    germKiller->setPosition(lastTouch);
    if (lastTouch.y >= pointsY(spots::kGermKillerTop)) return;
    const engine::Rect killer = germKiller->boundingBox();
    const engine::Rect tip = tipBox({killer.minX(), killer.maxY()}, spots::kGermKillerTip);
    // The lowest key wins: a tip over germs 1 and 3 blasts germ 1 and leaves 3 for a later call.
    for (int key = 0; key < 5; ++key) {
        if (!tip.intersectsRect(targets[static_cast<std::size_t>(key)]->boundingBox())) continue;
        blastGerm(key);
        return;
    }
}

void OpenJoyStickView::onAllCleared() { HideBG(); }

void OpenJoyStickView::HideBG() { viewFrame->setOpacity(0); }
