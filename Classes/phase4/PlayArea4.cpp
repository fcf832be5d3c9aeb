#include "phase4/PlayArea4.h"

#include "app/Globals.h"

PlayArea4::PlayArea4()
    : SceneBase(SceneRow{.className = "PlayArea4", .analyticsScreen = "Pellwick_PlayArea4", .overlay = &lng7},
                PhaseRow{}) {}

bool PlayArea4::build() {
    addPhaseShell();
    return true;
}
