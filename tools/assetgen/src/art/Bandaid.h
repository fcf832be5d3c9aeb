#pragma once

#include <cairo.h>

#include "../core/Geometry.h"

namespace assetgen {

inline constexpr int kBandaidDesigns = 15;

// Band-aid design 1..15 lying flat in the box (origin at its top left). The picker shows the
// same design standing up, so the player sees on the scar what they picked.
void drawBandaid(cairo_t* cr, int design, Point origin, Size box);

}  // namespace assetgen
