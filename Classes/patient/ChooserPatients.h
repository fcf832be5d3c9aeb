#pragma once

#include "patient/OpenMouth.h"
#include "patient/PatientLayout.h"
#include "patient/PatientRig.h"
#include "patient/SceneOperation.h"

#include <engine/Layer.h>
#include <engine/Node.h>

#include <array>

// The chooser's patients, each with a white-toothed open mouth in its own full-window layer,
// shrunk to fit the chair beside the thumbnails.
class ChooserPatients {
public:
    // Builds every patient of the table into `scene`, asking for `blink` every 5 s as each is
    // placed. Ends with SelectedCharacter at 1 and only patient 1's layer on screen.
    void CharacterDesign(engine::Node& scene, const SceneOperation& blink);
    // Puts the patient's layer (1..kPatientCount) in the chair and the others at OUTXY.
    void show(int patient);

    PatientRig& rig(int patient) { return rigs[index(patient)]; }
    engine::Layer* layer(int patient) const { return layers[index(patient)]; }
    OpenMouth& mouth(int patient) { return mouths[index(patient)]; }

    std::array<PatientRig, kPatientCount> rigs;
    std::array<OpenMouth, kPatientCount> mouths;
    std::array<engine::Layer*, kPatientCount> layers{};

private:
    static std::size_t index(int patient) { return static_cast<std::size_t>(patient - 1); }
};
