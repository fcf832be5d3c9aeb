#include "phase1/Playarea1.h"

#include "app/Globals.h"

Playarea1::Playarea1()
    : SceneBase(TreatmentRow{.face = kPlayarea1Face, .moveLog = "POSX*%.0f,POSY*%.0f"},
                SceneRow{.className = "Playarea1", .analyticsScreen = "Pellwick_Playarea1", .overlay = &lng4}, 1) {}

bool Playarea1::build() {
    enableInput(true);
    addPlainSprite("Phase1_bg-ipad.png", {384, 512});
    addPlainSprite("Phase1_chair.png", {392.050659f, 141.561844f})->setVisible(false);
    addPatient();
    mouth.addMouthPart5(*this);
    mouth.addTeethOverlay(*this, OpenMouth::teethFromProgress());
    mouth.addMouthPart3And2(*this);
    mouth.addMouthLayer(*this);
    mouth.addMouthPart1(*mouth.mouthLayer);
    addForwardButton();
    startBlinking();
    addPhaseShell();
    addMenuButton();
    return true;
}
