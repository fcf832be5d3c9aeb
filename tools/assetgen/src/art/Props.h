#pragma once

#include <cairo.h>

#include "../core/Geometry.h"

// Furniture and machines of the clinic, each filling a local box (origin top left).
namespace assetgen {

void drawDentalChair(cairo_t* cr, Size box);
void drawCounter(cairo_t* cr, Size box, double bottom);
void drawToolShelf(cairo_t* cr, Size box, double bottom);
void drawBrushCup(cairo_t* cr, Size box);
void drawHangingMirror(cairo_t* cr, Size box);
void drawBib(cairo_t* cr, Size box);
// The alarm clock: its dial centre is not the image centre, see the clock assets.
void drawClockFace(cairo_t* cr, Point dialCentre, double radius);
void drawClockHand(cairo_t* cr, Size box, bool pointsUp);
// The laser machine; mirrored puts its nozzle on the upper left instead of the upper right.
void drawLaserMachine(cairo_t* cr, Size box, bool mirrored);
void drawPulseRing(cairo_t* cr, Size box);
void drawZoomPad(cairo_t* cr, Size box);
void drawZoomKnob(cairo_t* cr, Size box);
void drawJoystickBase(cairo_t* cr, Size box);
void drawJoystickKnob(cairo_t* cr, Size box);
void drawMagnifier(cairo_t* cr, Size box);
void drawLensMarker(cairo_t* cr, Size box);
void drawViewFrame(cairo_t* cr, Size box);

}  // namespace assetgen
