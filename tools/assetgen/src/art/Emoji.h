#pragma once

#include <cairo.h>

#include "../core/Geometry.h"

namespace assetgen {

inline constexpr int kEmojiCount = 12;

// Emoji 1..12 centred on the point: the small picker face and the big hopping face of the same
// number are this one drawing at two sizes.
void drawEmoji(cairo_t* cr, int number, Point centre, double radius);

}  // namespace assetgen
