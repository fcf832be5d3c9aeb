#pragma once

#include "app/PhaseScene.h"
#include "patient/FaceOperations.h"
#include "patient/FaceSettings.h"
#include "patient/OpenMouth.h"
#include "patient/PatientRig.h"

#include <engine/Touch.h>

// What sets one treatment phase's patient handling apart.
struct TreatmentRow {
    FaceSettings face;
    // The debug line every finger move writes, with the touch's x and y.
    const char* moveLog = "POSX*%.0f,POSY*%.0f";
};

// A treatment phase with the patient in the chair: the rig, the open mouth, the living face
// and its blink wiring. The patient blinks every 5 s while no finger is down; a finger down
// holds the blink, its moves draw the eyes, and lifting it sends the eyes home and restarts
// the 5 s count. Each phase adds what its touches do in the hooks, between those steps.
class TreatmentScene : public FaceOperations<PhaseScene> {
public:
    TreatmentScene(TreatmentRow treatment, SceneRow row, int phase);

    void touchesBegan(const engine::TouchSet& touches) final;
    void touchesMoved(const engine::TouchSet& touches) final;
    void touchesEnded(const engine::TouchSet& touches) final;

    PatientRig rig;
    OpenMouth mouth;

protected:
    // The room every phase shares (its backdrop and the hidden chair), then the patient
    // SelectedCharacter built and placed in the chair, the face pointed at it.
    void addPatient();
    // The open mouth over the patient, its teeth as the treatment has left them.
    void addMouthAsTreatedSoFar();

    // After lastTouch is stored and the blink held.
    virtual void onTouchBegan(const engine::Touch&) {}
    // After the move is logged and the eyes follow.
    virtual void onTouchMoved(const engine::Touch&) {}
    // After the eyes went home; the blink restarts after this.
    virtual void onTouchEnded(const engine::Touch&) {}

private:
    TreatmentRow treatment_;
};
