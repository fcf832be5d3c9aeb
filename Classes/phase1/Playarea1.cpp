#include "phase1/Playarea1.h"

#include "app/Globals.h"
#include "phase2/Playarea2.h"

Playarea1::Playarea1()
    : SceneBase(SceneRow{.className = "Playarea1", .analyticsScreen = "Pellwick_Playarea1", .overlay = &lng4},
                PhaseRow{.nextPhase = &Playarea2::scene, .emptyTextureCache = false}) {}

bool Playarea1::build() {
    addPhaseShell();
    return true;
}
