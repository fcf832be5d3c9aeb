#pragma once

#include "closeups/CloseUpScene.h"

#include <engine/ParticleSystem.h>
#include <engine/Sprite.h>

// The open-mouth close-up of phase three: a fixed magnified mouth, where a tool treats a target
// wherever the two overlap.
class OpenJoyStickView : public SceneBase<OpenJoyStickView, CloseUpScene> {
public:
    OpenJoyStickView();

    // Shows the syringe set at injury 5 (1) or injury 6 (2).
    void SetInjection(int which);
    void ResetInjection();
    // The ointment's first press on injury 11: it fades at once and clears 0.7 s later.
    void DisabledTube();
    void HideInjury(float dt);
    void StageParticle();
    // Every target cleared: the view's frame clears.
    void HideBG();

    engine::Sprite* viewFrame = nullptr;
    engine::Sprite* ointmentBlob = nullptr;
    engine::ParticleSystem* tubeParticle = nullptr;
    // 0 none, 1 at injury 5, 2 at injury 6.
    int injectionTarget = 0;
    // Injuries 5 and 6 as they stood when the syringe was taken.
    bool injury5WasCleared = false;
    bool injury6WasCleared = false;
    bool tubeUsed = false;

protected:
    bool build() override;
    void onToolPicked(int tag) override;

    void useSuction() override;
    void useSyringe() override;
    void useLaser() override;
    void useOintment() override;
    void useGermKiller() override;
    void onAllCleared() override;

private:
    void startInjection(int which);
    void pushPlunger();
};
