#pragma once

#include <cairo.h>

#include <string>

#include "Colour.h"
#include "Geometry.h"

namespace assetgen {

struct TextStyle {
    std::string font = "Noto Sans Bold";  // a Pango font description without the size
    double pixelSize = 48;
    Colour fill = Colour::hex(0xffffff);
    Colour outline = Colour::hex(0x7a3b00);
    double outlineWidth = 8;
    double maxWidth = 0;  // 0: no limit; otherwise the text shrinks to fit
    std::string language;  // BCP 47 tag so Pango picks the right glyph forms (ja vs zh)
};

// Draws one line (or several, split on '\n') centred on the point, shaped by Pango: Arabic joins
// right to left, Devanagari forms its conjuncts, CJK falls back to the Noto CJK faces.
void drawText(cairo_t* cr, const std::string& utf8, const TextStyle& style, Point centre);

// Frees Pango's, cairo's and fontconfig's process-wide font caches; called once at the end so
// leak checkers see a clean exit.
void releaseFontCaches();

}  // namespace assetgen
