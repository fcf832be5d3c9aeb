#pragma once

#include <engine/Point.h>

// Where the patient sits: the treatment scenes' chair or the chooser's, which differ only in
// patient 1's eyeballs.
enum class Seat { Treatment, Chooser };

// A canvas position for every part of the rig, extras included.
struct RigPositions {
    engine::Point body, hair2, earL, earR, face, beard, eyeWhiteL, eyeWhiteR, eyeballL, eyeballR,
        eyelidL, eyelidR, eyebrowL, eyebrowR, hair;
};

// Where CharacterDesign puts each part; patient 4 keeps these when placed.
const RigPositions& defaultPositions();
// Where SetCharacterPosition puts each part of the patient (1..4).
RigPositions seatedPositions(int patient, Seat seat);
