#include "patient/ChooserPatients.h"

#include "app/Globals.h"
#include "app/Layout.h"

namespace {

constexpr engine::Point kChair{-145, 0};
constexpr float kChairScale = 0.7f;
constexpr engine::Point kChooserInside{382, 533};
constexpr float kChooserUpperLipY = 464;

} // namespace

void ChooserPatients::CharacterDesign(engine::Node& scene, const SceneOperation& blink) {
    for (int patient = 1; patient <= 4; ++patient) {
        SelectedCharacter = patient;
        // A fresh layer covers the window from (0, 0).
        auto holder = engine::Layer::create();
        engine::Layer& layer = *holder;
        scene.addChild(std::move(holder));
        layers[static_cast<std::size_t>(patient - 1)] = &layer;

        PatientRig& patientRig = rig(patient);
        patientRig.buildParts(layer);
        OpenMouth& mouth = mouths[static_cast<std::size_t>(patient - 1)];
        mouth.addMouthPart5(layer, kChooserInside);
        mouth.addTeethOverlay(layer, "OpenMouth_part04-white-teeth.png", kChooserInside);
        mouth.addMouthPart3And2(layer);
        mouth.addMouthLayer(layer);
        mouth.addMouthPart1(*mouth.mouthLayer, kChooserUpperLipY);

        patientRig.SetCharacterPosition(Seat::Chooser);
        layer.setScale(kChairScale);
        layer.setPosition(layout::toPoints(kChair));
        blink.schedule(5.0f);
    }
    SelectedCharacter = 1;
    show(1);
}

void ChooserPatients::show(int patient) {
    for (int i = 1; i <= 4; ++i) layer(i)->setPosition(i == patient ? layout::toPoints(kChair) : OUTXY);
}
