#pragma once

#include <cairo.h>

#include <vector>

#include "../core/Geometry.h"
#include "PatientParts.h"

namespace assetgen {

// How the lids shape an eye in one eyelid frame. Covers run from 0 (the lid at the rim of the
// opening) to 1 (the lid across the whole opening).
struct LidPose {
    double upperInner = 0;  // upper lid at the nose side
    double upperOuter = 0;  // and at the temple side: higher there for a sad droop
    double lower = 0;       // the lower lid pushed up by a smiling or squeezed cheek
    // A shut eye is its lash line alone, hanging as in a blink.
    bool closed = false;
};

struct EyelidFrame {
    int number;
    LidPose pose;
};

// Frames 1 to 10 and 13 to 16, in the meaning the face animation gives them.
const std::vector<EyelidFrame>& eyelidFrames(Side side);

void drawEyeWhite(cairo_t* cr, const PatientLook& look, Side side);
void drawEyeball(cairo_t* cr, const PatientLook& look, Side side);
// The lids alone on a transparent ground, within the eye's socket: the white and the eyeball show
// wherever the eye is open.
void drawEyelid(cairo_t* cr, const PatientLook& look, Side side, const LidPose& pose);
// One size for every frame of an eye, the socket's: the game swaps frames on the same sprite.
Size eyelidSize(const PatientLook& look, Side side);
void drawBrow(cairo_t* cr, const PatientLook& look, Side side, bool lifted);
Size browSize();

}  // namespace assetgen
