#pragma once

#include <cairo.h>

#include <vector>

#include "../core/Geometry.h"
#include "PatientParts.h"

namespace assetgen {

// How far the lids cover an eye in one eyelid frame.
struct LidPose {
    double upperInner = 0;  // cover of the upper lid at the nose side, 0 open .. 1 shut
    double upperOuter = 0;  // and at the temple side (different for the puzzled look)
    double lower = 0;       // cover of the lower lid rising in a squeeze
    enum class Closed { No, Content, Blink } closed = Closed::No;
};

struct EyelidFrame {
    int number;
    LidPose pose;
};

// Frames 1 to 10 and 13 to 16, in the meaning the face animation gives them.
const std::vector<EyelidFrame>& eyelidFrames(Side side);

void drawEyeWhite(cairo_t* cr, const PatientLook& look, Side side);
void drawEyeball(cairo_t* cr, const PatientLook& look, Side side);
void drawEyelid(cairo_t* cr, const PatientLook& look, Side side, const LidPose& pose);
// One size for every frame of an eye: the game swaps frames on the same sprite.
Size eyelidSize(const PatientLook& look, Side side);
void drawBrow(cairo_t* cr, const PatientLook& look, Side side, bool lifted);
Size browSize();

}  // namespace assetgen
