/*
 * Builds every patient in full, each on a layer of its own, and switches between them by moving
 * layers instead of rebuilding.
 */
#include "patient/ChooserPatients.h"

#include "app/Globals.h"
#include "app/Layout.h"

#include <layout/Chooser.h>

void ChooserPatients::CharacterDesign(engine::Node& scene, const SceneOperation& blink) {
    using namespace layout::chooser;
    for (const layout::Patient& row : layout::kPatients) {
        const int patient = row.number;
        // A fresh layer covers the window from (0, 0).
        auto holder = engine::Layer::create();
        // The reference is taken first, since the move leaves holder empty and the scene as owner.
        engine::Layer& patientLayer = *holder;
        scene.addChild(std::move(holder));
        layers[index(patient)] = &patientLayer;

        PatientRig& patientRig = rig(patient);
        patientRig.buildParts(patientLayer, patient);
        OpenMouth& patientMouth = mouth(patient);
        patientMouth.addMouthPart5(patientLayer, kMouthInside);
        patientMouth.addTeethOverlay(patientLayer, "OpenMouth_part04-white-teeth.png", kMouthInside);
        patientMouth.addMouthPart3And2(patientLayer, patient);
        patientMouth.addMouthLayer(patientLayer);
        // Dereferences mouthLayer, so it has to follow addMouthLayer().
        patientMouth.addMouthPart1(*patientMouth.mouthLayer, kUpperLipY);

        patientRig.SetCharacterPosition(Seat::Chooser);
        patientLayer.setScale(kPatientScale);
        patientLayer.setPosition(layout::toPoints(kPatientLayer));
        blink.schedule(5.0f);
    }
    SelectedCharacter = 1;
    // The loop puts every layer on the same spot; this leaves just patient 1 there.
    show(1);
}

// Patients not on show are parked at OUTXY, not made invisible, and keep their rigs.
void ChooserPatients::show(int patient) {
    for (const layout::Patient& row : layout::kPatients)
        layer(row.number)->setPosition(row.number == patient ? layout::toPoints(layout::chooser::kPatientLayer) : OUTXY);
}
