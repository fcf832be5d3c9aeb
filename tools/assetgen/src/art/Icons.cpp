/*
 * Draws the white button glyphs as vector paths and the round button that carries one. A glyph is
 * laid out in fractions of its radius round a centre, with y growing downwards, so the same
 * numbers serve any size. Solid shapes such as the arrow are filled, then stroked along the same
 * path, which rounds their corners and fattens them by half the line width. The button stacks
 * ellipses from the dark base up to the gloss and puts the glyph on last, so the order of those
 * steps is the order of the layers.
 */
#include "Icons.h"

#include <cmath>

#include "../core/Canvas.h"
#include "../core/Paint.h"

namespace assetgen {
namespace {

const Colour kGlyph = Colour::hex(0xffffff);

// dir is 1 for right and -1 for left: it multiplies every x offset, so both arrows share one
// outline. At r = 50 the tip lies 40 from the centre, and half of the 8 wide stroke brings it to
// about 44.
void arrow(cairo_t* cr, Point c, double r, double dir) {
    cairo_move_to(cr, c.x - dir * r * 0.7, c.y - r * 0.22);
    cairo_line_to(cr, c.x + dir * r * 0.05, c.y - r * 0.22);
    cairo_line_to(cr, c.x + dir * r * 0.05, c.y - r * 0.62);
    cairo_line_to(cr, c.x + dir * r * 0.8, c.y);
    cairo_line_to(cr, c.x + dir * r * 0.05, c.y + r * 0.62);
    cairo_line_to(cr, c.x + dir * r * 0.05, c.y + r * 0.22);
    cairo_line_to(cr, c.x - dir * r * 0.7, c.y + r * 0.22);
    cairo_close_path(cr);
    setColour(cr, kGlyph);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, r * 0.16);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

// Takes up the left side, from -0.75 r to 0.05 r, and leaves the right for waves or a cross.
// Callers shift the centre left by 0.12 r, which puts the cone's mouth at -0.07 r.
void speaker(cairo_t* cr, Point c, double r) {
    cairo_move_to(cr, c.x - r * 0.75, c.y - r * 0.25);
    cairo_line_to(cr, c.x - r * 0.4, c.y - r * 0.25);
    cairo_line_to(cr, c.x + r * 0.05, c.y - r * 0.65);
    cairo_line_to(cr, c.x + r * 0.05, c.y + r * 0.65);
    cairo_line_to(cr, c.x - r * 0.4, c.y + r * 0.25);
    cairo_line_to(cr, c.x - r * 0.75, c.y + r * 0.25);
    cairo_close_path(cr);
    setColour(cr, kGlyph);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, r * 0.1);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

}  // namespace

void drawIcon(cairo_t* cr, Icon icon, Point c, double r) {
    switch (icon) {
        case Icon::Globe: {
            ellipsePath(cr, c, r * 0.78, r * 0.78);
            strokeLine(cr, kGlyph, r * 0.14);
            ellipsePath(cr, c, r * 0.34, r * 0.78);
            strokeLine(cr, kGlyph, r * 0.1);
            for (double dy : {-0.38, 0.0, 0.38}) {
                // Half the chord of the 0.78 r circle at height dy, so the lines end on the
                // outline: 0.78 r at the middle and about 0.68 r at 0.38. A dy beyond 0.78 would
                // take the root of a negative number.
                const double half = r * 0.78 * std::sqrt(1 - dy * dy / (0.78 * 0.78));
                cairo_move_to(cr, c.x - half, c.y + dy * r);
                cairo_line_to(cr, c.x + half, c.y + dy * r);
                strokeLine(cr, kGlyph, r * 0.1);
            }
            break;
        }
        case Icon::Home:
            cairo_move_to(cr, c.x, c.y - r * 0.72);
            cairo_line_to(cr, c.x + r * 0.75, c.y - r * 0.05);
            cairo_line_to(cr, c.x + r * 0.5, c.y - r * 0.05);
            cairo_line_to(cr, c.x + r * 0.5, c.y + r * 0.65);
            cairo_line_to(cr, c.x + r * 0.15, c.y + r * 0.65);
            cairo_line_to(cr, c.x + r * 0.15, c.y + r * 0.25);
            cairo_line_to(cr, c.x - r * 0.15, c.y + r * 0.25);
            cairo_line_to(cr, c.x - r * 0.15, c.y + r * 0.65);
            cairo_line_to(cr, c.x - r * 0.5, c.y + r * 0.65);
            cairo_line_to(cr, c.x - r * 0.5, c.y - r * 0.05);
            cairo_line_to(cr, c.x - r * 0.75, c.y - r * 0.05);
            cairo_close_path(cr);
            setColour(cr, kGlyph);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, r * 0.1);
            cairo_fill_preserve(cr);
            cairo_stroke(cr);
            break;
        case Icon::ArrowRight: arrow(cr, c, r, 1); break;
        case Icon::ArrowLeft: arrow(cr, c, r, -1); break;
        case Icon::SoundOn:
            speaker(cr, {c.x - r * 0.12, c.y}, r);
            for (double k : {0.45, 0.75}) {
                // cairo_arc first draws a line from any current point to its start. speaker ends
                // with a stroke that empties the path, so the first wave is not tied to it.
                cairo_arc(cr, c.x - r * 0.05, c.y, r * k, -0.8, 0.8);
                strokeLine(cr, kGlyph, r * 0.12);
            }
            break;
        case Icon::SoundOff:
            speaker(cr, {c.x - r * 0.12, c.y}, r);
            cairo_move_to(cr, c.x + r * 0.2, c.y - r * 0.3);
            cairo_line_to(cr, c.x + r * 0.8, c.y + r * 0.3);
            cairo_move_to(cr, c.x + r * 0.8, c.y - r * 0.3);
            cairo_line_to(cr, c.x + r * 0.2, c.y + r * 0.3);
            strokeLine(cr, kGlyph, r * 0.14);
            break;
        case Icon::Gear: {
            starPath(cr, c, r * 0.8, r * 0.6, 8);
            setColour(cr, kGlyph);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, r * 0.16);
            cairo_fill_preserve(cr);
            cairo_stroke(cr);
            ellipsePath(cr, c, r * 0.26, r * 0.26);
            // Translucent black darkens the hub instead of cutting a hole, so the button's colour
            // does not show through.
            setColour(cr, Colour::hex(0x000000, 0.3));
            cairo_fill(cr);
            break;
        }
        case Icon::Share: {
            const Point a{c.x + r * 0.45, c.y - r * 0.5}, b{c.x - r * 0.45, c.y}, d{c.x + r * 0.45, c.y + r * 0.5};
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
            cairo_line_to(cr, d.x, d.y);
            strokeLine(cr, kGlyph, r * 0.14);
            for (Point p : {a, b, d}) {
                ellipsePath(cr, p, r * 0.22, r * 0.22);
                setColour(cr, kGlyph);
                cairo_fill(cr);
            }
            break;
        }
        case Icon::Close:
            cairo_move_to(cr, c.x - r * 0.45, c.y - r * 0.45);
            cairo_line_to(cr, c.x + r * 0.45, c.y + r * 0.45);
            cairo_move_to(cr, c.x + r * 0.45, c.y - r * 0.45);
            cairo_line_to(cr, c.x - r * 0.45, c.y + r * 0.45);
            strokeLine(cr, kGlyph, r * 0.24);
            break;
        case Icon::Play:
            // The triangle reaches further right than left because its weight sits near the flat
            // side: the mean x of its corners is about -0.03 r, so it looks centred.
            cairo_move_to(cr, c.x - r * 0.35, c.y - r * 0.6);
            cairo_line_to(cr, c.x + r * 0.62, c.y);
            cairo_line_to(cr, c.x - r * 0.35, c.y + r * 0.6);
            cairo_close_path(cr);
            setColour(cr, kGlyph);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, r * 0.18);
            cairo_fill_preserve(cr);
            cairo_stroke(cr);
            break;
        case Icon::Smiley:
            ellipsePath(cr, c, r * 0.8, r * 0.8);
            paintShape(cr, Colour::hex(0xffd23f), r * 0.08);
            for (double dir : {-1.0, 1.0}) {
                ellipsePath(cr, {c.x + dir * r * 0.28, c.y - r * 0.2}, r * 0.09, r * 0.14);
                setColour(cr, Colour::hex(0x5a3000));
                cairo_fill(cr);
            }
            // With y downwards, the angles from 0.35 to pi - 0.35 pass through the bottom of the
            // circle, which makes a smile.
            cairo_arc(cr, c.x, c.y + r * 0.02, r * 0.45, 0.35, M_PI - 0.35);
            strokeLine(cr, Colour::hex(0x5a3000), r * 0.1);
            break;
    }
}

void drawRoundButton(cairo_t* cr, Size size, const Colour& colour, Icon icon, double squashY) {
    SavedState s(cr);
    cairo_scale(cr, 1.0, squashY);
    const double w = size.width;
    // Dividing by the scale makes the button fit the real height once cairo stretches it. A 100 by
    // 125 image with squashY 1.25 gives h = 100 and r = 45: 90 wide and 112.5 tall, which a 0.8
    // vertical scale turns back into 90. squashY must not be 0.
    const double h = size.height / squashY;
    const Point c{w / 2, h / 2};
    // A coloured button in a white rim on a dark base: it stands out on grass, sky and walls
    // alike, and keeps clear of its image's border.
    const double r = std::min(w, h) / 2 - 5;
    // The base reaches r below the centre and the white rim only 0.9 r, so a dark crescent shows
    // beneath the rim.
    ellipsePath(cr, {c.x, c.y + r * 0.05}, r * 0.95, r * 0.95);
    setColour(cr, colour.darker(0.55));
    cairo_fill(cr);
    ellipsePath(cr, {c.x, c.y - r * 0.03}, r * 0.93, r * 0.93);
    setColour(cr, Colour::hex(0xffffff));
    cairo_fill_preserve(cr);
    setColour(cr, colour.darker(0.55));
    // The floor of 2.5 keeps the outline visible on small buttons; the share of r takes over above
    // about r = 71.
    cairo_set_line_width(cr, std::max(2.5, r * 0.035));
    cairo_stroke(cr);
    const Point body{c.x, c.y - r * 0.03};
    const double b = r * 0.8;
    // Reaches 1.02 b down while the coloured face over it stops at 0.92 b, which leaves a darker
    // lip that gives the button thickness.
    ellipsePath(cr, {body.x, body.y + b * 0.05}, b, b * 0.97);
    setColour(cr, colour.darker(0.3));
    cairo_fill(cr);
    ellipsePath(cr, {body.x, body.y - b * 0.02}, b * 0.96, b * 0.94);
    paintShape(cr, colour, 0);
    ellipsePath(cr, {body.x, body.y - b * 0.02}, b * 0.8, b * 0.78);
    paintSoft(cr, colour.lighter(0.12));
    glint(cr, {body.x - b * 0.42, body.y - b * 0.5}, b * 0.26, b * 0.12, 0.6);
    // Still inside the vertical scale, so the glyph is stretched along with the button.
    drawIcon(cr, icon, body, b * 0.68);
}

}  // namespace assetgen
