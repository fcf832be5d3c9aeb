#include "phase3/PlayArea3.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekSound.h"

#include <engine/CompositeActions.h>
#include <engine/Log.h>

#include <cmath>

namespace {

const LaserRow kLeftLaser{"laser-mach-L-button.png",
                          {169.441956f, 232.550446f},
                          {0.85f, 0.9f},
                          {330, 380, 420, 480},
                          {354.120728f, 441.111023f},
                          PlayArea3::kJoystickCloseUp,
                          flow::CloseUp::Joystick};
const LaserRow kRightLaser{"laser-mach-R-button.png",
                           {609.688477f, 245.517944f},
                           {0.15f, 0.9f},
                           {430, 460, 420, 480},
                           {446.946381f, 450.188263f},
                           PlayArea3::kOpenMouthCloseUp,
                           flow::CloseUp::OpenMouth};

constexpr engine::Point kDockingRingAt{397.99408f, 470.071747f};
constexpr engine::Point kZoomPadAt{100.606163f + 40, 672.796936f};
// The knob waits at the left end of the pad while the slider shows, and further left while hidden.
constexpr float kKnobShownX = 55.652172f + 40;
constexpr float kKnobHiddenX = 55.652172f + 20;
constexpr float kKnobY = 747.576172f;
// Each finger move over the knob pushes it this far right; it only moves while left of the stop.
constexpr float kKnobStep = 7;
constexpr float kKnobStopX = 154;
// Past this the slider is through: eight moves from where it starts.
constexpr float kKnobThroughX = 150;
constexpr int kKnobStepsThrough = 8;
constexpr float kCloseUpDelay = 0.5f;
constexpr int kTakenZ = 10;
constexpr int kHomeZ = 1;

// A touch in canvas units, to a thousandth: finer than any finger, and coarse enough that a touch
// on the edge of a window stays on it through the conversions from canvas to window and back.
engine::Point touchOnCanvas(engine::Point points) {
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

    dockingRing = addPlainSprite("round-indicator.png", kDockingRingAt);
    dockingRing->setScale(layout::meanScale());
    dockingRing->setVisible(false);
    const float mean = layout::meanScale();
    ringPulse_ = engine::RepeatForever::create(VekScaleTo::applyPress(0.3f, 0.3f, {0.7f, 0.7f}, {mean, mean}));
    zoomPad = addPlainSprite("Jostick_Move_Pad.png", kZoomPadAt);
    zoomKnob = addPlainSprite("Jostick_Move_Button.png", {kKnobShownX, kKnobY}, {0.5f, 0.7f});
    zoomKnob->setScale(layout::meanScale());
    laserLeft = addLaser(kLeftLaser);
    laserRight = addLaser(kRightLaser);
    pendingCloseUp = kNoCloseUp;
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

engine::Sprite* PlayArea3::addLaser(const LaserRow& row) { return addPlainSprite(row.image, row.home, row.anchor); }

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
    knobHeld = zoomKnob->isVisible() && zoomKnob->boundingBox().containsPoint(lastTouch);
    const bool taken = (laserRightState == kAtHome && takeLaser(*laserLeft, laserLeftState)) ||
                       (laserLeftState == kAtHome && takeLaser(*laserRight, laserRightState));
    if (taken) startRingPulse();
}

bool PlayArea3::takeLaser(engine::Sprite& laser, int& state) {
    if (state != kAtHome || !laser.boundingBox().containsPoint(lastTouch)) return false;
    VekSound::playButtonClick();
    state = kDragged;
    laser.stopAllActions();
    laser.setZOrder(kTakenZ);
    return true;
}

void PlayArea3::onTouchMoved(const engine::Touch&) {
    engine::log("Button :: POSX*%f,POSY*%f", zoomKnob->position().x, zoomKnob->position().y);
    if (laserLeftState == kDragged) dragLaser(*laserLeft, laserLeftState, kLeftLaser);
    if (laserLeftState == kDocked) slideKnob(laserLeftState, kLeftLaser);
    if (laserRightState == kDragged) dragLaser(*laserRight, laserRightState, kRightLaser);
    if (laserRightState == kDocked) slideKnob(laserRightState, kRightLaser);
}

void PlayArea3::dragLaser(engine::Sprite& laser, int& state, const LaserRow& row) {
    laser.setPosition(lastTouch);
    if (row.dockWindow.contains(touchOnCanvas(lastTouch))) dock(laser, state, row);
}

void PlayArea3::slideKnob(int& state, const LaserRow& row) {
    const float knobX = knobCanvasX();
    if (!zoomKnob->boundingBox().containsPoint(lastTouch) || knobX >= kKnobStopX) return;
    if (!knobClickPlayed) {
        VekSound::playButtonClick();
        knobClickPlayed = true;
    }
    knobHeld = true;
    placeKnob(knobX + kKnobStep);
    if (knobCanvasX() > kKnobThroughX) completeSlider(state, row);
}

void PlayArea3::completeSlider(int& state, const LaserRow& row) {
    state = kZoomCompleted;
    engine::log("Done Open Zoom View");
    setTouchEnabled(false);
    pendingCloseUp = row.pendingCloseUp;
    scheduleOnce(&PlayArea3::Transition, kCloseUpDelay);
}

void PlayArea3::onTouchEnded(const engine::Touch&) {
    knobClickPlayed = false;
    releaseLaser(*laserLeft, laserLeftState, kLeftLaser);
    releaseLaser(*laserRight, laserRightState, kRightLaser);
    if (knobHeld && liftedAtTrackEnd()) {
        if (laserLeftState == kDocked) finishSlide(laserLeftState, kLeftLaser);
        else if (laserRightState == kDocked) finishSlide(laserRightState, kRightLaser);
    }
    knobHeld = false;
}

// The ring is where the child aims the laser, but its centre lies outside both docking windows,
// and a quick drag steps over a window between two moves: lifted on the ring, the laser docks.
bool PlayArea3::liftedOnRing() const {
    const float mean = layout::meanScale();
    const engine::Size size = dockingRing->contentSize();
    const engine::Point at = layout::toPoints(kDockingRingAt);
    const engine::Rect ring(at.x - size.width * mean / 2, at.y - size.height * mean / 2, size.width * mean,
                            size.height * mean);
    return ring.containsPoint(lastTouch);
}

// A swipe quicker than the knob's box leaves the knob behind; lifted on the slider past the
// point where the knob counts as through, the slide is done all the same.
bool PlayArea3::liftedAtTrackEnd() const {
    return zoomPad->isVisible() && zoomPad->boundingBox().containsPoint(lastTouch) &&
           touchOnCanvas(lastTouch).x > kKnobThroughX;
}

void PlayArea3::finishSlide(int& state, const LaserRow& row) {
    placeKnob(kKnobShownX + kKnobStepsThrough * kKnobStep);
    completeSlider(state, row);
}

void PlayArea3::dock(engine::Sprite& laser, int& state, const LaserRow& row) {
    state = kDocked;
    laser.setPosition(layout::toPoints(row.dockAt));
    dockingRing->stopAllActions();
    dockingRing->setScale(layout::meanScale());
    ShowZoomPanel();
}

void PlayArea3::releaseLaser(engine::Sprite& laser, int& state, const LaserRow& row) {
    if (state != kDragged) return;
    if (liftedOnRing()) return dock(laser, state, row);
    const float sx = layout::plainScaleX();
    const float sy = layout::plainScaleY();
    laser.stopAllActions();
    laser.setPosition(layout::toPoints(row.home));
    laser.runAction(VekScaleTo::applyPress(0.2f, 0.3f, {1, 0.8f}, {sx, sy}));
    state = kAtHome;
    laser.setZOrder(kHomeZ);
    stopRing();
}

void PlayArea3::Transition(float) {
    if (pendingCloseUp == kJoystickCloseUp)
        enterCloseUp(*laserLeft, laserLeftState, kLeftLaser);
    else if (pendingCloseUp == kOpenMouthCloseUp)
        enterCloseUp(*laserRight, laserRightState, kRightLaser);
}

void PlayArea3::enterCloseUp(engine::Sprite& laser, int& state, const LaserRow& row) {
    pendingCloseUp = kNoCloseUp;
    flow::openCloseUp(row.closeUp);
    setTouchEnabled(true);
    // This scene is only covered: popped back, it shows both lasers home.
    laser.setPosition(layout::toPoints(row.home));
    state = kAtHome;
    HideZoomPanel();
}
