#include "Emoji.h"

#include <cmath>

#include "../core/Canvas.h"
#include "../core/Paint.h"

namespace assetgen {
namespace {

enum class Eyes { Dots, Happy, Hearts, Wink, Shades, Stars, Closed, Wide };
enum class Mouth { Smile, Grin, Laugh, Tongue, Kiss, Open, Smirk };

struct Face {
    Eyes eyes;
    Mouth mouth;
    bool blush;
    bool halo;
    bool tears;
    bool partyHat;
};

const Face kFaces[kEmojiCount] = {
    {Eyes::Dots, Mouth::Smile, true, false, false, false},   {Eyes::Happy, Mouth::Grin, true, false, false, false},
    {Eyes::Closed, Mouth::Laugh, false, false, true, false}, {Eyes::Hearts, Mouth::Smile, true, false, false, false},
    {Eyes::Wink, Mouth::Tongue, true, false, false, false},  {Eyes::Shades, Mouth::Smirk, false, false, false, false},
    {Eyes::Stars, Mouth::Grin, false, false, false, false},  {Eyes::Happy, Mouth::Kiss, true, false, false, false},
    {Eyes::Wide, Mouth::Open, false, false, false, false},   {Eyes::Dots, Mouth::Tongue, true, false, false, false},
    {Eyes::Happy, Mouth::Smile, true, true, false, false},   {Eyes::Happy, Mouth::Grin, true, false, false, true},
};

const Colour kInk = Colour::hex(0x5a2a00);

void heart(cairo_t* cr, Point c, double r) {
    cairo_move_to(cr, c.x, c.y + r * 0.8);
    cairo_curve_to(cr, c.x - r * 1.4, c.y - r * 0.2, c.x - r * 0.6, c.y - r * 1.2, c.x, c.y - r * 0.35);
    cairo_curve_to(cr, c.x + r * 0.6, c.y - r * 1.2, c.x + r * 1.4, c.y - r * 0.2, c.x, c.y + r * 0.8);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0xff3f5f), r * 0.12);
}

void eyes(cairo_t* cr, Eyes kind, Point c, double r) {
    for (double dir : {-1.0, 1.0}) {
        const Point e{c.x + dir * r * 0.34, c.y - r * 0.18};
        switch (kind) {
            case Eyes::Dots:
                ellipsePath(cr, e, r * 0.09, r * 0.14);
                setColour(cr, kInk);
                cairo_fill(cr);
                glint(cr, {e.x - r * 0.03, e.y - r * 0.05}, r * 0.03, r * 0.03, 0.9);
                break;
            case Eyes::Happy:
            case Eyes::Closed:
                cairo_arc(cr, e.x, e.y + r * 0.06, r * 0.13, M_PI + 0.3, 2 * M_PI - 0.3);
                strokeLine(cr, kInk, r * 0.07);
                break;
            case Eyes::Hearts: heart(cr, e, r * 0.16); break;
            case Eyes::Wink:
                if (dir < 0) {
                    ellipsePath(cr, e, r * 0.09, r * 0.14);
                    setColour(cr, kInk);
                    cairo_fill(cr);
                } else {
                    cairo_move_to(cr, e.x - r * 0.14, e.y);
                    cairo_line_to(cr, e.x + r * 0.12, e.y - r * 0.06);
                    strokeLine(cr, kInk, r * 0.07);
                }
                break;
            case Eyes::Shades:
                roundedRectPath(cr, e.x - r * 0.26, e.y - r * 0.14, r * 0.52, r * 0.3, r * 0.12);
                paintShape(cr, Colour::hex(0x2a2a3a), r * 0.03);
                glint(cr, {e.x - r * 0.1, e.y - r * 0.04}, r * 0.08, r * 0.03, 0.6);
                break;
            case Eyes::Stars:
                starPath(cr, e, r * 0.19, r * 0.08, 5);
                paintShape(cr, Colour::hex(0xff9f1f), r * 0.03);
                break;
            case Eyes::Wide:
                ellipsePath(cr, e, r * 0.15, r * 0.19);
                paintShape(cr, Colour::hex(0xffffff), r * 0.03);
                ellipsePath(cr, e, r * 0.07, r * 0.09);
                setColour(cr, kInk);
                cairo_fill(cr);
                break;
        }
    }
    if (kind == Eyes::Shades) {
        cairo_move_to(cr, c.x - r * 0.1, c.y - r * 0.2);
        cairo_line_to(cr, c.x + r * 0.1, c.y - r * 0.2);
        strokeLine(cr, Colour::hex(0x2a2a3a), r * 0.05);
    }
}

void mouth(cairo_t* cr, Mouth kind, Point c, double r) {
    const Point m{c.x, c.y + r * 0.28};
    switch (kind) {
        case Mouth::Smile:
            cairo_arc(cr, c.x, c.y + r * 0.02, r * 0.45, 0.45, M_PI - 0.45);
            strokeLine(cr, kInk, r * 0.08);
            break;
        case Mouth::Smirk:
            cairo_move_to(cr, c.x - r * 0.3, m.y);
            cairo_curve_to(cr, c.x, m.y + r * 0.12, c.x + r * 0.2, m.y + r * 0.06, c.x + r * 0.36, m.y - r * 0.1);
            strokeLine(cr, kInk, r * 0.08);
            break;
        case Mouth::Grin:
        case Mouth::Laugh:
        case Mouth::Tongue: {
            const double open = kind == Mouth::Laugh ? 0.34 : 0.26;
            cairo_move_to(cr, c.x - r * 0.45, m.y - r * 0.06);
            cairo_curve_to(cr, c.x - r * 0.4, m.y + r * open * 1.6, c.x + r * 0.4, m.y + r * open * 1.6, c.x + r * 0.45,
                           m.y - r * 0.06);
            cairo_close_path(cr);
            paintShape(cr, Colour::hex(0x8a1a2a), r * 0.05);
            cairo_move_to(cr, c.x - r * 0.38, m.y - r * 0.02);
            cairo_line_to(cr, c.x + r * 0.38, m.y - r * 0.02);
            cairo_line_to(cr, c.x + r * 0.32, m.y + r * 0.08);
            cairo_line_to(cr, c.x - r * 0.32, m.y + r * 0.08);
            cairo_close_path(cr);
            setColour(cr, Colour::hex(0xffffff));
            cairo_fill(cr);
            if (kind == Mouth::Tongue) {
                ellipsePath(cr, {c.x + r * 0.08, m.y + r * 0.3}, r * 0.16, r * 0.2);
                paintShape(cr, Colour::hex(0xff6f8a), r * 0.04);
            }
            break;
        }
        case Mouth::Kiss:
            cairo_move_to(cr, c.x - r * 0.04, m.y - r * 0.12);
            cairo_curve_to(cr, c.x + r * 0.16, m.y - r * 0.1, c.x + r * 0.16, m.y + r * 0.02, c.x, m.y + r * 0.02);
            cairo_curve_to(cr, c.x + r * 0.16, m.y + r * 0.04, c.x + r * 0.16, m.y + r * 0.16, c.x - r * 0.04, m.y + r * 0.16);
            strokeLine(cr, kInk, r * 0.07);
            heart(cr, {c.x + r * 0.52, c.y + r * 0.1}, r * 0.14);
            break;
        case Mouth::Open:
            ellipsePath(cr, m, r * 0.16, r * 0.2);
            paintShape(cr, Colour::hex(0x8a1a2a), r * 0.05);
            break;
    }
}

}  // namespace

void drawEmoji(cairo_t* cr, int number, Point c, double r) {
    const Face& face = kFaces[(number - 1) % kEmojiCount];
    if (face.halo) {
        ellipsePath(cr, {c.x, c.y - r * 0.95}, r * 0.5, r * 0.13);
        setColour(cr, Colour::hex(0xffe45f));
        cairo_set_line_width(cr, r * 0.08);
        cairo_stroke(cr);
    }
    const double body = face.halo || face.partyHat ? r * 0.82 : r * 0.92;
    const Point fc{c.x, c.y + (r - body) * 0.8};
    ellipsePath(cr, fc, body, body);
    cairo_pattern_t* p = cairo_pattern_create_radial(fc.x - body * 0.3, fc.y - body * 0.35, body * 0.1, fc.x, fc.y, body);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.93, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.72, 0.12);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, Colour::hex(0xc87a00));
    cairo_set_line_width(cr, std::max(3.0, body * 0.05));
    cairo_stroke(cr);
    glint(cr, {fc.x - body * 0.45, fc.y - body * 0.5}, body * 0.2, body * 0.09, 0.55);
    if (face.blush) {
        for (double dir : {-1.0, 1.0}) {
            ellipsePath(cr, {fc.x + dir * body * 0.55, fc.y + body * 0.12}, body * 0.14, body * 0.08);
            setColour(cr, Colour::hex(0xff6f6f, 0.45));
            cairo_fill(cr);
        }
    }
    eyes(cr, face.eyes, fc, body);
    mouth(cr, face.mouth, fc, body);
    if (face.tears) {
        for (double dir : {-1.0, 1.0}) {
            ellipsePath(cr, {fc.x + dir * body * 0.62, fc.y - body * 0.02}, body * 0.08, body * 0.13);
            paintShape(cr, Colour::hex(0x6fd0ff), body * 0.02);
        }
    }
    if (face.partyHat) {
        cairo_move_to(cr, c.x - r * 0.32, fc.y - body * 0.78);
        cairo_line_to(cr, c.x + r * 0.05, c.y - r * 0.98);
        cairo_line_to(cr, c.x + r * 0.3, fc.y - body * 0.85);
        cairo_close_path(cr);
        paintShape(cr, Colour::hex(0x5fb8ff), r * 0.04);
        starPath(cr, {c.x + r * 0.05, c.y - r * 0.98}, r * 0.1, r * 0.045, 5);
        paintShape(cr, Colour::hex(0xff5f9f), r * 0.02);
    }
}

}  // namespace assetgen
