#pragma once

#include "phase3/LaserRow.h"
#include "treatment/TreatmentScene.h"

#include <engine/Action.h>
#include <engine/Sprite.h>

#include <memory>

// The third treatment phase. The child drags one of two laser machines onto the mouth, where
// it docks; a zoom slider then shows, and sliding its knob right pushes the laser's close-up
// over this scene. The forward button leads on to phase four at any time.
class PlayArea3 : public SceneBase<PlayArea3, TreatmentScene> {
public:
    // A laser's state.
    static constexpr int kAtHome = 0;
    static constexpr int kDragged = 1;
    // On the mouth, the zoom slider showing.
    static constexpr int kDocked = 2;
    // The slider is through; the close-up follows.
    static constexpr int kZoomCompleted = 3;

    // What pendingCloseUp holds.
    static constexpr int kNoCloseUp = 0;
    static constexpr int kJoystickCloseUp = 1;
    static constexpr int kOpenMouthCloseUp = 2;

    PlayArea3();

    void ShowZoomPanel();
    void HideZoomPanel();
    // Scheduled once the slider is through: pushes the close-up and puts its laser home.
    void Transition(float dt = 0);

    engine::Sprite* laserLeft = nullptr;
    engine::Sprite* laserRight = nullptr;
    int laserLeftState = kAtHome;
    int laserRightState = kAtHome;
    engine::Sprite* dockingRing = nullptr;
    engine::Sprite* zoomPad = nullptr;
    engine::Sprite* zoomKnob = nullptr;
    bool knobClickPlayed = false;
    // The current touch has hold of the knob: it began on it or has moved it.
    bool knobHeld = false;
    // Where the touch that holds the knob came down, on the canvas.
    float knobDownX = 0;
    int pendingCloseUp = kNoCloseUp;

protected:
    bool build() override;
    void onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void AllVariableInitialization();
    engine::Sprite* addLaser(const LaserRow& row);
    // Takes the laser from its home when the touch lands on it.
    bool takeLaser(engine::Sprite& laser, int& state);
    // The taken laser follows the finger and docks once the finger is inside its window.
    void dragLaser(engine::Sprite& laser, int& state, const LaserRow& row);
    void dock(engine::Sprite& laser, int& state, const LaserRow& row);
    // A laser released before docking docks if lifted on the ring, else goes home with a little squash.
    void releaseLaser(engine::Sprite& laser, int& state, const LaserRow& row);

    // The docking ring's breathing, built with the ring.
    std::shared_ptr<engine::Action> ringPulse_;
    bool liftedOnRing() const;
    bool liftedAtTrackEnd() const;
    // The knob under the finger moves right; through, the docked laser's close-up is due.
    void slideKnob(int& state, const LaserRow& row);
    // The knob at the end of its eight steps, and the slider through.
    void finishSlide(int& state, const LaserRow& row);
    void completeSlider(int& state, const LaserRow& row);
    void enterCloseUp(engine::Sprite& laser, int& state, const LaserRow& row);
    void startRingPulse();
    void stopRing();
    void placeKnob(float canvasX);
    float knobCanvasX() const;
};
