#pragma once

#include <cairo.h>

#include "../core/Geometry.h"

// Tools the game builds from several sprites; each part drawn in its own local box.
namespace assetgen {

// The grip of the drill; the finger holds its upper right corner.
void drawDrillGrip(cairo_t* cr, Size box);
// The drill's neck and head; the burr's tip is the upper right corner. Frames 1 and 2 turn the burr.
void drawDrillHead(cairo_t* cr, Size box, int frame);
// The spinning ring of light over the whitener.
void drawWhitenerRing(cairo_t* cr, Size box);
// The injection set: a glass barrel with the needle up, the plunger rod below it, the medicine.
void drawSyringeBarrel(cairo_t* cr, Size box);
void drawSyringePlunger(cairo_t* cr, Size box);
void drawMedicine(cairo_t* cr, Size box);
// The laser's beam, rising from the bottom of its box.
void drawLaserBeam(cairo_t* cr, Size box);
// The tray that slides in to take glass pieces and the used band-aid.
void drawHandPlate(cairo_t* cr, Size box);

}  // namespace assetgen
