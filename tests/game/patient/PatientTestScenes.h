#pragma once

#include "patient/ChooserPatients.h"
#include "patient/FaceAnimator.h"
#include "patient/FaceSettings.h"
#include "patient/OpenMouth.h"
#include "patient/PatientRig.h"

#include <engine/Layer.h>
#include <engine/Point.h>
#include <engine/Touch.h>

#include <memory>

// A bare treatment scene around the patient components, wired the way the phase scenes wire
// them: the patient, its open mouth, the face with every operation forwarded, the blink every
// 5 s from the build, and the blink timer held off while a finger is down.
class TreatmentTestScene : public engine::Layer {
public:
    explicit TreatmentTestScene(FaceSettings settings) : face(rig, {*this, &TreatmentTestScene::NormalExpression}, settings) {}
    bool init() override;

    void NormalExpression(float) { face.NormalExpression(); }
    void EyeBlinkingExpression(float) { face.EyeBlinkingExpression(); }
    void HappyExpression() { face.HappyExpression(); }
    void SadExpression() { face.SadExpression(); }
    void ConfusedExpression() { face.ConfusedExpression(); }
    void LeftEyeCloseAnimation() { face.LeftEyeCloseAnimation(); }
    void RightEyeCloseAnimation() { face.RightEyeCloseAnimation(); }
    void EyeRotation() { face.EyeRotation(lastTouch); }
    void NormalEyeRotation() { face.NormalEyeRotation(); }

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    PatientRig rig;
    OpenMouth mouth;
    FaceAnimator face;
    engine::Point lastTouch;
};

// The chooser's four patients with the chooser's copy of the face, which follows whichever
// patient is shown.
class ChooserTestScene : public engine::Layer {
public:
    ChooserTestScene() : face(patients.rig(1), {*this, &ChooserTestScene::NormalExpression}, kCharacterSelectionFace) {}
    bool init() override;

    void NormalExpression(float) { face.NormalExpression(); }
    void EyeBlinkingExpression(float) { face.EyeBlinkingExpression(); }
    // The pick of a thumbnail, as far as the patient is concerned.
    void showPatient(int patient);

    ChooserPatients patients;
    FaceAnimator face;
};

// A scene holding the layer, ready for the harness to run.
engine::ScenePtr sceneOf(std::shared_ptr<engine::Layer> layer);
