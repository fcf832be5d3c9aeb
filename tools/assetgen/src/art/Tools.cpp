#include "Tools.h"

#include <algorithm>
#include <cmath>

#include "../core/Canvas.h"
#include "../core/Paint.h"
#include "Bandaid.h"

namespace assetgen {
namespace {

const Colour kSteel = Colour::hex(0xc9d6e3);
const Colour kWhitePlastic = Colour::hex(0xf4f8fb);

void handle(cairo_t* cr, double x, double y, double w, double h, const Colour& c) {
    roundedRectPath(cr, x, y, w, h, w / 2);
    paintShape(cr, c, 5);
    for (int i = 1; i <= 3; ++i) {
        cairo_move_to(cr, x + w * 0.25, y + h - i * w * 0.45);
        cairo_line_to(cr, x + w * 0.75, y + h - i * w * 0.45);
        strokeLine(cr, c.darker(0.25), 4);
    }
}

void waterSpray(cairo_t* cr, double w, double h) {
    // Tank below, pump head above with the nozzle pointing straight up.
    roundedRectPath(cr, w * 0.14, h * 0.45, w * 0.72, h * 0.53, w * 0.2);
    paintShape(cr, Colour::hex(0x7fd3ff, 0.95), 5);
    roundedRectPath(cr, w * 0.2, h * 0.64, w * 0.6, h * 0.3, w * 0.14);
    setColour(cr, Colour::hex(0x2f9be8, 0.7));
    cairo_fill(cr);
    glint(cr, {w * 0.32, h * 0.55}, w * 0.07, h * 0.06);
    roundedRectPath(cr, w * 0.26, h * 0.3, w * 0.48, h * 0.17, 10);
    paintShape(cr, Colour::hex(0xff8a3d), 5);
    roundedRectPath(cr, w * 0.4, h * 0.02, w * 0.2, h * 0.3, 8);
    paintShape(cr, Colour::hex(0xffb347), 5);
    ellipsePath(cr, {w * 0.5, h * 0.04}, w * 0.12, h * 0.025);
    paintShape(cr, Colour::hex(0x3a8fd8), 4);
}

void tongueCleaner(cairo_t* cr, double w, double h) {
    handle(cr, w * 0.36, h * 0.34, w * 0.28, h * 0.64, Colour::hex(0x56d3a4));
    roundedRectPath(cr, w * 0.44, h * 0.2, w * 0.12, h * 0.18, 6);
    paintShape(cr, kSteel, 4);
    ellipsePath(cr, {w * 0.5, h * 0.13}, w * 0.42, h * 0.11);
    ellipsePath(cr, {w * 0.5, h * 0.13}, w * 0.28, h * 0.065);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    paintShape(cr, kSteel, 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void germSpray(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, w * 0.3, h * 0.3, w * 0.62, h * 0.68, w * 0.18);
    paintShape(cr, Colour::hex(0x9b6bff), 5);
    roundedRectPath(cr, w * 0.3, h * 0.5, w * 0.62, h * 0.16, 4);
    setColour(cr, Colour::hex(0xffffff, 0.85));
    cairo_fill(cr);
    // A germ crossed out on the label.
    ellipsePath(cr, {w * 0.61, h * 0.58}, w * 0.09, h * 0.05);
    setColour(cr, Colour::hex(0x6fcf3f));
    cairo_fill(cr);
    cairo_move_to(cr, w * 0.5, h * 0.53);
    cairo_line_to(cr, w * 0.72, h * 0.63);
    strokeLine(cr, Colour::hex(0xe8364f), 5);
    roundedRectPath(cr, w * 0.44, h * 0.16, w * 0.34, h * 0.16, 8);
    paintShape(cr, Colour::hex(0xd0d8e8), 4);
    // Nozzle reaching to the upper left corner.
    cairo_move_to(cr, w * 0.5, h * 0.2);
    cairo_line_to(cr, w * 0.12, h * 0.06);
    strokeLine(cr, Colour::hex(0x5a4a8a), 14);
    ellipsePath(cr, {w * 0.1, h * 0.05}, 10, 10);
    paintShape(cr, Colour::hex(0xff5f7e), 4);
}

void toothbrush(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, w * 0.22, h * 0.52, w * 0.76, h * 0.3, h * 0.15);
    paintShape(cr, Colour::hex(0x3fb5ff), 5);
    roundedRectPath(cr, w * 0.5, h * 0.58, w * 0.42, h * 0.18, h * 0.09);
    setColour(cr, Colour::hex(0xffffff, 0.6));
    cairo_fill(cr);
    roundedRectPath(cr, w * 0.02, h * 0.56, w * 0.3, h * 0.24, 10);
    paintShape(cr, Colour::hex(0x3fb5ff), 5);
    // Bristles standing up from the head.
    for (int i = 0; i < 6; ++i) {
        const double x = w * 0.04 + i * w * 0.043;
        roundedRectPath(cr, x, h * 0.06, w * 0.034, h * 0.52, 6);
        paintShape(cr, i % 2 ? Colour::hex(0xffffff) : Colour::hex(0x9fe6ff), 3);
    }
}

void suction(cairo_t* cr, double w, double h, bool bent) {
    handle(cr, w * 0.34, h * 0.42, w * 0.32, h * 0.56, Colour::hex(0x4fc4cf));
    if (bent) {
        cairo_move_to(cr, w * 0.5, h * 0.44);
        cairo_line_to(cr, w * 0.5, h * 0.24);
        cairo_curve_to(cr, w * 0.5, h * 0.1, w * 0.3, h * 0.04, w * 0.08, h * 0.04);
    } else {
        cairo_move_to(cr, w * 0.5, h * 0.44);
        cairo_line_to(cr, w * 0.5, h * 0.04);
    }
    strokeLine(cr, Colour::hex(0x5a6f80), 20);
    if (bent) {
        cairo_move_to(cr, w * 0.5, h * 0.44);
        cairo_line_to(cr, w * 0.5, h * 0.24);
        cairo_curve_to(cr, w * 0.5, h * 0.1, w * 0.3, h * 0.04, w * 0.08, h * 0.04);
    } else {
        cairo_move_to(cr, w * 0.5, h * 0.44);
        cairo_line_to(cr, w * 0.5, h * 0.04);
    }
    strokeLine(cr, kWhitePlastic, 12);
    const Point tip = bent ? Point{w * 0.07, h * 0.04} : Point{w * 0.5, h * 0.03};
    ellipsePath(cr, tip, 11, 11);
    paintShape(cr, Colour::hex(0xffd23f), 4);
    // The hose hanging from the bottom.
    cairo_move_to(cr, w * 0.5, h * 0.97);
    cairo_curve_to(cr, w * 0.5, h * 1.05, w * 0.8, h * 1.0, w * 0.9, h * 0.94);
    strokeLine(cr, Colour::hex(0x8fa6b8), 10);
}

void drill(cairo_t* cr, double w, double h) {
    handle(cr, w * 0.38, h * 0.34, w * 0.24, h * 0.64, Colour::hex(0xe9eef3));
    roundedRectPath(cr, w * 0.42, h * 0.12, w * 0.16, h * 0.26, 8);
    paintShape(cr, kSteel, 4);
    roundedRectPath(cr, w * 0.36, h * 0.05, w * 0.4, h * 0.1, 10);
    paintShape(cr, Colour::hex(0xb3c4d4), 4);
    cairo_move_to(cr, w * 0.7, h * 0.05);
    cairo_line_to(cr, w * 0.86, 4);
    strokeLine(cr, Colour::hex(0x7d8c99), 8);
}

void icePack(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, w * 0.08, h * 0.08, w * 0.84, h * 0.84, w * 0.2);
    paintShape(cr, Colour::hex(0x9fe3ff), 5);
    roundedRectPath(cr, w * 0.2, h * 0.2, w * 0.6, h * 0.6, w * 0.12);
    setColour(cr, Colour::hex(0xffffff, 0.4));
    cairo_fill(cr);
    starPath(cr, {w * 0.5, h * 0.5}, w * 0.22, w * 0.08, 6);
    paintShape(cr, Colour::hex(0xffffff), 3);
    glint(cr, {w * 0.26, h * 0.22}, w * 0.08, h * 0.04, 0.9);
}

void tweezers(cairo_t* cr, double w, double h, bool closed) {
    const double spread = closed ? 0.0 : 0.22;
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, w * 0.62, h * 0.97);
        cairo_curve_to(cr, w * (0.62 + side * 0.1), h * 0.6, w * (0.3 + side * spread), h * 0.25,
                       w * (0.18 + side * spread * 0.6), h * 0.02);
        strokeLine(cr, Colour::hex(0x7d8c99), 20);
        cairo_move_to(cr, w * 0.62, h * 0.97);
        cairo_curve_to(cr, w * (0.62 + side * 0.1), h * 0.6, w * (0.3 + side * spread), h * 0.25,
                       w * (0.18 + side * spread * 0.6), h * 0.02);
        strokeLine(cr, kSteel, 12);
    }
    ellipsePath(cr, {w * 0.62, h * 0.95}, w * 0.1, w * 0.1);
    paintShape(cr, Colour::hex(0xff8a3d), 4);
}

void whitener(cairo_t* cr, double w, double h) {
    handle(cr, w * 0.3, h * 0.3, w * 0.4, h * 0.68, Colour::hex(0xff7eb6));
    roundedRectPath(cr, w * 0.12, h * 0.02, w * 0.76, h * 0.3, w * 0.3);
    paintShape(cr, Colour::hex(0xffffff), 5);
    ellipsePath(cr, {w * 0.5, h * 0.14}, w * 0.26, h * 0.08);
    setColour(cr, Colour::hex(0x7fe3ff));
    cairo_fill(cr);
    starPath(cr, {w * 0.5, h * 0.14}, w * 0.16, w * 0.06, 4);
    setColour(cr, Colour::hex(0xffffff));
    cairo_fill(cr);
}

void syringe(cairo_t* cr, double w, double h) {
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
    handle(cr, w * 0.36, h * 0.36, w * 0.28, h * 0.62, Colour::hex(0x7ad35a));
    cairo_move_to(cr, w * 0.5, h * 0.38);
    cairo_line_to(cr, w * 0.5, h * 0.16);
    strokeLine(cr, Colour::hex(0x5a6f80), 10);
    starPath(cr, {w * 0.5, h * 0.12}, w * 0.3, w * 0.13, 5);
    paintShape(cr, Colour::hex(0xffd23f), 4);
}

}  // namespace

Size naturalToolSize(ToolKind kind) {
    switch (kind) {
        case ToolKind::Toothbrush: return {280, 90};
        case ToolKind::IcePack: return {140, 140};
        case ToolKind::Bandaid: return {150, 60};
        case ToolKind::Tweezers: return {120, 300};
        case ToolKind::GermSpray: return {130, 240};
        case ToolKind::SuctionBent: return {130, 280};
        default: return {100, 260};
    }
}

void drawTool(cairo_t* cr, ToolKind kind, Size box) {
    const double w = box.width;
    const double h = box.height;
    switch (kind) {
        case ToolKind::WaterSpray: waterSpray(cr, w, h); break;
        case ToolKind::TongueCleaner: tongueCleaner(cr, w, h); break;
        case ToolKind::GermSpray: germSpray(cr, w, h); break;
        case ToolKind::Toothbrush: toothbrush(cr, w, h); break;
        case ToolKind::SuctionBent: suction(cr, w, h, true); break;
        case ToolKind::Drill: drill(cr, w, h); break;
        case ToolKind::Bandaid: drawBandaid(cr, 4, {0, 0}, box); break;
        case ToolKind::IcePack: icePack(cr, w, h); break;
        case ToolKind::Tweezers: tweezers(cr, w, h, false); break;
        case ToolKind::Whitener: whitener(cr, w, h); break;
        case ToolKind::SuctionStraight: suction(cr, w, h, false); break;
        case ToolKind::Syringe: syringe(cr, w, h); break;
        case ToolKind::LaserPen: laserPen(cr, w, h); break;
        case ToolKind::OintmentTube: ointmentTube(cr, w, h); break;
        case ToolKind::GermZapper: germZapper(cr, w, h); break;
    }
}

void drawToolIcon(cairo_t* cr, ToolKind kind, Point centre, double maxWidth, double maxHeight, double tilt) {
    const Size natural = naturalToolSize(kind);
    const double scale = std::min(maxWidth / natural.width, maxHeight / natural.height);
    SavedState s(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -natural.width / 2.0, -natural.height / 2.0);
    drawTool(cr, kind, natural);
}

void drawTweezers(cairo_t* cr, Size box, bool closed) { tweezers(cr, box.width, box.height, closed); }

}  // namespace assetgen
