#include "phase2/Playarea2.h"

#include "app/Globals.h"

Playarea2::Playarea2()
    : SceneBase(TreatmentRow{.face = kPlayarea2Face, .moveLog = "POSX*%.0f,POSY*%.0f"},
                SceneRow{.className = "Playarea2", .analyticsScreen = "Pellwick_Playarea2", .overlay = &lng5}, 2) {}

bool Playarea2::build() {
    enableInput(true);
    addPlainSprite("Phase1_bg-ipad.png", {384, 512});
    addPlainSprite("Phase1_chair.png", {392.050659f, 141.561844f})->setVisible(false);
    addPatient();
    mouth.addMouthPart5(*this);
    mouth.addTeethOverlay(*this, OpenMouth::teethFromProgress());
    mouth.addMouthPart3And2(*this);
    mouth.addMouthPart1(*this);
    addForwardButton();
    startBlinking();
    addPhaseShell();
    addMenuButton();
    return true;
}
