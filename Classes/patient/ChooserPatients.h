#pragma once

#include "patient/OpenMouth.h"
#include "patient/PatientRig.h"
#include "patient/SceneOperation.h"

#include <engine/Layer.h>
#include <engine/Node.h>

#include <array>

// The chooser's four patients, each with a white-toothed open mouth in its own full-window
// layer, shrunk to fit the chair beside the thumbnails.
class ChooserPatients {
public:
    // Builds patients 1 to 4 into `scene`, asking for `blink` every 5 s as each is placed. Ends
    // with SelectedCharacter at 1 and only patient 1's layer on screen.
    void CharacterDesign(engine::Node& scene, const SceneOperation& blink);
    // Puts the patient's layer (1..4) in the chair and the other three at OUTXY.
    void show(int patient);

    PatientRig& rig(int patient) { return rigs[static_cast<std::size_t>(patient - 1)]; }
    engine::Layer* layer(int patient) const { return layers[static_cast<std::size_t>(patient - 1)]; }

    std::array<PatientRig, 4> rigs;
    std::array<OpenMouth, 4> mouths;
    std::array<engine::Layer*, 4> layers{};
};
