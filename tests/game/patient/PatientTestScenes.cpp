/*
 * Sets up the two patient scenes and turns touches into eye movement. In the treatment scene a
 * touch stops the blink timer, a move stores the finger before the eyes turn to it, and a release
 * starts the timer again with a full five seconds to run.
 */
#include "PatientTestScenes.h"

#include "app/Globals.h"

bool TreatmentTestScene::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    rig.CharacterDesign(*this);
    mouth.addMouthPart5(*this);
    mouth.addTeethOverlay(*this, OpenMouth::teethFromProgress());
    mouth.addMouthPart3And2(*this);
    mouth.addMouthLayer(*this);
    // This part goes into mouthLayer and not into the scene, so the layer has to exist by this
    // call.
    mouth.addMouthPart1(*mouth.mouthLayer);
    schedule(&TreatmentTestScene::EyeBlinkingExpression, 5.0f);
    return true;
}

void TreatmentTestScene::touchesBegan(const engine::TouchSet& touches) {
    lastTouch = touches.front()->location();
    unschedule(&TreatmentTestScene::EyeBlinkingExpression);
}

void TreatmentTestScene::touchesMoved(const engine::TouchSet& touches) {
    lastTouch = touches.front()->location();
    EyeRotation();
}

void TreatmentTestScene::touchesEnded(const engine::TouchSet& touches) {
    lastTouch = touches.front()->location();
    NormalEyeRotation();
    schedule(&TreatmentTestScene::EyeBlinkingExpression, 5.0f);
}

bool ChooserTestScene::init() {
    if (!Layer::init()) return false;
    patients.CharacterDesign(*this, {*this, &ChooserTestScene::EyeBlinkingExpression});
    return true;
}

void ChooserTestScene::showPatient(int patient) {
    SelectedCharacter = patient;
    patients.show(patient);
    // Homes are recorded once the patient is shown and before the face switches to that rig.
    patients.rig(patient).recordHomes();
    face.setRig(patients.rig(patient));
}

engine::ScenePtr sceneOf(std::shared_ptr<engine::Layer> layer) {
    auto scene = engine::Scene::create();
    scene->addChild(std::move(layer));
    return scene;
}
