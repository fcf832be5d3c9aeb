#pragma once

#include "closeups/CloseUpScene.h"
#include "closeups/Joystick.h"

#include <engine/Point.h>
#include <engine/Sprite.h>

// The magnifier close-up of phase three: the zoomer is steered over the inside of the mouth with
// an on-screen joystick, and a tool treats a target only where the zoomer reaches it.
class JoyStickView : public SceneBase<JoyStickView, CloseUpScene> {
public:
    JoyStickView();

    void touchesBegan(const engine::TouchSet& touches) override;

    // Every frame: the zoomer moves by its velocity while the joystick is held.
    void flying(float dt);
    void DesignParticle();
    void ResetInjection();

    Joystick joystick;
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
    void onFingerMoved() override;
    void onFingerLifted() override;
    void useSuction() override;
    void useSyringe() override;
    void useLaser() override;
    void useOintment() override;
    void useGermKiller() override;
    void onAllCleared() override;

private:
    void startInjection(int key);
    void pushPlunger();
};
