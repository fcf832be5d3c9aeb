#include "treatment/TreatmentScene.h"

#include <engine/Log.h>

TreatmentScene::TreatmentScene(TreatmentRow treatment, SceneRow row, int phase)
    : FaceOperations(treatment.face, row, phase), treatment_(treatment) {}

void TreatmentScene::addPatient() {
    rig.CharacterDesign(*this);
    face.setRig(rig);
}

void TreatmentScene::touchesBegan(const engine::TouchSet& touches) {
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
