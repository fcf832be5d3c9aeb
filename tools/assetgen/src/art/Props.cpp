#include "Props.h"

#include <cmath>
#include <utility>

#include "../core/Canvas.h"
#include "../core/Paint.h"
#include "../core/Text.h"
#include "Tools.h"
#include "Troubles.h"

namespace assetgen {
namespace {

// Four arrowheads round a centre, a quarter turn apart from `turn`: each a triangle from its
// point at `pointAt` to its base at `baseAt` (the point outside the base points outward).
void arrowRing(cairo_t* cr, Point c, double turn, double pointAt, double baseAt, double halfBase, Colour colour) {
    // With y growing downwards, a turn of 0 puts the arrowheads right, below, left and above; a
    // turn of an eighth puts them on the diagonals.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + turn;
        const Point point{c.x + std::cos(a) * pointAt, c.y + std::sin(a) * pointAt};
        const Point base{c.x + std::cos(a) * baseAt, c.y + std::sin(a) * baseAt};
        // The direction from the centre turned by a quarter, so the base lies square to the radius
        // and is twice `halfBase` wide.
        const Point side{-std::sin(a) * halfBase, std::cos(a) * halfBase};
        cairo_move_to(cr, point.x, point.y);
        cairo_line_to(cr, base.x + side.x, base.y + side.y);
        cairo_line_to(cr, base.x - side.x, base.y - side.y);
        cairo_close_path(cr);
        paintShape(cr, colour, 3);
    }
}
// The base colours of the props; the chair's inner panel, seat and foot take lighter or darker
// shades of them, so a change here carries through.
const Colour kChair = Colour::hex(0x4fb8e8);
const Colour kMetal = Colour::hex(0xc9d6e3);
}  // namespace

// The parts overlap from the top down so that each covers the joint before it: the headrest ends
// at 0.16 of the height where the back starts at 0.14, and the back ends at 0.70 where the seat
// starts at 0.66. Moving one part means checking its neighbour.
void drawDentalChair(cairo_t* cr, Size box) {
    const double w = box.width, h = box.height;
    // Headrest and back, seat, and the foot below.
    roundedRectPath(cr, w * 0.28, h * 0.02, w * 0.44, h * 0.14, 30);
    paintShape(cr, kChair, 6);
    roundedRectPath(cr, w * 0.12, h * 0.14, w * 0.76, h * 0.56, 60);
    paintShape(cr, kChair, 6);
    roundedRectPath(cr, w * 0.2, h * 0.2, w * 0.6, h * 0.44, 44);
    paintSoft(cr, kChair.lighter(0.25));
    roundedRectPath(cr, w * 0.04, h * 0.66, w * 0.92, h * 0.14, 30);
    paintShape(cr, kChair.darker(0.1), 6);
    roundedRectPath(cr, w * 0.44, h * 0.8, w * 0.12, h * 0.14, 8);
    paintShape(cr, kMetal, 5);
    ellipsePath(cr, {w / 2, h * 0.95}, w * 0.3, h * 0.04);
    paintShape(cr, kMetal.darker(0.1), 5);
}

// The counter and the tool tray are whole at their ends, so a wide window shows the room
// beside them; their fronts run on down to `bottom` (image units), past their image on the
// floor in the band a tall phone shows below the picture.
void drawCounter(cairo_t* cr, Size box, double bottom) {
    const double w = box.width, h = box.height;
    // The chooser places the image 6 left of the canvas's middle: its ends are 14 and 20 inside
    // the picture's sides, clear of them.
    constexpr double kLeftEnd = 20, kRightEnd = 8;
    roundedRectPath(cr, kLeftEnd + 6, h * 0.28, w - kLeftEnd - kRightEnd - 12, bottom - h * 0.28, 10);
    paintShape(cr, Colour::hex(0x7fd3c8), 6);
    roundedRectPath(cr, kLeftEnd + 12, bottom - 24, w - kLeftEnd - kRightEnd - 24, 18, 6);
    paintShape(cr, Colour::hex(0x5fb3a8), 4);
    roundedRectPath(cr, kLeftEnd, h * 0.12, w - kLeftEnd - kRightEnd, h * 0.16, 16);
    paintShape(cr, Colour::hex(0xffffff), 6);
    for (int i = 0; i < 3; ++i) {
        roundedRectPath(cr, 30 + i * (w - 60) / 3.0 + 10, h * 0.38, (w - 60) / 3.0 - 20, h * 0.52, 18);
        paintShape(cr, Colour::hex(0x9fe6dc), 4);
        roundedRectPath(cr, 30 + i * (w - 60) / 3.0 + (w - 60) / 6.0 - 30, h * 0.46, 60, 14, 7);
        paintShape(cr, kMetal, 3);
    }
}

void drawToolShelf(cairo_t* cr, Size box, double bottom) {
    const double w = box.width, h = box.height;
    // A tray: a white rim along the top, a deep blue front with a soft shadow under the rim.
    roundedRectPath(cr, 8, h * 0.3, w - 16, bottom - h * 0.3, 14);
    paintShape(cr, Colour::hex(0x5fb8e8), 6);
    cairo_rectangle(cr, 12, h * 0.34, w - 24, h * 0.08);
    setColour(cr, Colour::hex(0x1f5f8f, 0.25));
    cairo_fill(cr);
    roundedRectPath(cr, 4, h * 0.12, w - 8, h * 0.22, 22);
    paintShape(cr, Colour::hex(0xffffff), 6);
    cairo_move_to(cr, 30, h * 0.18);
    cairo_line_to(cr, w - 30, h * 0.18);
    strokeLine(cr, Colour::hex(0xffffff, 0.9), 6);
}

void drawBrushCup(cairo_t* cr, Size box) {
    const double w = box.width, h = box.height;
    // The brushes go first so that the cup, painted over them, hides whatever reaches below its
    // lip at 0.42 of the height and they seem to stand inside it.
    drawToolIcon(cr, ToolKind::Toothbrush, {w * 0.4, h * 0.3}, h * 0.75, h * 0.24, -1.25);
    drawToolIcon(cr, ToolKind::Toothbrush, {w * 0.62, h * 0.32}, h * 0.7, h * 0.22, -1.9);
    cairo_move_to(cr, w * 0.16, h * 0.42);
    cairo_line_to(cr, w * 0.84, h * 0.42);
    cairo_line_to(cr, w * 0.76, h * 0.98);
    cairo_line_to(cr, w * 0.24, h * 0.98);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0xff8fb8), 6);
    ellipsePath(cr, {w * 0.5, h * 0.68}, w * 0.12, w * 0.12);
    setColour(cr, Colour::hex(0xffffff, 0.8));
    cairo_fill(cr);
}

void drawHangingMirror(cairo_t* cr, Size box) {
    const double w = box.width, h = box.height;
    cairo_move_to(cr, w / 2, 0);
    cairo_line_to(cr, w / 2, h * 0.55);
    strokeLine(cr, Colour::hex(0x8a98a6), 10);
    // Both radii come from the width, which keeps the mirror round in a box of any shape. It
    // covers the lower end of the rod as long as 0.4 of the width is more than 0.17 of the height.
    ellipsePath(cr, {w / 2, h * 0.72}, w * 0.4, w * 0.4);
    paintShape(cr, kMetal, 6);
    ellipsePath(cr, {w / 2, h * 0.72}, w * 0.28, w * 0.28);
    paintSoft(cr, Colour::hex(0xdff4ff));
    glint(cr, {w * 0.4, h * 0.66}, w * 0.1, w * 0.05, 0.9);
}

void drawBib(cairo_t* cr, Size box) {
    const double w = box.width, h = box.height;
    cairo_move_to(cr, w * 0.1, h * 0.18);
    cairo_curve_to(cr, w * 0.3, h * 0.34, w * 0.7, h * 0.34, w * 0.9, h * 0.18);
    cairo_line_to(cr, w * 0.96, h * 0.85);
    cairo_curve_to(cr, w * 0.7, h * 0.98, w * 0.3, h * 0.98, w * 0.04, h * 0.85);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0x8fe0f0), 5);
    // One strap for each upper corner, leaning outwards to the top edge: the left goes from 0.1 to
    // 0.02 of the width, the right from 0.9 to 0.98. The clip comes after the strap to cover its
    // end.
    for (double x : {0.1, 0.9}) {
        cairo_move_to(cr, w * x, h * 0.2);
        cairo_line_to(cr, w * (x < 0.5 ? 0.02 : 0.98), 0);
        strokeLine(cr, Colour::hex(0x8a98a6), 5);
        ellipsePath(cr, {w * x, h * 0.22}, 9, 9);
        paintShape(cr, kMetal, 3);
    }
    cairo_move_to(cr, w * 0.2, h * 0.6);
    cairo_curve_to(cr, w * 0.4, h * 0.68, w * 0.6, h * 0.68, w * 0.8, h * 0.6);
    strokeLine(cr, Colour::hex(0xffffff, 0.6), 5);
}

// The clock reaches beyond `r`, so the caller must leave room: with r = 100 the bells rise to 117
// above the centre, the top knob to 124 and the legs end 112 below it, all before outlines. Legs,
// bells and stem are painted before the rim, which covers their inner ends.
void drawClockFace(cairo_t* cr, Point c, double r) {
    // An alarm clock: bells, legs, a red rim, big 12 3 6 9 and minute dots, and a cap at the
    // centre where the game turns the hands.
    for (double dir : {-1.0, 1.0}) {
        cairo_move_to(cr, c.x + dir * r * 0.55, c.y + r * 0.8);
        cairo_line_to(cr, c.x + dir * r * 0.8, c.y + r * 1.12);
        strokeLine(cr, Colour::hex(0xc0392b), 14);
        ellipsePath(cr, {c.x + dir * r * 0.62, c.y - r * 0.95}, r * 0.32, r * 0.22);
        paintShape(cr, Colour::hex(0xffd23f), 6);
    }
    cairo_move_to(cr, c.x, c.y - r * 1.0);
    cairo_line_to(cr, c.x, c.y - r * 1.14);
    strokeLine(cr, Colour::hex(0x8a98a6), 10);
    ellipsePath(cr, {c.x, c.y - r * 1.16}, 10, 8);
    paintShape(cr, Colour::hex(0xffd23f), 4);
    ellipsePath(cr, c, r, r);
    paintShape(cr, Colour::hex(0xff5a5a), 7);
    ellipsePath(cr, c, r * 0.84, r * 0.84);
    paintShape(cr, Colour::hex(0xfffbf0), 4);
    for (int i = 0; i < 60; ++i) {
        // Every fifth step is an hour, marked by its number instead, which leaves 48 dots.
        // Starting at three o'clock rather than twelve makes no difference, because both are
        // hours.
        if (i % 5 == 0) continue;
        const double a = i * M_PI / 30;
        ellipsePath(cr, {c.x + std::cos(a) * r * 0.74, c.y + std::sin(a) * r * 0.74}, 2.2, 2.2);
        setColour(cr, Colour::hex(0x9a8a8a));
        cairo_fill(cr);
    }
    const char* numbers[] = {"12", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
    for (int i = 0; i < 12; ++i) {
        // The quarter turn back puts entry 0, "12", at the top; as y grows downwards, rising
        // angles run clockwise. Entry 3 gets angle 0 and so "3" stands at the right.
        const double a = i * M_PI / 6 - M_PI / 2;
        TextStyle style;
        style.pixelSize = i % 3 == 0 ? r * 0.26 : r * 0.16;
        style.fill = i % 3 == 0 ? Colour::hex(0x3a2a4a) : Colour::hex(0x7a6a7a);
        style.outlineWidth = 0;
        // The four big numbers sit slightly nearer the centre than the others, as they take up
        // more room inside the ring of dots.
        const double at = i % 3 == 0 ? 0.6 : 0.63;
        drawText(cr, numbers[i], style, {c.x + std::cos(a) * r * at, c.y + std::sin(a) * r * at});
    }
    ellipsePath(cr, c, 14, 14);
    paintShape(cr, Colour::hex(0xff5a5a), 4);
}

void drawClockHand(cairo_t* cr, Size box, bool pointsUp) {
    // A tapered hand with a round tail; the fixed one stands up from the bottom of its image,
    // the turning one reaches right from the left end of its image, where the game pivots it.
    SavedState s(cr);
    // Drawn standing up; the turning hand's image lies on its side.
    double w = box.width, h = box.height;
    if (!pointsUp) {
        // Maps a point (x, y) to (width - y, x), using the width from before the swap. In a box of
        // 200 by 40 the tip, drawn at (20, 2), lands at (198, 20) and the tail's centre, drawn at
        // (20, 180), lands at (20, 20), the left end.
        cairo_translate(cr, w, 0);
        cairo_rotate(cr, M_PI / 2);
        std::swap(w, h);
    }
    const double half = w / 2;
    cairo_move_to(cr, half - w * 0.3, h - half);
    // The shoulders lie 0.7 widths down whatever the length, so the image must be longer than 1.2
    // times its width; in a shorter one the sides would fold back above the shoulders.
    cairo_line_to(cr, half - w * 0.14, w * 0.7);
    cairo_line_to(cr, half, 2);
    cairo_line_to(cr, half + w * 0.14, w * 0.7);
    cairo_line_to(cr, half + w * 0.3, h - half);
    // Runs from the right side through the bottom to the left, starting where the last line ended,
    // so the tail joins the sides without a step.
    cairo_arc(cr, half, h - half, w * 0.3, 0, M_PI);
    cairo_close_path(cr);
    paintShape(cr, pointsUp ? Colour::hex(0x3a2a4a) : Colour::hex(0x3fa8ff), 3.5);
}

void drawLaserMachine(cairo_t* cr, Size box, bool mirrored) {
    const double w = box.width, h = box.height;
    SavedState s(cr);
    // Maps x to width - x, so the emitter at 0.85 of the width lands at 0.15. Everything below is
    // laid out once, for the unmirrored machine.
    if (mirrored) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    // A laser wand leaning out of its charging stand; its emitter is the anchor, at the upper
    // right, where the rules dock it on the mouth. The left one glows blue, the right one pink.
    const Colour casing = Colour::hex(0xf4f7fb);
    const Colour trim = mirrored ? Colour::hex(0xff5fa8) : Colour::hex(0x3f8fff);
    const Colour glow = mirrored ? Colour::hex(0xff4f9f) : Colour::hex(0x3fd8ff);
    const Point tip{w * 0.85, h * 0.1};
    const Point butt{w * 0.3, h * 0.74};
    // The stand: a rounded dock with a charge light and the laser sign.
    dropShadow(cr, {w * 0.33, h * 0.95}, w * 0.3, 8, 0.3);
    roundedRectPath(cr, w * 0.08, h * 0.68, w * 0.5, h * 0.27, 22);
    paintShape(cr, trim, 5);
    roundedRectPath(cr, w * 0.13, h * 0.72, w * 0.4, h * 0.1, 12);
    paintSoft(cr, trim.lighter(0.35));
    ellipsePath(cr, {w * 0.48, h * 0.88}, 7, 7);
    paintShape(cr, Colour::hex(0x6fe05a), 2.5);
    const Point sign{w * 0.2, h * 0.885};
    cairo_move_to(cr, sign.x, sign.y - 15);
    cairo_line_to(cr, sign.x + 16, sign.y + 12);
    cairo_line_to(cr, sign.x - 16, sign.y + 12);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0xffd23f), 3);
    // The star sits 3 below the sign's reference point because that is the triangle's centre of
    // mass: its corners lie at -15, 12 and 12.
    starPath(cr, {sign.x, sign.y + 3}, 8, 3, 6);
    setColour(cr, Colour::hex(0x2a2a3a));
    cairo_fill(cr);
    // The wand: a fat pen from the stand to the emitter, with a grip and a metal nose.
    const double dx = tip.x - butt.x, dy = tip.y - butt.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    SavedState wand(cr);
    // From here the x axis runs along the wand, with the butt at 0 and the emitter at (len, 0), on
    // top of any mirroring. In a box of 100 by 100 the wand is about 84 long and tilts about 49
    // degrees upwards. Lengths along it mostly scale with `len`, while its thickness is fixed in
    // pixels.
    cairo_translate(cr, butt.x, butt.y);
    cairo_rotate(cr, std::atan2(dy, dx));
    roundedRectPath(cr, -10, -23, len * 0.74, 46, 22);
    paintShape(cr, casing, 5);
    for (double at : {0.16, 0.3}) {
        roundedRectPath(cr, len * at, -24, 14, 48, 6);
        paintShape(cr, trim, 3);
    }
    softLight(cr, {len * 0.45, -11}, len * 0.25, 5, 0.7);
    cairo_move_to(cr, len * 0.72, -20);
    cairo_line_to(cr, len * 0.94, -9);
    cairo_line_to(cr, len * 0.94, 9);
    cairo_line_to(cr, len * 0.72, 20);
    cairo_close_path(cr);
    paintShape(cr, kMetal, 4);
    // The emitter glows, with a little flash of light round it.
    for (int i = 0; i < 8; ++i) {
        // The offset of half a step keeps the rays off the wand's axis, so none runs straight back
        // along the nose. They start at 13, the radius of the disc painted next, which covers
        // their inner ends.
        const double a = i * M_PI / 4 + M_PI / 8;
        cairo_move_to(cr, len + std::cos(a) * 13, std::sin(a) * 13);
        cairo_line_to(cr, len + std::cos(a) * 21, std::sin(a) * 21);
        strokeLine(cr, glow.withAlpha(0.85), 3.5);
    }
    ellipsePath(cr, {len, 0}, 13, 13);
    paintShape(cr, glow, 3);
    ellipsePath(cr, {len, 0}, 5.5, 5.5);
    setColour(cr, Colour::hex(0xffffff));
    cairo_fill(cr);
}

void drawPulseRing(cairo_t* cr, Size box) {
    // A target on the mouth: rings, a centre spot and four arrows pointing in at it.
    const Point c{box.width / 2.0, box.height / 2.0};
    // Taken from the width alone, so the box should be square. The 10 left over holds the outer
    // half of the ring's line, which is 5.
    const double r = box.width / 2.0 - 10;
    ellipsePath(cr, c, r, r);
    setColour(cr, Colour::hex(0xffe45f, 0.4));
    // The path is kept through the fill and the first stroke, so the white dashes run exactly
    // along the middle of the orange ring, which shows on both sides and in the gaps.
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0xff7a2d));
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    setColour(cr, Colour::hex(0xffffff));
    cairo_set_line_width(cr, 5);
    cairo_set_dash(cr, (const double[]){16, 10}, 2, 0);
    cairo_stroke(cr);
    // Dashes stay set on the context, so without this the inner ring below would be dashed as
    // well.
    cairo_set_dash(cr, nullptr, 0, 0);
    ellipsePath(cr, c, r * 0.42, r * 0.42);
    setColour(cr, Colour::hex(0xff7a2d));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    ellipsePath(cr, c, r * 0.14, r * 0.14);
    paintShape(cr, Colour::hex(0xff4f5f), 3);
    // The base lies farther out than the point, which turns the arrows inwards. With r = 100 they
    // reach from 90 in to 58, clear of the inner ring at 42.
    arrowRing(cr, c, M_PI / 4, r * 0.58, r * 0.9, r * 0.16, Colour::hex(0xffffff));
}

namespace {

void magnifierIcon(cairo_t* cr, Point lens, double r, const Colour& rim, bool plus) {
    cairo_move_to(cr, lens.x + r * 0.7, lens.y + r * 0.7);
    cairo_line_to(cr, lens.x + r * 1.5, lens.y + r * 1.5);
    strokeLine(cr, Colour::hex(0x8a5a2a), r * 0.42);
    ellipsePath(cr, lens, r, r);
    setColour(cr, Colour::hex(0xdff6ff));
    cairo_fill_preserve(cr);
    setColour(cr, rim);
    // The lower limits keep the lines readable on a small icon: at the zoom pad's radius of 12 the
    // rim would be 2.64 wide and becomes 3, and the sign 2.16 and becomes 2.5.
    cairo_set_line_width(cr, std::max(3.0, r * 0.22));
    cairo_stroke(cr);
    cairo_move_to(cr, lens.x - r * 0.45, lens.y);
    cairo_line_to(cr, lens.x + r * 0.45, lens.y);
    if (plus) {
        cairo_move_to(cr, lens.x, lens.y - r * 0.45);
        cairo_line_to(cr, lens.x, lens.y + r * 0.45);
    }
    strokeLine(cr, Colour::hex(0x2f6faf), std::max(2.5, r * 0.18));
}

}  // namespace

void drawZoomPad(cairo_t* cr, Size box) {
    const double w = box.width, h = box.height;
    roundedRectPath(cr, 5, 9, w - 10, h - 14, 28);
    setColour(cr, Colour::hex(0x1f5f9f));
    cairo_fill(cr);
    roundedRectPath(cr, 5, 5, w - 10, h - 14, 28);
    paintShape(cr, Colour::hex(0xffffff), 5);
    // The slider: the knob rides this groove from the small lens to the big one, the way the
    // chevrons point. The groove lies low enough that the knob, centred on it, stays on the card.
    const double trackY = 60;
    roundedRectPath(cr, w * 0.12, trackY - 15, w * 0.68, 30, 15);
    paintShape(cr, Colour::hex(0xc8d8e8), 3);
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.42 + 0.11 * i);
        cairo_move_to(cr, x - 6, trackY - 9);
        cairo_line_to(cr, x + 4, trackY);
        cairo_line_to(cr, x - 6, trackY + 9);
        strokeLine(cr, Colour::hex(0x3f8fff), 5);
    }
    magnifierIcon(cr, {w * 0.89, trackY - 2}, 13, Colour::hex(0x3f8fff), true);
    // Below: a big lens over a tooth, what the slider does.
    const Point lens{w * 0.44, h * 0.66};
    const double r = h * 0.19;
    cairo_move_to(cr, lens.x + r * 0.7, lens.y + r * 0.7);
    cairo_line_to(cr, lens.x + r * 1.3, lens.y + r * 1.3);
    strokeLine(cr, Colour::hex(0x8a5a2a), 13);
    ellipsePath(cr, lens, r, r);
    setColour(cr, Colour::hex(0xdff6ff));
    cairo_fill(cr);
    drawTooth(cr, {lens.x, lens.y + 2}, r * 1.05, r * 1.15, Colour::hex(0xffffff), true);
    ellipsePath(cr, lens, r, r);
    setColour(cr, Colour::hex(0xffb938));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    glint(cr, {lens.x - r * 0.45, lens.y - r * 0.5}, r * 0.25, r * 0.12, 0.8);
}

void drawZoomKnob(cairo_t* cr, Size box) {
    // A fat grip for a thumb: ridges across the way it slides.
    const double w = box.width, h = box.height;
    roundedRectPath(cr, 5, 5, w - 10, h - 10, (w - 10) / 2);
    paintShape(cr, Colour::hex(0xff8a3d), 6);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, w * 0.5 + i * 12, h * 0.34);
        cairo_line_to(cr, w * 0.5 + i * 12, h * 0.66);
        strokeLine(cr, Colour::hex(0xc0581a), 5);
    }
    glint(cr, {w * 0.35, h * 0.2}, w * 0.12, h * 0.06);
}

void drawJoystickBase(cairo_t* cr, Size box) {
    // A round pad sunk into a rim, with a fat arrow for each way the knob can push.
    const Point c{box.width / 2.0, box.height / 2.0};
    const double r = box.width / 2.0 - 10;
    dropShadow(cr, {c.x, c.y + 4}, r + 2, r + 2, 0.3);
    ellipsePath(cr, c, r, r);
    paintShape(cr, Colour::hex(0x4a5f9f), 6);
    ellipsePath(cr, c, r * 0.62, r * 0.62);
    // The light inner circle is shifted upwards but stays inside the outer one (0.2 + 0.1 is below
    // 0.62); if it stuck out, cairo would spread the colours as a cone and not over the whole
    // well.
    cairo_pattern_t* well = cairo_pattern_create_radial(c.x, c.y - r * 0.2, r * 0.1, c.x, c.y, r * 0.62);
    cairo_pattern_add_color_stop_rgb(well, 0, 0.22, 0.28, 0.5);
    cairo_pattern_add_color_stop_rgb(well, 1, 0.14, 0.18, 0.36);
    cairo_set_source(cr, well);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only ours.
    cairo_pattern_destroy(well);
    // The points lie farther out than the bases, so these arrows point away from the centre, in
    // the band between the well's edge at 0.62 and the rim.
    arrowRing(cr, c, 0, r * 0.94, r * 0.7, r * 0.17, Colour::hex(0xffd23f));
    glint(cr, {c.x - r * 0.5, c.y - r * 0.62}, r * 0.22, r * 0.08, 0.5);
}

void drawJoystickKnob(cairo_t* cr, Size box) {
    // A big glossy ball with a thumb dimple: it asks to be pushed.
    const Point c{box.width / 2.0, box.height / 2.0};
    const double r = box.width / 2.0 - 9;
    dropShadow(cr, {c.x, c.y + r * 0.1}, r * 0.98, r * 0.98, 0.35);
    ellipsePath(cr, {c.x, c.y - 1}, r * 0.98, r * 0.96);
    // The bright spot starts up and to the left of the centre and darkens towards the lower right,
    // matching the glint painted last.
    cairo_pattern_t* ball = cairo_pattern_create_radial(c.x - r * 0.35, c.y - r * 0.4, r * 0.08, c.x, c.y, r);
    cairo_pattern_add_color_stop_rgb(ball, 0, 1.0, 0.72, 0.72);
    cairo_pattern_add_color_stop_rgb(ball, 0.55, 0.96, 0.27, 0.3);
    cairo_pattern_add_color_stop_rgb(ball, 1, 0.7, 0.1, 0.16);
    cairo_set_source(cr, ball);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(ball);
    setColour(cr, Colour::hex(0x6a0a16));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    ellipsePath(cr, {c.x, c.y + r * 0.05}, r * 0.42, r * 0.36);
    setColour(cr, Colour::hex(0x9a1420, 0.35));
    cairo_fill(cr);
    glint(cr, {c.x - r * 0.38, c.y - r * 0.45}, r * 0.28, r * 0.13, 0.85);
}

void drawMagnifier(cairo_t* cr, Size box) {
    // A magnifying glass: the lens is centred on the image, because the zoomer's centre is the
    // image's centre; the handle reaches to the lower right corner.
    const Point c{box.width / 2.0, box.height / 2.0};
    const double r = box.width * 0.35;
    const double a = M_PI / 4;
    // The handle starts 6 outside the lens radius, which is under the rim's line, 10 wide on
    // either side of it, so the rim painted later hides the joint. In a box of 400 the handle runs
    // from about 303 to 388 on both axes.
    const Point from{c.x + std::cos(a) * (r + 6), c.y + std::sin(a) * (r + 6)};
    const Point to{box.width - 12.0, box.height - 12.0};
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    strokeLine(cr, Colour::hex(0x5a2e14), 30);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    strokeLine(cr, Colour::hex(0xc8783a), 20);
    cairo_move_to(cr, from.x + 8, from.y + 8);
    cairo_line_to(cr, to.x - 4, to.y - 4);
    strokeLine(cr, Colour::hex(0xe8a060), 6);
    ellipsePath(cr, c, r, r);
    // Almost clear, so that what lies behind the image stays visible through the lens.
    setColour(cr, Colour::hex(0xdff4ff, 0.16));
    cairo_fill(cr);
    ellipsePath(cr, c, r, r);
    setColour(cr, Colour::hex(0x2a3a6a));
    // The dark line is 20 wide and the yellow one over it 12, which leaves a dark edge of 4 inside
    // and outside the rim.
    cairo_set_line_width(cr, 20);
    cairo_stroke(cr);
    ellipsePath(cr, c, r, r);
    setColour(cr, Colour::hex(0xffd23f));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    // An arc is joined by a line to the current point if there is one; the stroke before has
    // cleared the path, so this one starts clean. It shines at the upper left, with a short dash
    // just past the top.
    cairo_arc(cr, c.x, c.y, r * 0.78, M_PI * 1.08, M_PI * 1.42);
    strokeLine(cr, Colour::hex(0xffffff, 0.85), 9);
    cairo_arc(cr, c.x, c.y, r * 0.78, M_PI * 1.5, M_PI * 1.56);
    strokeLine(cr, Colour::hex(0xffffff, 0.85), 9);
}

void drawLensMarker(cairo_t* cr, Size box) {
    ellipsePath(cr, {box.width / 2.0, box.height / 2.0}, box.width / 2.0 - 2, box.height / 2.0 - 2);
    setColour(cr, Colour::hex(0xffffff, 0.5));
    cairo_fill(cr);
}

void drawViewFrame(cairo_t* cr, Size box) {
    roundedRectPath(cr, 10, 10, box.width - 20, box.height - 20, 40);
    setColour(cr, Colour::hex(0xffd23f));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

}  // namespace assetgen
