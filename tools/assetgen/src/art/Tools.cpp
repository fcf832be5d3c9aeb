/*
 * Draws each tool as a cairo vector sketch with its box's top left corner at the origin.
 * naturalToolSize gives the size a sketch is designed for, drawTool picks the sketch for a kind,
 * and drawToolIcon scales, tilts and centres that same sketch for buttons and cards. Some sketches
 * work in grid units and scale the canvas to the box, so they save the cairo state first; the
 * others use fractions of the box and leave the transform alone. Within a sketch, later shapes
 * cover the ends of earlier ones, so the order of drawing is what hides the joints.
 */
#include "Tools.h"

#include <algorithm>
#include <cmath>

#include "../core/Canvas.h"
#include "../core/Paint.h"
#include "Bandaid.h"

namespace assetgen {
namespace {

// ToolParts.cpp holds its own kSteel with the same value; changing just one makes the tools and
// their separate parts differ in metal.
const Colour kSteel = Colour::hex(0xc9d6e3);
const Colour kWhitePlastic = Colour::hex(0xf4f8fb);

// A capsule-shaped grip: the corner radius of w / 2 makes both ends half circles. The three ridges
// are spaced by the width and counted up from the bottom, so a longer grip keeps them at its foot.
// For the tongue cleaner (y 80, w 40, h 138) they fall at y 200, 182 and 164.
void handle(cairo_t* cr, double x, double y, double w, double h, const Colour& c) {
    roundedRectPath(cr, x, y, w, h, w / 2);
    paintShape(cr, c, 5);
    for (int i = 1; i <= 3; ++i) {
        cairo_move_to(cr, x + w * 0.25, y + h - i * w * 0.45);
        cairo_line_to(cr, x + w * 0.75, y + h - i * w * 0.45);
        strokeLine(cr, c.darker(0.25), 4);
    }
}

// The phase-one tools are drawn on a fixed grid of their natural size (scaled to the box), since
// their working ends must sit where the game's hit rules look: see ToolAssets.cpp.
void onGrid(cairo_t* cr, double w, double h, Size grid) { cairo_scale(cr, w / grid.width, h / grid.height); }

// Strokes the current path twice, a wide dark line and then a narrower one in the given colour,
// which leaves a 3.5 unit rim on either side whatever the width. The caller builds the path first,
// and none is left afterwards.
void tube(cairo_t* cr, const Colour& c, double width) {
    // Stroking uses up the path, so it is copied before the first stroke and appended again for
    // the second. The copy belongs to this function and has to be destroyed here.
    cairo_path_t* path = cairo_copy_path(cr);
    strokeLine(cr, c.darker(0.55), width + 7);
    cairo_append_path(cr, path);
    strokeLine(cr, c, width);
    cairo_path_destroy(path);
}

void waterSpray(cairo_t* cr, double w, double h) {
    // A spray bottle with a long neck: the nozzle opening is at (90, 2).
    SavedState s(cr);
    // This grid equals the tool's entry in naturalToolSize, so at natural size the scale is 1 and
    // grid units are pixels. Changing one without the other would move the working end. The same
    // holds for the other sketches that call onGrid.
    onGrid(cr, w, h, {150, 330});
    // The neck runs down to y 72 and the trigger starts at y 96, both inside the orange head (y 64
    // to 110) drawn after them, which hides their ends.
    cairo_move_to(cr, 90, 14);
    cairo_line_to(cr, 90, 72);
    tube(cr, kSteel, 12);
    roundedRectPath(cr, 80, 1, 20, 20, 7);
    paintShape(cr, Colour::hex(0xffd23f), 4);
    ellipsePath(cr, {90, 4}, 5, 2.5);
    setColour(cr, Colour::hex(0x2f6fa8));
    cairo_fill(cr);
    cairo_move_to(cr, 110, 96);
    cairo_curve_to(cr, 126, 108, 132, 126, 128, 150);
    tube(cr, Colour::hex(0xffb347), 13);
    roundedRectPath(cr, 36, 64, 84, 46, 16);
    paintShape(cr, Colour::hex(0xff8a3d), 5);
    glint(cr, {56, 76}, 12, 5);
    roundedRectPath(cr, 50, 106, 56, 18, 6);
    paintShape(cr, kSteel, 4);
    roundedRectPath(cr, 20, 120, 110, 206, 38);
    paintShape(cr, Colour::hex(0x9fe0ff), 5);
    roundedRectPath(cr, 28, 196, 94, 122, 30);
    setColour(cr, Colour::hex(0x2f9be8, 0.75));
    cairo_fill(cr);
    glint(cr, {44, 150}, 9, 20, 0.8);
    roundedRectPath(cr, 44, 214, 62, 54, 14);
    paintShape(cr, Colour::hex(0xffffff), 3.5);
    // A water drop, mirrored about x = 75: the right side goes down through x 88 and the left
    // comes back up through x 62, 13 units either way.
    cairo_move_to(cr, 75, 222);
    cairo_curve_to(cr, 84, 236, 88, 242, 88, 249);
    cairo_curve_to(cr, 88, 256, 82, 261, 75, 261);
    cairo_curve_to(cr, 68, 261, 62, 256, 62, 249);
    cairo_curve_to(cr, 62, 242, 66, 236, 75, 222);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0x3fb5ff), 3);
}

void tongueCleaner(cairo_t* cr, double w, double h) {
    // A loop scraper: the loop is the top 56 units, full width.
    SavedState s(cr);
    onGrid(cr, w, h, {120, 220});
    // The stem starts at y 44, within the lower band of the loop (y 40 to 54), so the loop covers
    // its top and nothing shows through the hole.
    roundedRectPath(cr, 53, 44, 14, 44, 6);
    paintShape(cr, kSteel, 4);
    handle(cr, 40, 80, 40, 138, Colour::hex(0x56d3a4));
    // Both ellipses go into one path, and the even-odd rule leaves the inner one empty, making a
    // ring 19 units thick at the sides and 14 at top and bottom.
    ellipsePath(cr, {60, 28}, 57, 26);
    ellipsePath(cr, {60, 28}, 38, 12);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    paintShape(cr, Colour::hex(0x8fe8c4), 4.5);
    // Back to cairo's default rule, so that the glint is filled in the ordinary way.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    glint(cr, {30, 14}, 10, 4);
}

void germSpray(cairo_t* cr, double w, double h) {
    // Positions here are fractions of the box, while outlines, the nozzle's thickness and its
    // tip's radius are fixed units. They are in proportion at the natural 130 x 240; a much
    // smaller box would make them look heavy, which is why drawToolIcon scales the canvas instead.
    roundedRectPath(cr, w * 0.3, h * 0.3, w * 0.62, h * 0.68, w * 0.18);
    paintShape(cr, Colour::hex(0x9b6bff), 5);
    roundedRectPath(cr, w * 0.3, h * 0.5, w * 0.62, h * 0.16, 4);
    setColour(cr, Colour::hex(0xffffff, 0.85));
    cairo_fill(cr);
    // A germ crossed out on the label.
    ellipsePath(cr, {w * 0.61, h * 0.58}, w * 0.09, h * 0.05);
    setColour(cr, Colour::hex(0x6fcf3f));
    cairo_fill(cr);
    // The midpoint of this stroke is (0.61 w, 0.58 h), the centre of the germ, so the two have to
    // move together.
    cairo_move_to(cr, w * 0.5, h * 0.53);
    cairo_line_to(cr, w * 0.72, h * 0.63);
    strokeLine(cr, Colour::hex(0xe8364f), 5);
    roundedRectPath(cr, w * 0.44, h * 0.16, w * 0.34, h * 0.16, 8);
    paintShape(cr, Colour::hex(0xd0d8e8), 4);
    // Nozzle reaching to the upper left corner.
    cairo_move_to(cr, w * 0.5, h * 0.2);
    cairo_line_to(cr, w * 0.12, h * 0.06);
    strokeLine(cr, Colour::hex(0x5a4a8a), 14);
    // At natural size the tip is centred on (13, 12) with radius 10, just inside the upper left
    // corner.
    ellipsePath(cr, {w * 0.1, h * 0.05}, 10, 10);
    paintShape(cr, Colour::hex(0xff5f7e), 4);
}

void toothbrush(cairo_t* cr, double w, double h) {
    // Lies flat, head on the left: the bristles fill x 4..62, y 8..46 with paste on top.
    SavedState s(cr);
    onGrid(cr, w, h, {260, 90});
    roundedRectPath(cr, 54, 48, 202, 28, 14);
    paintShape(cr, Colour::hex(0x3fb5ff), 5);
    roundedRectPath(cr, 120, 55, 120, 12, 6);
    setColour(cr, Colour::hex(0xffffff, 0.6));
    cairo_fill(cr);
    roundedRectPath(cr, 0, 42, 70, 26, 11);
    paintShape(cr, Colour::hex(0x3fb5ff), 5);
    // Six tufts 8 wide at steps of 9.6, the last from x 53 to 61, in alternating colours. They are
    // drawn after the head so that their roots overlap its top edge.
    for (int i = 0; i < 6; ++i) {
        roundedRectPath(cr, 5 + i * 9.6, 14, 8, 32, 3);
        paintShape(cr, i % 2 ? Colour::hex(0xffffff) : Colour::hex(0x9fe6ff), 2.5);
    }
    cairo_move_to(cr, 4, 18);
    // Five bumps of paste, each starting where the last one ended: the ends fall at x 15, 26, 37,
    // 48 and 59. The straight lines that follow close the shape just below the tufts' tops at y
    // 14.
    for (int i = 0; i < 5; ++i) cairo_curve_to(cr, 8 + i * 11, 4, 13 + i * 11, 4, 15 + i * 11, 14);
    cairo_line_to(cr, 62, 20);
    cairo_line_to(cr, 4, 20);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0xf4fbff), 3);
    cairo_move_to(cr, 10, 13);
    cairo_curve_to(cr, 24, 8, 40, 16, 56, 10);
    strokeLine(cr, Colour::hex(0x5fc8ff), 3.5);
}

void suctionBent(cairo_t* cr, double w, double h) {
    // A hooked suction wand: the mouth of the yellow tip is the left edge at y 4..28, the grip
    // hangs on the right.
    SavedState s(cr);
    onGrid(cr, w, h, {200, 260});
    // The hose starts at y 224 and the bent tube ends at y 60, both inside the grip (y 56 to 226),
    // which is drawn over them. All three share the centre line x = 164.
    cairo_move_to(cr, 164, 224);
    cairo_curve_to(cr, 164, 250, 140, 256, 112, 258);
    strokeLine(cr, Colour::hex(0x8fa6b8), 10);
    cairo_move_to(cr, 24, 16);
    cairo_line_to(cr, 128, 16);
    cairo_curve_to(cr, 152, 16, 164, 30, 164, 60);
    tube(cr, kWhitePlastic, 16);
    handle(cr, 142, 56, 44, 170, Colour::hex(0x4fc4cf));
    // Covers the left end of the tube, which starts at x 24. The dark mouth goes on last, its
    // height of 16 matching the tube's width.
    roundedRectPath(cr, 2, 4, 32, 24, 10);
    paintShape(cr, Colour::hex(0xffd23f), 4);
    ellipsePath(cr, {5, 16}, 3, 8);
    setColour(cr, Colour::hex(0x3a2a10));
    cairo_fill(cr);
}

void suctionStraight(cairo_t* cr, double w, double h) {
    handle(cr, w * 0.34, h * 0.42, w * 0.32, h * 0.56, Colour::hex(0x4fc4cf));
    // Starts slightly below the grip's top at 0.42 h, so no gap can open between tube and grip.
    cairo_move_to(cr, w * 0.5, h * 0.44);
    cairo_line_to(cr, w * 0.5, h * 0.04);
    tube(cr, kWhitePlastic, 12);
    ellipsePath(cr, {w * 0.5, h * 0.03}, 11, 11);
    paintShape(cr, Colour::hex(0xffd23f), 4);
    // The hose hanging from the bottom.
    cairo_move_to(cr, w * 0.5, h * 0.97);
    cairo_curve_to(cr, w * 0.5, h * 1.05, w * 0.8, h * 1.0, w * 0.9, h * 0.94);
    strokeLine(cr, Colour::hex(0x8fa6b8), 10);
}

void drill(cairo_t* cr, double w, double h) {
    // ToolAssets.cpp uses this one-piece drill for buttons and hint cards; the drill in the hand
    // is put together from drawDrillGrip and drawDrillHead.
    handle(cr, w * 0.38, h * 0.34, w * 0.24, h * 0.64, Colour::hex(0xe9eef3));
    roundedRectPath(cr, w * 0.42, h * 0.12, w * 0.16, h * 0.26, 8);
    paintShape(cr, kSteel, 4);
    roundedRectPath(cr, w * 0.36, h * 0.05, w * 0.4, h * 0.1, 10);
    paintShape(cr, Colour::hex(0xb3c4d4), 4);
    // The golden burr of the drill in the hand.
    cairo_move_to(cr, w * 0.7, h * 0.07);
    cairo_line_to(cr, w * 0.88, 4);
    tube(cr, Colour::hex(0xffd23f), 7);
}

void icePack(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, w * 0.08, h * 0.08, w * 0.84, h * 0.84, w * 0.2);
    paintShape(cr, Colour::hex(0x9fe3ff), 5);
    roundedRectPath(cr, w * 0.2, h * 0.2, w * 0.6, h * 0.6, w * 0.12);
    setColour(cr, Colour::hex(0xffffff, 0.4));
    cairo_fill(cr);
    // Both radii come from the width, so the star keeps its shape even in a box that is not
    // square.
    starPath(cr, {w * 0.5, h * 0.5}, w * 0.22, w * 0.08, 6);
    paintShape(cr, Colour::hex(0xffffff), 3);
    glint(cr, {w * 0.26, h * 0.22}, w * 0.08, h * 0.04, 0.9);
}

void tweezers(cairo_t* cr, double w, double h, bool closed) {
    // Standing up, pinched at the finger (the middle of the image): the tips meet at (55, 4),
    // just left of above the finger, where the game's pick-up zones put the glass pieces.
    SavedState s(cr);
    onGrid(cr, w, h, {120, 220});
    // Added to the last control point and the end of each arm only, so the pivot stays still when
    // the two poses are swapped. Closed, the arm ends lie at x 53 and 57 and their 11 unit strokes
    // overlap; open, they lie at x 37 and 73.
    const double spread = closed ? 0.0 : 16.0;
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 62 + side * 4, 214);
        cairo_curve_to(cr, 62 + side * 26, 150, 55 + side * (18 + spread), 60, 55 + side * (2 + spread), 6);
        tube(cr, kSteel, 11);
    }
    ellipsePath(cr, {62, 210}, 12, 9);
    paintShape(cr, Colour::hex(0xff8a3d), 4);
    // A second loop, so that both finger pads lie on top of both arms. They do not depend on the
    // spread and stay put in either pose.
    for (double side : {-1.0, 1.0}) {
        roundedRectPath(cr, 62 + side * 21 - 6, 96, 12, 36, 5);
        paintShape(cr, Colour::hex(0xff8a3d), 3);
    }
}

void whitener(cairo_t* cr, double w, double h) {
    // A wand with a small round lamp at (50, 36): the game's spinning ring circles the lamp.
    SavedState s(cr);
    onGrid(cr, w, h, {100, 260});
    roundedRectPath(cr, 44, 50, 12, 60, 5);
    paintShape(cr, kSteel, 4);
    handle(cr, 31, 100, 38, 156, Colour::hex(0xff7eb6));
    // Lamp, light and sparkle share one centre. ToolAssets.cpp sizes the padded image so that the
    // ring lands here, so moving the lamp means revisiting that size too.
    ellipsePath(cr, {50, 36}, 25, 25);
    paintShape(cr, Colour::hex(0xffffff), 5);
    ellipsePath(cr, {50, 36}, 16, 16);
    setColour(cr, Colour::hex(0x7fe3ff));
    cairo_fill(cr);
    starPath(cr, {50, 36}, 12, 4.5, 4);
    setColour(cr, Colour::hex(0xffffff));
    cairo_fill(cr);
}

void syringe(cairo_t* cr, double w, double h) {
    // Built from the needle down, with barrel, flange, rod and thumb rest each overlapping the
    // piece above by 0.02 h, about 5 units at natural size, so the joints stay closed.
    cairo_move_to(cr, w * 0.5, 2);
    cairo_line_to(cr, w * 0.5, h * 0.2);
    strokeLine(cr, Colour::hex(0x8fa6b8), 6);
    roundedRectPath(cr, w * 0.28, h * 0.18, w * 0.44, h * 0.5, 10);
    paintShape(cr, Colour::hex(0xe8f6ff, 0.95), 5);
    roundedRectPath(cr, w * 0.33, h * 0.3, w * 0.34, h * 0.35, 6);
    setColour(cr, Colour::hex(0x5fe0a0));
    cairo_fill(cr);
    roundedRectPath(cr, w * 0.16, h * 0.66, w * 0.68, h * 0.06, 6);
    paintShape(cr, Colour::hex(0x9fb4c8), 4);
    roundedRectPath(cr, w * 0.44, h * 0.7, w * 0.12, h * 0.22, 4);
    paintShape(cr, Colour::hex(0xc9d6e3), 4);
    roundedRectPath(cr, w * 0.26, h * 0.9, w * 0.48, h * 0.08, 8);
    paintShape(cr, Colour::hex(0x3f8fd8), 4);
}

void laserPen(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, w * 0.26, h * 0.14, w * 0.48, h * 0.84, w * 0.2);
    paintShape(cr, Colour::hex(0x5b6bd8), 5);
    roundedRectPath(cr, w * 0.34, h * 0.02, w * 0.32, h * 0.16, 8);
    paintShape(cr, Colour::hex(0xd0d8e8), 4);
    // The radius uses the width in both directions to keep the light round. At natural size it is
    // centred on (50, 10.4) with radius 10, right at the top, where the beam has to meet it.
    ellipsePath(cr, {w * 0.5, h * 0.04}, w * 0.1, w * 0.1);
    setColour(cr, Colour::hex(0xff3f6f));
    cairo_fill(cr);
    ellipsePath(cr, {w * 0.5, h * 0.5}, w * 0.1, w * 0.1);
    paintShape(cr, Colour::hex(0xff3f6f), 4);
}

void ointmentTube(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.2, h * 0.3);
    cairo_line_to(cr, w * 0.8, h * 0.3);
    cairo_line_to(cr, w * 0.9, h * 0.92);
    cairo_line_to(cr, w * 0.1, h * 0.92);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0xffffff), 5);
    roundedRectPath(cr, w * 0.08, h * 0.9, w * 0.84, h * 0.08, 4);
    paintShape(cr, Colour::hex(0xe0e6ee), 4);
    roundedRectPath(cr, w * 0.24, h * 0.48, w * 0.52, h * 0.22, 8);
    setColour(cr, Colour::hex(0x5fc4ff));
    cairo_fill(cr);
    // Two separate lines in one path, stroked together as a cross. They meet at (0.5 w, 0.59 h),
    // the centre of the blue label.
    cairo_move_to(cr, w * 0.5, h * 0.52);
    cairo_line_to(cr, w * 0.5, h * 0.66);
    cairo_move_to(cr, w * 0.42, h * 0.59);
    cairo_line_to(cr, w * 0.58, h * 0.59);
    strokeLine(cr, Colour::hex(0xffffff), 6);
    roundedRectPath(cr, w * 0.34, h * 0.16, w * 0.32, h * 0.16, 6);
    paintShape(cr, Colour::hex(0xff6f7d), 4);
    cairo_move_to(cr, w * 0.5, h * 0.16);
    cairo_line_to(cr, w * 0.5, h * 0.03);
    strokeLine(cr, Colour::hex(0xff6f7d).darker(0.4), 12);
}

void germZapper(cairo_t* cr, double w, double h) {
    // A narrow wand with a zapping star on top: one close-up tests the star's left half, the
    // other its right half and above.
    SavedState s(cr);
    onGrid(cr, w, h, {60, 260});
    handle(cr, 14, 96, 32, 160, Colour::hex(0x7ad35a));
    cairo_move_to(cr, 30, 100);
    cairo_line_to(cr, 30, 46);
    tube(cr, Colour::hex(0x8a98a6), 7);
    // The points reach 28 units from x = 30, so the star nearly fills the 60 unit grid; a larger
    // one would be cut off at the image's sides.
    starPath(cr, {30, 30}, 28, 12, 5);
    paintShape(cr, Colour::hex(0xffd23f), 4);
    glint(cr, {22, 22}, 6, 3);
}

}  // namespace

// Sets the image size of tools exported unpadded and the proportions of icons. Drill,
// SuctionStraight, Syringe, LaserPen and OintmentTube take the default, as would a new kind
// without a case of its own.
Size naturalToolSize(ToolKind kind) {
    switch (kind) {
        case ToolKind::WaterSpray: return {150, 330};
        case ToolKind::Whitener: return {100, 260};
        case ToolKind::GermZapper: return {60, 260};
        case ToolKind::TongueCleaner: return {120, 220};
        case ToolKind::Toothbrush: return {260, 90};
        case ToolKind::IcePack: return {140, 140};
        case ToolKind::Bandaid: return {150, 60};
        case ToolKind::Tweezers: return {120, 220};
        case ToolKind::GermSpray: return {130, 240};
        case ToolKind::SuctionBent: return {200, 260};
        default: return {100, 260};
    }
}

// Stretches the sketch to the box, so a box of other proportions than naturalToolSize distorts the
// tools drawn on a grid. There is no default case: a kind not listed draws nothing.
void drawTool(cairo_t* cr, ToolKind kind, Size box) {
    const double w = box.width;
    const double h = box.height;
    switch (kind) {
        case ToolKind::WaterSpray: waterSpray(cr, w, h); break;
        case ToolKind::TongueCleaner: tongueCleaner(cr, w, h); break;
        case ToolKind::GermSpray: germSpray(cr, w, h); break;
        case ToolKind::Toothbrush: toothbrush(cr, w, h); break;
        case ToolKind::SuctionBent: suctionBent(cr, w, h); break;
        case ToolKind::Drill: drill(cr, w, h); break;
        case ToolKind::Bandaid: drawBandaid(cr, 4, {0, 0}, box); break;
        case ToolKind::IcePack: icePack(cr, w, h); break;
        // Always the open pose; the closed one is reached through drawTweezers.
        case ToolKind::Tweezers: tweezers(cr, w, h, false); break;
        case ToolKind::Whitener: whitener(cr, w, h); break;
        case ToolKind::SuctionStraight: suctionStraight(cr, w, h); break;
        case ToolKind::Syringe: syringe(cr, w, h); break;
        case ToolKind::LaserPen: laserPen(cr, w, h); break;
        case ToolKind::OintmentTube: ointmentTube(cr, w, h); break;
        case ToolKind::GermZapper: germZapper(cr, w, h); break;
    }
}

void drawToolIcon(cairo_t* cr, ToolKind kind, Point centre, double maxWidth, double maxHeight, double tilt) {
    const Size natural = naturalToolSize(kind);
    // The smaller ratio makes the tool fit both limits without distortion. A toothbrush of 260 x
    // 90 in 110 x 140 gets min(0.42, 1.56) = 0.42 and comes out about 110 x 38. The fit is made
    // before tilting, so a tilted tool can reach past the limits.
    const double scale = std::min(maxWidth / natural.width, maxHeight / natural.height);
    SavedState s(cr);
    // Cairo applies the latest transform to the drawing first: the tool's middle moves to the
    // origin, then it is scaled, turned about that middle and carried to centre. In another order
    // it would swing round its corner.
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -natural.width / 2.0, -natural.height / 2.0);
    // Drawn at natural size under the scaled canvas, so outlines and fixed radii shrink along with
    // the shapes.
    drawTool(cr, kind, natural);
}

void drawTweezers(cairo_t* cr, Size box, bool closed) { tweezers(cr, box.width, box.height, closed); }

}  // namespace assetgen
