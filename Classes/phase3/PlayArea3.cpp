#include "phase3/PlayArea3.h"

#include "app/Globals.h"
#include "phase4/PlayArea4.h"

PlayArea3::PlayArea3()
    : SceneBase(SceneRow{.className = "PlayArea3", .analyticsScreen = "Pellwick_PlayArea3", .overlay = &lng6},
                PhaseRow{.nextPhase = &PlayArea4::scene, .emptyTextureCache = true}) {}

bool PlayArea3::build() {
    addPhaseShell();
    return true;
}
