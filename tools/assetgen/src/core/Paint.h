#pragma once

#include <cairo.h>

#include "Colour.h"
#include "Geometry.h"

// The house style: a flat fill, a soft light from the upper left, and a clean outline in a
// darker shade of the fill's own colour.
namespace assetgen {

void setColour(cairo_t* cr, const Colour& c);

// Fills the current path in the house style and keeps nothing of the path afterwards.
void paintShape(cairo_t* cr, const Colour& base, double outline = 5.0);
// Same fill and shade, without an outline (for parts that sit inside an outlined shape).
void paintSoft(cairo_t* cr, const Colour& base);
// Outline only, round caps and joins.
void strokeLine(cairo_t* cr, const Colour& c, double width);
// A tube along the current path: stroked wide in its rim colour, then narrower in its body's.
void strokeTube(cairo_t* cr, const Colour& rim, double rimWidth, const Colour& body, double bodyWidth);

void ellipsePath(cairo_t* cr, Point centre, double rx, double ry);
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void starPath(cairo_t* cr, Point centre, double outer, double inner, int points, double rotation = 0);

// A white gloss spot: the small reflection that makes a cartoon surface look round.
void glint(cairo_t* cr, Point centre, double rx, double ry, double alpha = 0.75);
// A soft light that fades out to its edge: roundness on skin and cloth without a hard spot.
void softLight(cairo_t* cr, Point centre, double rx, double ry, double alpha);
// A soft round shadow under an object standing on something.
void dropShadow(cairo_t* cr, Point centre, double rx, double ry, double alpha = 0.25);

}  // namespace assetgen
