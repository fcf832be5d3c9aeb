/*
 * Puts the patient and the mouth into the scene and runs the fixed part of each touch around a
 * hook that a phase can override. Each handler stores the touch before it calls the hook, so the
 * hook finds the new position already recorded, and passes on only the first touch of the set.
 */
#include "treatment/TreatmentScene.h"

#include "app/Globals.h"

#include <engine/Log.h>

#include <layout/TreatmentRoom.h>

TreatmentScene::TreatmentScene(TreatmentRow treatment, SceneRow row, int phase)
    : FaceOperations(treatment.face, row, phase), treatment_(treatment) {}

void TreatmentScene::addPatient() {
    addPlainSprite("Phase1_bg-ipad.png", layout::treatment::kBackdrop);
    addPlainSprite("Phase1_chair.png", layout::treatment::kChair)->setVisible(false);
    rig.CharacterDesign(*this, SelectedCharacter);
    face.setRig(rig);
}

void TreatmentScene::addMouthAsTreatedSoFar() {
    mouth.addMouthPart5(*this);
    mouth.addTeethOverlay(*this, OpenMouth::teethFromProgress());
    mouth.addMouthPart3And2(*this, rig.patient);
    mouth.addMouthPart1(*this);
}

void TreatmentScene::touchesBegan(const engine::TouchSet& touches) {
    // An empty set has no first touch to hand to the hook.
    if (touches.empty()) return;
    rememberTouch(touches);
    stopBlinking();
    onTouchBegan(*touches.front());
}

void TreatmentScene::touchesMoved(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    rememberTouch(touches);
    engine::log(treatment_.moveLog, lastTouch.x, lastTouch.y);
    EyeRotation();
    onTouchMoved(*touches.front());
}

void TreatmentScene::touchesEnded(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    rememberTouch(touches);
    NormalEyeRotation();
    onTouchEnded(*touches.front());
    startBlinking();
}
