/*
 * Draws an open mouth in layers, each by its own function: cavity, teeth, gums, lips and tongue.
 * The first four share one opening, set by kCentre and the three sizes after it: openingPath
 * traces it and rim gives points on the same curve, so the two must agree. The layers inside are
 * grown or clipped slightly past its edge, where the ring of the lips can cover the join. The
 * tongue takes its place from the layout and has sizes of its own, so it does not follow a change
 * to the opening.
 */
#include "Mouth.h"

#include <algorithm>
#include <cmath>

#include "../core/Canvas.h"
#include "../core/Geometry.h"
#include "../core/Paint.h"

#include <layout/Mouth.h>

namespace assetgen {
namespace {

// The opening: flatter above (it has to stay clear of the eyes), deep below, and narrower than
// the face by a cheek on each side.
const Point kCentre = fromDesign(384, 540);
constexpr double kHalfWidth = 128;
constexpr double kTop = 76;
constexpr double kBottom = 118;

// Adds to the current path without clearing it: drawLips relies on that to put two openings in one
// path. grow widens each side, while growTop and growBottom move the top and bottom alone.
void openingPath(cairo_t* cr, double grow = 0, double growTop = 0, double growBottom = 0) {
    const double hw = kHalfWidth + grow;
    const double top = kTop + growTop;
    const double bottom = kBottom + growBottom;
    const double k = 0.5523;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kCentre.x - hw, kCentre.y);
    cairo_curve_to(cr, kCentre.x - hw, kCentre.y - top * k, kCentre.x - hw * k, kCentre.y - top, kCentre.x, kCentre.y - top);
    cairo_curve_to(cr, kCentre.x + hw * k, kCentre.y - top, kCentre.x + hw, kCentre.y - top * k, kCentre.x + hw, kCentre.y);
    cairo_curve_to(cr, kCentre.x + hw, kCentre.y + bottom * k, kCentre.x + hw * k, kCentre.y + bottom, kCentre.x,
                   kCentre.y + bottom);
    cairo_curve_to(cr, kCentre.x - hw * k, kCentre.y + bottom, kCentre.x - hw, kCentre.y + bottom * k, kCentre.x - hw,
                   kCentre.y);
    cairo_close_path(cr);
}

// A point on the rim of the opening, t from -1 (left corner) to 1 (right corner).
Point rim(double t, bool upper) {
    const double c = std::clamp(t, -1.0, 1.0);
    // The clamp keeps the root real when t overshoots. t is a share of the half width, not an
    // angle: 0.6 gives x = 76.8 and a point 60.8 above the centre or 94.4 below it.
    const double rise = std::sqrt(1 - c * c) * (upper ? -kTop : kBottom);
    return {kCentre.x + c * kHalfWidth, kCentre.y + rise};
}

struct ToothLook {
    Colour enamel;
    Colour outline;
};

ToothLook toothLook(TeethState state) {
    switch (state) {
        case TeethState::Bad: return {Colour::hex(0xe6cf7e), Colour::hex(0x8a6a2a)};
        case TeethState::Brushed: return {Colour::hex(0xf6f2e6), Colour::hex(0x9a9080)};
        case TeethState::White: return {Colour::hex(0xffffff), Colour::hex(0x8aa6c8)};
    }
    return {};
}

void toothRow(cairo_t* cr, TeethState state, bool upper) {
    const ToothLook look = toothLook(state);
    const int count = 8;
    for (int i = 0; i < count; ++i) {
        // Eight teeth spread from -0.86 to 0.86, clear of the corners and about 31 apart in x.
        // Those near the middle are about 37 wide, so there each tooth overlaps the one before it.
        const double t = -0.86 + 1.72 * i / (count - 1);
        const Point base = rim(t, upper);
        const double front = 1 - std::abs(t);
        const double w = 30 + 8 * front;
        const double h = (upper ? 40 : 30) + 14 * front;
        const double tilt = std::atan2(upper ? kTop * t : -kBottom * t, kHalfWidth * 1.6) * 0.9;
        SavedState s(cr);
        cairo_translate(cr, base.x, base.y);
        cairo_rotate(cr, upper ? tilt : -tilt);
        // The root goes 6 past the rim, above it for upper teeth and below it for lower ones,
        // beyond the 2 that the clip in drawTeeth allows.
        const double y0 = upper ? -6 : -h + 6;
        roundedRectPath(cr, -w / 2, y0, w, h, 12);
        setColour(cr, look.enamel);
        cairo_fill_preserve(cr);
        setColour(cr, look.outline);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        glint(cr, {-w * 0.18, y0 + h * (upper ? 0.55 : 0.4)}, w * 0.12, h * 0.2, state == TeethState::White ? 0.95 : 0.6);
        // Teeth 1, 4 and 7 of a row stay unstained, which looks irregular yet comes out the same
        // on each run.
        if (state == TeethState::Bad && (i % 3 != 1)) {
            ellipsePath(cr, {w * 0.15, y0 + h * (upper ? 0.7 : 0.3)}, 5 + (i % 2) * 2, 4);
            setColour(cr, Colour::hex(0x8a5a22, 0.8));
            cairo_fill(cr);
        }
    }
}

}  // namespace

void drawMouthCavity(cairo_t* cr) {
    // Grown by 4 past the inner edge of the lips, so no gap shows between the two.
    openingPath(cr, 4, 4, 4);
    cairo_pattern_t* p = cairo_pattern_create_radial(kCentre.x, kCentre.y + 20, 10, kCentre.x, kCentre.y, kHalfWidth);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.30, 0.04, 0.10);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.16, 0.24);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The back of the throat.
    ellipsePath(cr, {kCentre.x, kCentre.y + 4}, 60, 40);
    setColour(cr, Colour::hex(0x3a0914, 0.7));
    cairo_fill(cr);
}

void drawTeeth(cairo_t* cr, TeethState state) {
    SavedState s(cr);
    openingPath(cr, 2, 2, 2);
    cairo_clip(cr);
    toothRow(cr, state, false);
    toothRow(cr, state, true);
    if (state == TeethState::White) {
        for (double t : {-0.45, 0.15, 0.6}) {
            const Point p = rim(t, true);
            starPath(cr, {p.x + 6, p.y + 26}, 12, 4, 4);
            setColour(cr, Colour::hex(0xffffff));
            cairo_fill(cr);
        }
    }
}

void drawGums(cairo_t* cr) {
    SavedState s(cr);
    openingPath(cr, 2, 2, 2);
    cairo_clip(cr);
    const Colour gum = Colour::hex(0xf07f95);
    for (bool upper : {true, false}) {
        cairo_new_path(cr);
        // This edge of the band runs left to right 10 outside the rim, where the clip cuts it off
        // except close to the corners. The second loop comes back along the visible edge to
        // complete the strip.
        for (int i = 0; i <= 40; ++i) {
            const Point p = rim(-1 + i / 20.0, upper);
            cairo_line_to(cr, p.x, p.y + (upper ? -10 : 10));
        }
        for (int i = 40; i >= 0; --i) {
            const double t = -1 + i / 20.0;
            const Point p = rim(t, upper);
            // Waves the visible edge: the band reaches 12 inside the rim at t = 0 and 16 at t =
            // 1/7, repeating every 2/7.
            const double scallop = 4 * std::abs(std::sin(t * M_PI * 3.5));
            cairo_line_to(cr, p.x, p.y + (upper ? 12 + scallop : -12 - scallop));
        }
        cairo_close_path(cr);
        paintShape(cr, gum, 3);
    }
    // Soft shadow in the corners of the open jaw.
    for (double dir : {-1.0, 1.0}) {
        ellipsePath(cr, {kCentre.x + dir * (kHalfWidth - 8), kCentre.y}, 30, 60);
        setColour(cr, Colour::hex(0x2a0610, 0.35));
        cairo_fill(cr);
    }
}

void drawLips(cairo_t* cr, const Colour& lips) {
    // Under the even-odd rule the smaller opening inside the larger leaves a ring, 15 thick at the
    // sides, 11 above and 22 below. The path must be empty on entry. The preserve calls keep it
    // for the final stroke, which outlines both edges.
    openingPath(cr, 15, 11, 22);
    openingPath(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColour(cr, lips);
    cairo_fill_preserve(cr);
    {
        SavedState s(cr);
        cairo_clip_preserve(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, kCentre.y - kTop, 0, kCentre.y + kBottom + 22);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.0);
        cairo_pattern_add_color_stop_rgba(p, 0.75, 1, 1, 1, 0.0);
        // The ramp spans 216, so this peak lies about 123 below the centre, on the lower lip,
        // which runs from 118 to 140 at the middle. The upper lip gets no shine.
        cairo_pattern_add_color_stop_rgba(p, 0.92, 1, 1, 1, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
    }
    // The rule was set outside the saved state, so it has to be put back by hand.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColour(cr, lips.darker(0.5));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void drawTongue(cairo_t* cr) {
    const Point c = fromDesign(layout::mouth::kUpperLip);
    const double hw = 114;
    const double top = c.y - 80;
    const double bottom = c.y + 84;
    cairo_move_to(cr, c.x - hw, top + 30);
    // The handles at top - 6 only pull the curve: its middle comes to top + 3, which gives a
    // gently rounded upper edge.
    cairo_curve_to(cr, c.x - hw + 10, top - 6, c.x + hw - 10, top - 6, c.x + hw, top + 30);
    cairo_curve_to(cr, c.x + hw + 12, top + 110, c.x + 70, bottom, c.x, bottom);
    cairo_curve_to(cr, c.x - 70, bottom, c.x - hw - 12, top + 110, c.x - hw, top + 30);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0xf4788c), 6);
    cairo_move_to(cr, c.x, top + 26);
    cairo_curve_to(cr, c.x + 4, top + 70, c.x - 4, top + 110, c.x, bottom - 40);
    strokeLine(cr, Colour::hex(0xc94a62), 6);
    glint(cr, {c.x - 60, top + 40}, 26, 10, 0.45);
}

}  // namespace assetgen
