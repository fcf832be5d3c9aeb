#pragma once

#include "app/SceneFlow.h"

#include <layout/PlayArea3.h>

// One laser machine of phase three: where it stands, where it docks on the mouth and which
// close-up its zoom slider opens.
struct LaserRow {
    const char* image;
    layout::playarea3::Laser place;
    // The scene's pendingCloseUp once this laser's slider is through.
    int pendingCloseUp;
    flow::CloseUp closeUp;
};
