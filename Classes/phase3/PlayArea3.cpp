#include "phase3/PlayArea3.h"

#include "app/Globals.h"

PlayArea3::PlayArea3()
    : SceneBase(TreatmentRow{.face = kPlayArea3Face, .moveLog = "POSX*%f,POSY*%f"},
                SceneRow{.className = "PlayArea3", .analyticsScreen = "Pellwick_PlayArea3", .overlay = &lng6}, 3) {}

bool PlayArea3::build() {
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
