#pragma once

#include <cairo.h>

#include "../core/Colour.h"

// Full-screen backgrounds, 768 x 1024, drawn for the game's portrait canvas.
namespace assetgen {

// The treatment room's wall; the chooser's keeps its window, lamp and wall clear of the buttons
// it shows over them (a narrower lamp left of the back button, no picture behind the thumbnails).
struct ClinicWall {
    Colour wall, trim;
    double lampX = 384;
    double lampHalfWidth = 90;
    double windowShift = 0;
    bool picture = true;
};
void drawClinicWall(cairo_t* cr, const ClinicWall& room);
void drawSunnyMeadow(cairo_t* cr);
void drawInsideMouth(cairo_t* cr);
void drawOpenMouthCloseUp(cairo_t* cr);
void drawSplash(cairo_t* cr);

}  // namespace assetgen
