#pragma once

#include <cairo.h>

#include "Eyes.h"
#include "Mouth.h"
#include "PatientLook.h"

namespace assetgen {

// The whole patient in the game's drawing order, for the pictures that show a patient as one
// piece (chooser thumbnails, review sheets).
struct FigurePose {
    LidPose lids = eyelidFrames(Side::Left)[4].pose;
    bool liftedBrows = false;
    bool openMouth = true;
    TeethState teeth = TeethState::White;
};

void drawPatientFigure(cairo_t* cr, const PatientLook& look, const FigurePose& pose);

}  // namespace assetgen
