#pragma once

#include <cairo.h>

#include "../core/Colour.h"

// Full-screen backgrounds, 768 x 1024, drawn for the game's portrait canvas.
namespace assetgen {

void drawClinicWall(cairo_t* cr, const Colour& wall, const Colour& trim);
void drawSunnyMeadow(cairo_t* cr);
void drawInsideMouth(cairo_t* cr);
void drawOpenMouthCloseUp(cairo_t* cr);
void drawSplash(cairo_t* cr);

}  // namespace assetgen
