#include "Bandaid.h"

#include <cmath>

#include "../core/Canvas.h"
#include "../core/Colour.h"
#include "../core/Paint.h"

namespace assetgen {
namespace {

enum class Pattern { Plain, Dots, Stripes, Stars, Hearts };

struct Design {
    Colour strip;
    Colour pattern;
    Pattern kind;
};

Design designFor(int n) {
    static const Design designs[kBandaidDesigns] = {
        {Colour::hex(0xf7c59f), Colour::hex(0xe8a87c), Pattern::Plain},
        {Colour::hex(0xff8fb8), Colour::hex(0xffffff), Pattern::Dots},
        {Colour::hex(0x7fd3ff), Colour::hex(0xffffff), Pattern::Stripes},
        {Colour::hex(0xffd23f), Colour::hex(0xff8a3d), Pattern::Stars},
        {Colour::hex(0xb48cff), Colour::hex(0xffffff), Pattern::Hearts},
        {Colour::hex(0x8be06a), Colour::hex(0x3f9f3a), Pattern::Dots},
        {Colour::hex(0xff6f6f), Colour::hex(0xffe08a), Pattern::Stars},
        {Colour::hex(0x5fe0d0), Colour::hex(0xffffff), Pattern::Hearts},
        {Colour::hex(0xffa64d), Colour::hex(0xffffff), Pattern::Stripes},
        {Colour::hex(0x6f8fff), Colour::hex(0xffd23f), Pattern::Stars},
        {Colour::hex(0xff9fd0), Colour::hex(0xff4f8f), Pattern::Hearts},
        {Colour::hex(0xc8f06a), Colour::hex(0x5fae4e), Pattern::Stripes},
        {Colour::hex(0xffe45f), Colour::hex(0x3fb5ff), Pattern::Dots},
        {Colour::hex(0x9fb4ff), Colour::hex(0xffffff), Pattern::Dots},
        {Colour::hex(0xff7f50), Colour::hex(0xfff1a8), Pattern::Hearts},
    };
    return designs[(n - 1) % kBandaidDesigns];
}

void heartPath(cairo_t* cr, Point c, double r) {
    cairo_move_to(cr, c.x, c.y + r * 0.8);
    cairo_curve_to(cr, c.x - r * 1.4, c.y - r * 0.2, c.x - r * 0.6, c.y - r * 1.2, c.x, c.y - r * 0.35);
    cairo_curve_to(cr, c.x + r * 0.6, c.y - r * 1.2, c.x + r * 1.4, c.y - r * 0.2, c.x, c.y + r * 0.8);
    cairo_close_path(cr);
}

}  // namespace

void drawBandaid(cairo_t* cr, int design, Point origin, Size box) {
    const Design d = designFor(design);
    const double w = box.width;
    const double h = box.height;
    SavedState s(cr);
    cairo_translate(cr, origin.x, origin.y);
    roundedRectPath(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
    setColour(cr, d.strip);
    cairo_fill_preserve(cr);
    {
        SavedState clip(cr);
        cairo_clip(cr);
        setColour(cr, d.pattern);
        switch (d.kind) {
            case Pattern::Plain:
                for (int i = 0; i < 14; ++i) {
                    ellipsePath(cr, {w * (0.06 + i * 0.07), h * (i % 2 ? 0.3 : 0.7)}, 2, 2);
                    cairo_fill(cr);
                }
                break;
            case Pattern::Dots:
                for (int i = 0; i < 9; ++i) {
                    ellipsePath(cr, {w * (0.06 + i * 0.11), h * (i % 2 ? 0.3 : 0.68)}, h * 0.12, h * 0.12);
                    cairo_fill(cr);
                }
                break;
            case Pattern::Stripes:
                for (int i = -2; i < 12; ++i) {
                    cairo_move_to(cr, w * i * 0.1, h);
                    cairo_line_to(cr, w * i * 0.1 + h, 0);
                    strokeLine(cr, d.pattern, h * 0.14);
                }
                break;
            case Pattern::Stars:
                for (int i = 0; i < 6; ++i) {
                    starPath(cr, {w * (0.08 + i * 0.17), h * (i % 2 ? 0.32 : 0.66)}, h * 0.2, h * 0.08, 5);
                    cairo_fill(cr);
                }
                break;
            case Pattern::Hearts:
                for (int i = 0; i < 6; ++i) {
                    heartPath(cr, {w * (0.08 + i * 0.17), h * (i % 2 ? 0.34 : 0.64)}, h * 0.15);
                    cairo_fill(cr);
                }
                break;
        }
    }
    cairo_new_path(cr);
    roundedRectPath(cr, w * 0.34, h * 0.18, w * 0.32, h * 0.64, 8);
    paintShape(cr, Colour::hex(0xfff6ee), 3);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            ellipsePath(cr, {w * (0.4 + i * 0.1), h * (0.38 + j * 0.24)}, 2.2, 2.2);
            setColour(cr, Colour::hex(0xd8c8b8));
            cairo_fill(cr);
        }
    }
    roundedRectPath(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
    setColour(cr, d.strip.darker(0.5));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    glint(cr, {w * 0.18, h * 0.3}, w * 0.06, h * 0.08, 0.5);
}

}  // namespace assetgen
