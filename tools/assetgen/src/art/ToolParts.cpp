#include "ToolParts.h"

#include <cmath>

#include "../core/Canvas.h"
#include "../core/Paint.h"

namespace assetgen {
namespace {
const Colour kSteel = Colour::hex(0xc9d6e3);
const Colour kBody = Colour::hex(0xeef3f8);
}  // namespace

void drawDrillGrip(cairo_t* cr, Size box) {
    const double w = box.width, h = box.height;
    // Hose curling away at the lower left.
    cairo_move_to(cr, w * 0.3, h * 0.8);
    cairo_curve_to(cr, w * 0.1, h * 0.95, w * 0.05, h * 0.7, w * 0.04, h * 0.98);
    strokeLine(cr, Colour::hex(0x7d8c99), 16);
    SavedState s(cr);
    cairo_translate(cr, w * 0.9, h * 0.1);
    cairo_rotate(cr, 0.6);
    roundedRectPath(cr, -22, -10, 44, h * 0.95, 22);
    paintShape(cr, kBody, 5);
    for (int i = 1; i <= 4; ++i) {
        cairo_move_to(cr, -12, h * 0.45 + i * 16);
        cairo_line_to(cr, 12, h * 0.45 + i * 16);
        strokeLine(cr, Colour::hex(0xb8c4d0), 4);
    }
    roundedRectPath(cr, -16, 14, 32, 36, 8);
    paintShape(cr, Colour::hex(0x3fb5ff), 4);
}

void drawDrillHead(cairo_t* cr, Size box, int frame) {
    const double w = box.width, h = box.height;
    // Neck from the bottom centre up, bending to the right into the head.
    cairo_move_to(cr, w * 0.45, h * 0.99);
    cairo_curve_to(cr, w * 0.45, h * 0.5, w * 0.42, h * 0.3, w * 0.6, h * 0.2);
    strokeLine(cr, Colour::hex(0x8a98a6), 30);
    cairo_move_to(cr, w * 0.45, h * 0.99);
    cairo_curve_to(cr, w * 0.45, h * 0.5, w * 0.42, h * 0.3, w * 0.6, h * 0.2);
    strokeLine(cr, kBody, 22);
    ellipsePath(cr, {w * 0.62, h * 0.2}, w * 0.2, w * 0.17);
    paintShape(cr, kSteel, 5);
    // The burr, striped so that swapping frames makes it spin.
    SavedState s(cr);
    cairo_translate(cr, w * 0.62, h * 0.2);
    cairo_rotate(cr, 0.75);
    roundedRectPath(cr, -8, -w * 0.55, 16, w * 0.42, 7);
    paintShape(cr, Colour::hex(0xffd23f), 3.5);
    for (int i = 0; i < 4; ++i) {
        const double y = -w * 0.52 + i * 12 + (frame == 2 ? 6 : 0);
        cairo_move_to(cr, -7, y);
        cairo_line_to(cr, 7, y + 6);
        strokeLine(cr, Colour::hex(0xb07a10), 3);
    }
}

void drawWhitenerRing(cairo_t* cr, Size box) {
    const double r = std::min(box.width, box.height) / 2.0 - 8;
    const Point c{box.width / 2.0, box.height / 2.0};
    ellipsePath(cr, c, r, r);
    setColour(cr, Colour::hex(0x3fc8ff, 0.8));
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    ellipsePath(cr, c, r, r);
    setColour(cr, Colour::hex(0xffffff, 0.9));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + 0.4;
        starPath(cr, {c.x + std::cos(a) * r, c.y + std::sin(a) * r}, 13 - i % 2 * 4, 4, 4);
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
