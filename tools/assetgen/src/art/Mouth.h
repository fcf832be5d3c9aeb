#pragma once

#include <cairo.h>

#include "../core/Colour.h"

// The open mouth laid over every treatment patient, drawn in place around the spots where the
// game puts its pieces (cavity, teeth, gums, lips, tongue) and where it puts the troubles.
namespace assetgen {

enum class TeethState { Bad, Brushed, White };

void drawMouthCavity(cairo_t* cr);
void drawTeeth(cairo_t* cr, TeethState state);
void drawGums(cairo_t* cr);
void drawLips(cairo_t* cr, const Colour& lips);
void drawTongue(cairo_t* cr);

}  // namespace assetgen
