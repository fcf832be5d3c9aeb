#include "phase4/PlayArea4.h"

#include "app/Globals.h"

PlayArea4::PlayArea4()
    : SceneBase(TreatmentRow{.face = kPlayArea4Face, .moveLog = "POSX*%f,POSY*%f"},
                SceneRow{.className = "PlayArea4", .analyticsScreen = "Pellwick_PlayArea4", .overlay = &lng7}, 4) {}

bool PlayArea4::build() {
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
