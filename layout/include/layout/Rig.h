#pragma once

#include <layout/Canvas.h>

// Where each part of a patient sits on the canvas. The asset build draws every part around its
// point, so the parts line up when the game puts them back at the same points.
namespace layout {

// The treatment scenes' chair or the chooser's, which differ only in patient 1's eyeballs.
enum class Seat { Treatment, Chooser };

struct RigPositions {
    Spot body, hair2, earL, earR, face, beard, eyeWhiteL, eyeWhiteR, eyeballL, eyeballR, eyelidL, eyelidR, eyebrowL,
        eyebrowR, hair;
};

// The rig's own layout; patient 4 keeps it when seated.
const RigPositions& defaultPositions();
// Where the patient (1..4) sits on the seat; any other number keeps the default layout.
RigPositions seatedPositions(int patient, Seat seat);

} // namespace layout
