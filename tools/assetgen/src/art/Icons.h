#pragma once

#include <cairo.h>

#include "../core/Colour.h"
#include "../core/Geometry.h"

namespace assetgen {

enum class Icon { Globe, Home, ArrowRight, ArrowLeft, SoundOn, SoundOff, Gear, Share, Close, Play, Smiley };

// A white glyph centred on the point, about 2 * radius across.
void drawIcon(cairo_t* cr, Icon icon, Point centre, double radius);

// A round candy-like button with a glyph; squashY > 1 draws it taller so that the game's
// 0.8 vertical scale on some buttons shows it round.
void drawRoundButton(cairo_t* cr, Size size, const Colour& colour, Icon icon, double squashY = 1.0);

}  // namespace assetgen
