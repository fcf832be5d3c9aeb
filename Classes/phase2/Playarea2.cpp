#include "phase2/Playarea2.h"

#include "app/Globals.h"
#include "phase3/PlayArea3.h"

Playarea2::Playarea2()
    : SceneBase(SceneRow{.className = "Playarea2", .analyticsScreen = "Pellwick_Playarea2", .overlay = &lng5},
                PhaseRow{.nextPhase = &PlayArea3::scene, .emptyTextureCache = true}) {}

bool Playarea2::build() {
    addPhaseShell();
    return true;
}
