#pragma once

#include "app/GameScene.h"
#include "patient/ChooserPatients.h"
#include "patient/FaceOperations.h"
#include "patient/FaceSettings.h"

#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/ParticleSystem.h>

#include <array>

// The patient chooser: one patient large in the dental chair, a thumbnail per patient to
// switch, a tap on the patient starts the treatment. Entering it starts a new treatment.
class CharacterSelection : public SceneBase<CharacterSelection, FaceOperations<GameScene>> {
public:
    static constexpr int kBackTag = 9999;

    CharacterSelection();

    void ShareAction(engine::MenuItem* sender);
    void EnabledTouch(float dt);
    void Transition(float dt);
    void Trasition2(float dt);
    // Remembers where the shown patient's parts rest, for its face animation.
    void SetPointPosition();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    // By patient: thumbnails[0] shows patient 1.
    std::array<engine::MenuItem*, kPatientCount> thumbnails{};
    engine::MenuItem* chooserBackButton = nullptr;
    engine::Menu* chooserMenu = nullptr;
    engine::ParticleSystem* pickSparkle = nullptr;
    engine::ParticleSystem* startSparkle = nullptr;
    engine::Point touchStart;
    ChooserPatients patients;

protected:
    bool build() override;

private:
    engine::ParticleSystem* addSparkle(const char* file, engine::Point at);
    void pickPatient(engine::MenuItem* thumbnail);
    void leave();
    void startTreatment();
};
