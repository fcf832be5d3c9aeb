#pragma once

#include "closeups/CloseUpScene.h"

#include <engine/Point.h>
#include <engine/Rect.h>
#include <engine/Sprite.h>

// The magnifier close-up of phase three: the zoomer is steered over the inside of the mouth with
// an on-screen joystick, and a tool treats a target only where the zoomer reaches it.
class JoyStickView : public SceneBase<JoyStickView, CloseUpScene> {
public:
    // How far the zoomer reaches, by the side of its square in canvas units.
    enum class Reach { Near = 200, Far = 300 };
    // Points per frame along each axis while the joystick is pushed.
    static constexpr float kZoomerSpeed = 5;
    // How far the partial areas of the triangle test may miss the whole, as a share of it.
    static constexpr double kTriangleTolerance = 1e-2;

    JoyStickView();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    // Every frame: the zoomer moves by its velocity while the joystick is held.
    void flying(float dt);
    // The area of a triangle, logged.
    float HeronsFormula(float x1, float y1, float x2, float y2, float x3, float y3);
    // 1 when P lies inside the triangle or on its edges, else 0.
    int TriangleFormula(float x1, float y1, float x2, float y2, float x3, float y3, float px, float py);
    void DesignParticle();
    void ResetInjection();

    // Whether a target overlaps the zoomer's reach square.
    bool inReach(const engine::Node& target, Reach reach) const;

    engine::Sprite* zoomFrame = nullptr;
    // Never seen; its centre is the zoomer's.
    engine::Sprite* zoomLens = nullptr;
    engine::Point zoomerVelocity;
    engine::Sprite* joystickBase = nullptr;
    engine::Sprite* joystickKnob = nullptr;
    engine::Point joystickCenter;
    float joystickRadius = 0;
    // The touch down now began on the knob.
    bool joystickActive = false;
    int injecting = 0;
    // 0 not applied, 1 applied and fading, 2 done.
    int ointmentStage = 0;
    // The ointment's hit box, never seen.
    engine::Sprite* ointmentProbe = nullptr;
    engine::Sprite* ointmentBlob = nullptr;
    CompletionBurst injectionBurst;
    CompletionBurst suctionBurst;

protected:
    bool build() override;
    void onToolPicked(int tag) override;

private:
    void steer();
    void decideDirection();
    void useSuction();
    void useSyringe();
    void startInjection(int key);
    void pushPlunger();
    void useLaser();
    void useOintment();
    void useGermKiller();
    void putToolBack();
    void hideZoomer();
};
