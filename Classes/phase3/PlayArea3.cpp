#include "phase3/PlayArea3.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekSound.h"

#include <engine/CompositeActions.h>
#include <engine/Log.h>
#include <engine/MenuItem.h>

#include <layout/PlayArea3.h>

#include <cmath>

namespace {

using namespace layout::playarea3;

// The row ties a laser to its close-up: the left one opens the joystick view, the right one the
// open mouth. pendingCloseUp carries that choice across the delay before Transition().
const LaserRow kLeftLaserRow{"laser-mach-L-button.png", kLeftLaser, PlayArea3::kJoystickCloseUp, flow::CloseUp::Joystick};
const LaserRow kRightLaserRow{"laser-mach-R-button.png", kRightLaser, PlayArea3::kOpenMouthCloseUp, flow::CloseUp::OpenMouth};

constexpr float kCloseUpDelay = 0.5f;
constexpr int kTakenZ = 10;
constexpr int kHomeZ = 1;

// A touch in canvas units, to a thousandth: finer than any finger, and coarse enough that a touch
// on the edge of a window stays on it through the conversions from canvas to window and back.
engine::Point touchOnCanvas(engine::Point points) {
    // For example, 123.45678 becomes 123.457.
    const auto thousandths = [](float units) { return std::round(units * 1000) / 1000; };
    return {thousandths(points.x / layout::plainScaleX()), thousandths(points.y / layout::plainScaleY())};
}

} // namespace

PlayArea3::PlayArea3()
    : SceneBase(TreatmentRow{.face = kPlayArea3Face, .moveLog = "POSX*%f,POSY*%f"},
                SceneRow{.className = "PlayArea3", .analyticsScreen = "Pellwick_PlayArea3", .overlay = &lng6}, 3) {}

bool PlayArea3::build() {
    enableInput(true);
    AllVariableInitialization();
    knobClickPlayed = false;
    addPatient();
    addMouthAsTreatedSoFar();
    addForwardButton();

    dockingRing = addPlainSprite("round-indicator.png", kDockingRing);
    dockingRing->setScale(layout::meanScale());
    dockingRing->setVisible(false);
    const float mean = layout::meanScale();
    // Built once and kept, so startRingPulse() can run the same action for each drag.
    ringPulse_ = engine::RepeatForever::create(VekScaleTo::applyPress(0.3f, 0.3f, {0.7f, 0.7f}, {mean, mean}));
    zoomPad = addPlainSprite("Jostick_Move_Pad.png", kZoomPad);
    zoomKnob = addPlainSprite("Jostick_Move_Button.png", {kKnobShownX, kKnobY}, kKnobAnchor);
    zoomKnob->setScale(layout::meanScale());
    laserLeft = addLaser(kLeftLaserRow);
    laserRight = addLaser(kRightLaserRow);
    pendingCloseUp = kNoCloseUp;
    // Needs the knob, pad and ring to exist already, since it touches all three.
    HideZoomPanel();

    startBlinking();
    addPhaseShell();
    addMenuButton();
    return true;
}

void PlayArea3::AllVariableInitialization() {
    laserLeftState = kAtHome;
    laserRightState = kAtHome;
}

engine::Sprite* PlayArea3::addLaser(const LaserRow& row) { return addPlainSprite(row.image, row.place.home, row.place.anchor); }

// The knob returns to its starting point each time, so a slide never resumes from where an earlier
// one ended.
void PlayArea3::ShowZoomPanel() {
    zoomKnob->setVisible(true);
    zoomPad->setVisible(true);
    placeKnob(kKnobShownX);
    stopRing();
}

void PlayArea3::HideZoomPanel() {
    zoomKnob->setVisible(false);
    zoomPad->setVisible(false);
    placeKnob(kKnobHiddenX);
    stopRing();
}

void PlayArea3::placeKnob(float canvasX) { zoomKnob->setPosition(layout::toPoints(canvasX, kKnobY)); }

// Undoes the scaling of placeKnob(), so the knob can be compared with slider limits given in
// canvas units.
float PlayArea3::knobCanvasX() const { return zoomKnob->position().x / layout::plainScaleX(); }

void PlayArea3::startRingPulse() {
    dockingRing->stopAllActions();
    dockingRing->setVisible(true);
    dockingRing->runKeptAction(ringPulse_);
}

void PlayArea3::stopRing() {
    dockingRing->stopAllActions();
    dockingRing->setVisible(false);
}

void PlayArea3::onTouchBegan(const engine::Touch&) {
    // The flags belong to one touch; a touch cut off by the close-up never reported its end.
    knobClickPlayed = false;
    knobHeld = zoomKnob->isVisible() && engine::inTouchArea(*zoomKnob, lastTouch);
    knobDownX = touchOnCanvas(lastTouch).x;
    const bool taken = (laserRightState == kAtHome && takeLaser(*laserLeft, laserLeftState)) ||
                       (laserLeftState == kAtHome && takeLaser(*laserRight, laserRightState));
    if (taken) startRingPulse();
}

bool PlayArea3::takeLaser(engine::Sprite& laser, int& state) {
    if (state != kAtHome || !laser.boundingBox().containsPoint(lastTouch)) return false;
    VekSound::playButtonClick();
    state = kDragged;
    // The laser may still be running its scale action from the last release, which would go on
    // during the drag.
    laser.stopAllActions();
    laser.setZOrder(kTakenZ);
    return true;
}

void PlayArea3::onTouchMoved(const engine::Touch&) {
    engine::log("Button :: POSX*%f,POSY*%f", zoomKnob->position().x, zoomKnob->position().y);
    if (laserLeftState == kDragged) dragLaser(*laserLeft, laserLeftState, kLeftLaserRow);
    // This is deliberately not an else: a laser that docks in the line above can move the knob in
    // the same event if the finger is already on it.
    if (laserLeftState == kDocked) slideKnob(laserLeftState, kLeftLaserRow);
    if (laserRightState == kDragged) dragLaser(*laserRight, laserRightState, kRightLaserRow);
    if (laserRightState == kDocked) slideKnob(laserRightState, kRightLaserRow);
}

void PlayArea3::dragLaser(engine::Sprite& laser, int& state, const LaserRow& row) {
    laser.setPosition(lastTouch);
    if (row.place.dockWindow.contains(touchOnCanvas(lastTouch))) dock(laser, state, row);
}

void PlayArea3::slideKnob(int& state, const LaserRow& row) {
    const float knobX = knobCanvasX();
    if (!engine::inTouchArea(*zoomKnob, lastTouch) || knobX >= kKnobStopX) return;
    if (!knobClickPlayed) {
        VekSound::playButtonClick();
        knobClickPlayed = true;
    }
    knobHeld = true;
    placeKnob(knobX + kKnobStep);
    if (knobCanvasX() > kKnobThroughX) completeSlider(state, row);
}

void PlayArea3::completeSlider(int& state, const LaserRow& row) {
    // Leaving kDocked stops later moves and the release from completing the same slide again.
    state = kZoomCompleted;
    engine::log("Done Open Zoom View");
    // Touches stay off until enterCloseUp(), so no laser can be taken during the delay.
    setTouchEnabled(false);
    pendingCloseUp = row.pendingCloseUp;
    scheduleOnce(&PlayArea3::Transition, kCloseUpDelay);
}

void PlayArea3::onTouchEnded(const engine::Touch&) {
    knobClickPlayed = false;
    // Safe to call for both lasers, since releaseLaser() returns at once unless that laser is
    // being dragged.
    releaseLaser(*laserLeft, laserLeftState, kLeftLaserRow);
    releaseLaser(*laserRight, laserRightState, kRightLaserRow);
    if (knobHeld && liftedAtTrackEnd()) {
        if (laserLeftState == kDocked) finishSlide(laserLeftState, kLeftLaserRow);
        else if (laserRightState == kDocked) finishSlide(laserRightState, kRightLaserRow);
    }
    knobHeld = false;
}

// The ring is where the child aims the laser, but its centre lies outside both docking windows,
// and a quick drag steps over a window between two moves: lifted on the ring, the laser docks.
bool PlayArea3::liftedOnRing() const {
    // The box is worked out from the ring's resting scale, because its live box changes with the
    // pulse. At a mean scale of 0.5, a ring 200 wide gives a box 100 wide, starting 50 left of the
    // centre.
    const float mean = layout::meanScale();
    const engine::Size size = dockingRing->contentSize();
    const engine::Point at = layout::toPoints(kDockingRing);
    const engine::Rect ring(at.x - size.width * mean / 2, at.y - size.height * mean / 2, size.width * mean,
                            size.height * mean);
    return ring.containsPoint(lastTouch);
}

// A swipe quicker than the knob's box leaves the knob behind; lifted on the slider past the
// point where the knob counts as through, having come down short of it, the slide is done all
// the same. A tap on the knob's touch area beyond that point slides nothing.
bool PlayArea3::liftedAtTrackEnd() const {
    return zoomPad->isVisible() && zoomPad->boundingBox().containsPoint(lastTouch) && knobDownX <= kKnobThroughX &&
           touchOnCanvas(lastTouch).x > kKnobThroughX;
}

void PlayArea3::finishSlide(int& state, const LaserRow& row) {
    // Puts the knob where that many steps from the start would have left it, so a quick swipe ends
    // with the same picture as a slow slide.
    placeKnob(kKnobShownX + kKnobStepsThrough * kKnobStep);
    completeSlider(state, row);
}

void PlayArea3::dock(engine::Sprite& laser, int& state, const LaserRow& row) {
    state = kDocked;
    laser.setPosition(layout::toPoints(row.place.dockAt));
    dockingRing->stopAllActions();
    // A pulse stopped halfway leaves the ring at an odd size, so the resting scale is restored
    // before ShowZoomPanel() hides it.
    dockingRing->setScale(layout::meanScale());
    ShowZoomPanel();
}

void PlayArea3::releaseLaser(engine::Sprite& laser, int& state, const LaserRow& row) {
    if (state != kDragged) return;
    // Docking on the ring is tried before the way home; it leaves the laser docked with the slider
    // open.
    if (liftedOnRing()) return dock(laser, state, row);
    const float sx = layout::plainScaleX();
    const float sy = layout::plainScaleY();
    laser.stopAllActions();
    laser.setPosition(layout::toPoints(row.place.home));
    laser.runAction(VekScaleTo::applyPress(0.2f, 0.3f, {1, 0.8f}, {sx, sy}));
    state = kAtHome;
    laser.setZOrder(kHomeZ);
    stopRing();
}

void PlayArea3::Transition(float) {
    // With kNoCloseUp pending, neither branch runs and nothing opens.
    if (pendingCloseUp == kJoystickCloseUp)
        enterCloseUp(*laserLeft, laserLeftState, kLeftLaserRow);
    else if (pendingCloseUp == kOpenMouthCloseUp)
        enterCloseUp(*laserRight, laserRightState, kRightLaserRow);
}

void PlayArea3::enterCloseUp(engine::Sprite& laser, int& state, const LaserRow& row) {
    pendingCloseUp = kNoCloseUp;
    flow::openCloseUp(row.closeUp);
    // Touches are switched back on now, or the scene would ignore the child after the close-up is
    // popped.
    setTouchEnabled(true);
    // This scene is only covered: popped back, it shows both lasers home.
    laser.setPosition(layout::toPoints(row.place.home));
    state = kAtHome;
    HideZoomPanel();
}
