#include "ToolParts.h"

#include <cmath>

#include "../core/Canvas.h"
#include "../core/Paint.h"

namespace assetgen {
namespace {
const Colour kSteel = Colour::hex(0xc9d6e3);
const Colour kBody = Colour::hex(0xeef3f8);
}  // namespace

// The drill is two sprites: the grip hangs from the finger at anchor (0.9, 0.9), the head is
// centred 10 right of and 146 above the finger. Both are drawn on the grid of their own image;
// the finger is at (135, 90) of the grip and at (45, 60 + 146) below the head's top left.
void drawDrillGrip(cairo_t* cr, Size box) {
    SavedState s(cr);
    cairo_scale(cr, box.width / 150.0, box.height / 900.0);
    // Hose curling away at the lower left.
    cairo_move_to(cr, 44, 318);
    cairo_curve_to(cr, 20, 350, 40, 380, 12, 420);
    strokeLine(cr, Colour::hex(0x7d8c99), 16);
    // The neck rises from the finger to the head.
    cairo_move_to(cr, 135, 0);
    cairo_line_to(cr, 135, 100);
    strokeTube(cr, Colour::hex(0x8a98a6), 24, kBody, 16);
    // The body leans down to the left.
    cairo_translate(cr, 135, 92);
    cairo_rotate(cr, 0.42);
    roundedRectPath(cr, -22, -10, 44, 250, 22);
    paintShape(cr, kBody, 5);
    for (int i = 1; i <= 4; ++i) {
        cairo_move_to(cr, -12, 120 + i * 18);
        cairo_line_to(cr, 12, 120 + i * 18);
        strokeLine(cr, Colour::hex(0xb8c4d0), 4);
    }
    roundedRectPath(cr, -15, 24, 30, 40, 8);
    paintShape(cr, Colour::hex(0x3fb5ff), 4);
}

void drawDrillHead(cairo_t* cr, Size box, int frame) {
    SavedState s(cr);
    cairo_scale(cr, box.width / 110.0, box.height / 120.0);
    // The neck comes up from the bottom, over the finger, into the head.
    cairo_move_to(cr, 45, 120);
    cairo_line_to(cr, 45, 90);
    strokeTube(cr, Colour::hex(0x8a98a6), 24, kBody, 16);
    // The burr points to the upper right corner, where the drilling is tested.
    {
        SavedState b(cr);
        cairo_translate(cr, 48, 76);
        cairo_rotate(cr, std::atan2(104 - 48, -(8 - 76.0)));
        const double length = std::hypot(104 - 48.0, 8 - 76.0);
        cairo_move_to(cr, -7, 0);
        cairo_line_to(cr, -7, -length + 10);
        cairo_line_to(cr, 0, -length);
        cairo_line_to(cr, 7, -length + 10);
        cairo_line_to(cr, 7, 0);
        cairo_close_path(cr);
        paintShape(cr, Colour::hex(0xffd23f), 3.5);
        // Stripes shifted by half a step in frame 2, so swapping the frames makes it spin.
        for (int i = 0; i < 5; ++i) {
            const double y = -24 - i * 11 - (frame == 2 ? 5.5 : 0);
            cairo_move_to(cr, -6, y);
            cairo_line_to(cr, 6, y - 6);
            strokeLine(cr, Colour::hex(0xb07a10), 3);
        }
    }
    ellipsePath(cr, {48, 78}, 30, 26);
    paintShape(cr, kSteel, 5);
    ellipsePath(cr, {48, 78}, 13, 11);
    paintShape(cr, Colour::hex(0x8a98a6), 3);
    glint(cr, {36, 68}, 9, 4);
    // Motion marks round the head that swap sides with the frame.
    for (int i = 0; i < 2; ++i) {
        const double a = (frame == 2 ? 2.2 : 0.6) + i * M_PI;
        cairo_arc(cr, 48, 78, 38, a, a + 0.7);
        strokeLine(cr, Colour::hex(0x3fb5ff, 0.8), 4);
    }
}

void drawWhitenerRing(cairo_t* cr, Size box) {
    // Centred on its image: the game turns it about its centre and tests its centre.
    const double r = std::min(box.width, box.height) / 2.0 - 18;
    const Point c{box.width / 2.0, box.height / 2.0};
    ellipsePath(cr, c, r, r);
    setColour(cr, Colour::hex(0x3fc8ff, 0.8));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    ellipsePath(cr, c, r, r);
    setColour(cr, Colour::hex(0xffffff, 0.9));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + 0.4;
        starPath(cr, {c.x + std::cos(a) * r, c.y + std::sin(a) * r}, 14 - i % 2 * 5, 5, 4);
        setColour(cr, Colour::hex(0xffffff));
        cairo_fill(cr);
    }
}

void drawSyringeBarrel(cairo_t* cr, Size box) {
    const double w = box.width, h = box.height;
    cairo_move_to(cr, w * 0.5, 3);
    cairo_line_to(cr, w * 0.5, h * 0.25);
    strokeLine(cr, Colour::hex(0x8fa6b8), 6);
    roundedRectPath(cr, w * 0.38, h * 0.2, w * 0.24, h * 0.08, 4);
    paintShape(cr, kSteel, 3);
    roundedRectPath(cr, w * 0.22, h * 0.27, w * 0.56, h * 0.62, 12);
    paintShape(cr, Colour::hex(0xe8f6ff, 0.55), 5);
    for (int i = 1; i <= 5; ++i) {
        cairo_move_to(cr, w * 0.24, h * 0.27 + i * h * 0.1);
        cairo_line_to(cr, w * 0.4, h * 0.27 + i * h * 0.1);
        strokeLine(cr, Colour::hex(0x6f8fa8), 3);
    }
    roundedRectPath(cr, w * 0.04, h * 0.87, w * 0.92, h * 0.07, 8);
    paintShape(cr, Colour::hex(0x9fb4c8), 4);
}

void drawSyringePlunger(cairo_t* cr, Size box) {
    const double w = box.width, h = box.height;
    roundedRectPath(cr, w * 0.4, 4, w * 0.2, h * 0.86, 6);
    paintShape(cr, Colour::hex(0xdfe8f0), 4);
    roundedRectPath(cr, w * 0.22, 2, w * 0.56, h * 0.07, 6);
    paintShape(cr, Colour::hex(0x5f6f80), 3);
    roundedRectPath(cr, w * 0.05, h * 0.86, w * 0.9, h * 0.12, 10);
    paintShape(cr, Colour::hex(0x3f8fd8), 4);
}

void drawMedicine(cairo_t* cr, Size box) {
    roundedRectPath(cr, 2, 2, box.width - 4, box.height - 4, 8);
    paintShape(cr, Colour::hex(0x5fe0a0, 0.9), 0);
    glint(cr, {box.width * 0.3, box.height * 0.2}, box.width * 0.12, box.height * 0.08, 0.6);
}

void drawLaserBeam(cairo_t* cr, Size box) {
    const double w = box.width, h = box.height;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, h, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.3, 0.45, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.3, 0.45, 0.15);
    roundedRectPath(cr, w * 0.2, 0, w * 0.6, h, w * 0.3);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    roundedRectPath(cr, w * 0.4, h * 0.05, w * 0.2, h * 0.95, w * 0.1);
    setColour(cr, Colour::hex(0xffffff, 0.85));
    cairo_fill(cr);
}

void drawHandPlate(cairo_t* cr, Size box) {
    const double w = box.width, h = box.height;
    ellipsePath(cr, {w / 2, h * 0.58}, w / 2 - 4, h * 0.38);
    paintShape(cr, Colour::hex(0xc9d6e3), 5);
    ellipsePath(cr, {w / 2, h * 0.52}, w * 0.38, h * 0.26);
    paintShape(cr, Colour::hex(0xeef3f8), 3);
    glint(cr, {w * 0.3, h * 0.42}, w * 0.1, h * 0.05, 0.8);
}

}  // namespace assetgen
