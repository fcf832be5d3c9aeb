#pragma once

#include <cairo.h>

#include "PatientLook.h"

// The patient's head and body parts, each drawn in place on the screen canvas so that all of a
// patient's images line up when the game puts them at their rig positions.
namespace assetgen {

enum class Side { Left, Right };

void drawBody(cairo_t* cr, const PatientLook& look);
void drawEar(cairo_t* cr, const PatientLook& look, Side side);
void drawFace(cairo_t* cr, const PatientLook& look);
void drawBeard(cairo_t* cr, const PatientLook& look);
// Everything of the head that lies under the eyes (face and beard), for the eyelid images'
// frames and shut lids, which must not be told from the face round them.
void drawFaceAroundEyes(cairo_t* cr, const PatientLook& look);
void drawHair(cairo_t* cr, const PatientLook& look);
void drawSecondHair(cairo_t* cr, const PatientLook& look);
// A laughing mouth, for pictures of the patient without the open mouth (the chooser thumbnails).
void drawSmile(cairo_t* cr, const PatientLook& look);

}  // namespace assetgen
