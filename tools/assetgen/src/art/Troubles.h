#pragma once

#include <cairo.h>

#include "../core/Colour.h"
#include "../core/Geometry.h"

// The things the player treats, each drawn centred on a point and filling about the given size.
namespace assetgen {

void drawGerm(cairo_t* cr, Point c, double radius, int variant);
void drawSore(cairo_t* cr, Point c, double radius, int variant);
void drawMucus(cairo_t* cr, Point c, double w, double h, int variant);
void drawFoam(cairo_t* cr, Point c, double w, double h);
void drawWaterPool(cairo_t* cr, Point c, double w, double h);
void drawChocolate(cairo_t* cr, Point c, double radius, int variant);
void drawScar(cairo_t* cr, Point c, double w, double h);
void drawSwelling(cairo_t* cr, Point c, double w, double h);
void drawGlassShard(cairo_t* cr, Point c, double w, double h, int variant);
void drawDecay(cairo_t* cr, Point c, double radius, int variant);
void drawAbscess(cairo_t* cr, Point c, double radius, int variant);
void drawScrape(cairo_t* cr, Point c, double w, double h, int variant);
void drawCreamBlob(cairo_t* cr, Point c, double w, double h);
// A germ bursting, t from 0 (just hit) to 1 (gone).
void drawBlast(cairo_t* cr, Point c, double radius, double t, const Colour& splash);
// A tooth, smiling when happy; used by the mascots and the hint cards.
void drawTooth(cairo_t* cr, Point c, double w, double h, const Colour& enamel, bool face);

}  // namespace assetgen
