#include "Scenery.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "../core/Canvas.h"
#include "../core/Paint.h"
#include "../core/Text.h"
#include "Troubles.h"

namespace assetgen {
namespace {

constexpr double W = 768;
constexpr double H = 1024;
// The bleed's edges, and a reach past them wider than any pattern is drawn.
constexpr double kLeft = -kBleedBeside, kRight = W + kBleedBeside, kTop = -kBleedAbove, kBottom = H + kBleedAbove;
constexpr double kFar = 4096;

// A gradient through the stops, across the whole width from y0 to y1, carried on past its
// first and last stop in their colours.
struct Stop {
    double y;
    Colour colour;
};
void verticalGradient(cairo_t* cr, std::initializer_list<Stop> stops, double y0, double y1) {
    const double first = stops.begin()->y, last = (stops.end() - 1)->y;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, first, 0, last);
    for (const Stop& stop : stops)
        cairo_pattern_add_color_stop_rgb(p, (stop.y - first) / (last - first), stop.colour.r, stop.colour.g, stop.colour.b);
    cairo_rectangle(cr, -kFar, y0, 2 * kFar, y1 - y0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Surfaces that run on into the bands and their patterns are filled flat: a shade across the
// shape's extent would differ with how far it is drawn.
void fillFlat(cairo_t* cr, const Colour& colour) {
    setColour(cr, colour);
    cairo_fill(cr);
}

// A small deterministic scatter: the fraction (0..1) for step i of a sequence.
double scatter(int i, double step) { return std::fmod(i * step, 1.0); }

// The first and last repeat of `period` that reach into x0..x1.
std::pair<int, int> repeats(double x0, double x1, double period, double reach = 0) {
    return {static_cast<int>(std::floor((x0 - reach) / period)), static_cast<int>(std::ceil((x1 + reach) / period))};
}

void cloud(cairo_t* cr, double x, double y, double s) {
    const double puffs[][3] = {{-0.5, 0.1, 0.4}, {0, -0.15, 0.55}, {0.5, 0.05, 0.42}, {0.1, 0.2, 0.45}};
    for (const auto& p : puffs) {
        ellipsePath(cr, {x + p[0] * s, y + p[1] * s}, p[2] * s, p[2] * s * 0.85);
        setColour(cr, Colour::hex(0xffffff, 0.95));
        cairo_fill(cr);
    }
}

void sparkle(cairo_t* cr, double x, double y, double r, double alpha) {
    starPath(cr, {x, y}, r, r * 0.3, 4);
    setColour(cr, Colour::hex(0xffffff, alpha));
    cairo_fill(cr);
}

// `count` teeth across the canvas on a parabola, and `beyond` more on each side as it rises on.
void bigTeethArc(cairo_t* cr, double baseY, double depth, bool upper, int count, double toothW, double toothH, int beyond = 0) {
    for (int i = -beyond; i < count + beyond; ++i) {
        const double t = (i + 0.5) / count;
        const double x = t * W;
        const double curve = depth * std::pow(2 * t - 1, 2);
        const double y = upper ? baseY - curve : baseY + curve;
        SavedState s(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, (upper ? 1 : -1) * (2 * t - 1) * 0.35);
        roundedRectPath(cr, -toothW / 2, upper ? -toothH * 0.3 : -toothH * 0.7, toothW, toothH, toothW * 0.35);
        paintShape(cr, Colour::hex(0xfffdf6), 6);
        glint(cr, {-toothW * 0.2, upper ? toothH * 0.2 : -toothH * 0.2}, toothW * 0.1, toothH * 0.18, 0.8);
    }
}

// The wet sheen on a tongue: a soft light towards its upper left.
void tongueLight(cairo_t* cr, Point centre, double rx, double ry) {
    softLight(cr, centre, rx, ry, 0.28);
    glint(cr, {centre.x - rx * 0.3, centre.y - ry * 0.2}, rx * 0.16, ry * 0.08, 0.35);
}

// Darkens the picture towards its edges and corners, so the middle, where the patient sits or the
// tools work, comes forward.
void vignette(cairo_t* cr, double inner, double alpha) {
    SavedState s(cr);
    cairo_translate(cr, W / 2, H / 2);
    cairo_scale(cr, 1, H / W);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, inner, 0, 0, W * 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.05, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.05, 0.1, alpha);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// A band of shadow fading downwards from y, where one surface tucks under another.
void shadowBand(cairo_t* cr, double y, double depth, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + depth);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.05, 0.1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.05, 0.1, 0);
    cairo_rectangle(cr, -kFar, y, 2 * kFar, depth);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A soft shadow thrown down and right by a frame hanging on the wall.
void wallShadow(cairo_t* cr, double x, double y, double w, double h, double radius) {
    for (int i = 0; i < 4; ++i) {
        roundedRectPath(cr, x + 6 + i * 2, y + 10 + i * 2, w, h, radius);
        setColour(cr, Colour::hex(0x1a2030, 0.06));
        cairo_fill(cr);
    }
}

// Frames on the side walls, beyond the canvas: a star and a tooth.
void sideFrames(cairo_t* cr, const Colour& trim) {
    const struct {
        double x;
        bool tooth;
    } frames[] = {{-240, false}, {860, true}};
    for (const auto& f : frames) {
        wallShadow(cr, f.x, 130, 150, 170, 20);
        roundedRectPath(cr, f.x, 130, 150, 170, 20);
        paintShape(cr, trim, 7);
        roundedRectPath(cr, f.x + 15, 145, 120, 140, 12);
        paintSoft(cr, Colour::hex(0xfffbe8));
        if (f.tooth) {
            drawTooth(cr, {f.x + 75, 215}, 70, 80, Colour::hex(0xffffff), true);
        } else {
            starPath(cr, {f.x + 75, 215}, 48, 22, 5, -M_PI / 2);
            paintShape(cr, Colour::hex(0xffd23f), 5);
        }
    }
}

// The wallpaper's stripes, the wainscot and the floor's colour, which every side of the room
// shares.
void roomSurfaces(cairo_t* cr, const ClinicWall& room, double x0, double x1) {
    verticalGradient(cr, {{0, room.wall.lighter(0.35)}, {H, room.wall}}, -kFar, 700);
    // Soft vertical stripes on the wallpaper, fading towards the floor, from the cornice down.
    const auto [first, last] = repeats(x0, x1, 64);
    for (int i = first; i <= last; ++i) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 700);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.16);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.04);
        cairo_rectangle(cr, i * 64 + 16, -20, 32, 720);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_rectangle(cr, x0, 700, x1 - x0, 24);
    fillFlat(cr, room.trim);
    verticalGradient(cr, {{724, room.trim.lighter(0.62)}, {H, room.trim.lighter(0.3)}}, 724, kFar);
}

// The floor's joints across: the rows narrow with distance.
void floorRows(cairo_t* cr, const ClinicWall& room, double x0, double x1) {
    double y = 724;
    for (int j = 1; y < kBottom; ++j) {
        y += 26 + j * 14;
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
        strokeLine(cr, room.trim.lighter(0.15).withAlpha(0.5), 3);
    }
    shadowBand(cr, 724, 46, 0.25);
}

// The ceiling over the bands above the wall: a cornice, and panels whose joints run back to the
// middle as the floor's do.
void ceiling(cairo_t* cr, const ClinicWall& room) {
    verticalGradient(cr, {{kTop, room.wall.lighter(0.5)}, {-44, room.wall.lighter(0.75)}}, -kFar, -44);
    for (int i = -10; i <= 18; ++i) {
        const double near = W / 2 + (i * 96 - W / 2) * 0.6;
        cairo_move_to(cr, near, -44);
        cairo_line_to(cr, W / 2 + (i * 96 - W / 2) * 1.25, kTop);
        strokeLine(cr, room.wall.lighter(0.2).withAlpha(0.5), 3);
    }
    double y = -44;
    for (int j = 1; y > kTop; ++j) {
        y -= 24 + j * 16;
        cairo_move_to(cr, kLeft, y);
        cairo_line_to(cr, kRight, y);
        strokeLine(cr, room.wall.lighter(0.2).withAlpha(0.5), 3);
    }
    cairo_rectangle(cr, -kFar, -44, 2 * kFar, 24);
    fillFlat(cr, room.trim.lighter(0.55));
    for (double edge : {-44.0, -20.0}) {
        cairo_move_to(cr, -kFar, edge);
        cairo_line_to(cr, kFar, edge);
        strokeLine(cr, room.trim.lighter(0.2), 3);
    }
    shadowBand(cr, -20, 16, 0.15);
}

// Beyond the room's bleed: its wallpaper and floor, the floor's joints running off at the slant
// they have at the bleed's edge.
void clinicPattern(cairo_t* cr, const ClinicWall& room, Band band, double from, double to) {
    roomSurfaces(cr, room, from, to);
    const double slant = (band == Band::Left ? -1 : 1) * 1152.0 / (H - 724);
    const double spacing = 128.0 / 3;
    for (int i = static_cast<int>(std::floor((from - 1600) / spacing)); i * spacing < to + 1600; ++i) {
        cairo_move_to(cr, i * spacing, 724);
        cairo_line_to(cr, i * spacing + slant * (kBottom - 724), kBottom);
        strokeLine(cr, room.trim.lighter(0.15).withAlpha(0.5), 3);
    }
    floorRows(cr, room, from, to);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0.1, 0.22);
    cairo_paint(cr);
}

void drawClinicRoom(cairo_t* cr, const ClinicWall& room) {
    const Colour& trim = room.trim;
    roomSurfaces(cr, room, kLeft, kRight);
    ceiling(cr, room);
    // The lamp's light pooled on the wall behind the patient.
    {
        SavedState s(cr);
        cairo_translate(cr, room.lampX, 300);
        cairo_scale(cr, 1, 1.2);
        cairo_pattern_t* light = cairo_pattern_create_radial(0, 0, 20, 0, 0, 330);
        cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.98, 0.85, 0.45);
        cairo_pattern_add_color_stop_rgba(light, 1, 1, 0.98, 0.85, 0);
        cairo_set_source(cr, light);
        cairo_paint(cr);
        cairo_pattern_destroy(light);
    }
    sideFrames(cr, trim);
    // Window with sky at the upper left, set into the wall, with a sill.
    cairo_save(cr);
    cairo_translate(cr, room.windowShift, 0);
    wallShadow(cr, 40, 70, 190, 230, 24);
    roundedRectPath(cr, 40, 70, 190, 230, 24);
    paintShape(cr, Colour::hex(0xffffff), 8);
    roundedRectPath(cr, 56, 86, 158, 198, 14);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 86, 0, 284);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.45, 0.75, 1.0);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.75, 0.92, 1.0);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    {
        SavedState s(cr);
        roundedRectPath(cr, 56, 86, 158, 198, 14);
        cairo_clip(cr);
        cloud(cr, 110, 150, 50);
        cloud(cr, 180, 230, 34);
        // Far hills and the glass's reflection.
        ellipsePath(cr, {90, 300}, 120, 50);
        setColour(cr, Colour::hex(0x8fd86a));
        cairo_fill(cr);
        ellipsePath(cr, {200, 306}, 100, 44);
        setColour(cr, Colour::hex(0x6fc45a));
        cairo_fill(cr);
        cairo_move_to(cr, 70, 270);
        cairo_line_to(cr, 130, 96);
        cairo_line_to(cr, 160, 96);
        cairo_line_to(cr, 100, 270);
        cairo_close_path(cr);
        setColour(cr, Colour::hex(0xffffff, 0.25));
        cairo_fill(cr);
        shadowBand(cr, 86, 14, 0.25);
    }
    cairo_move_to(cr, 135, 86);
    cairo_line_to(cr, 135, 284);
    cairo_move_to(cr, 56, 185);
    cairo_line_to(cr, 214, 185);
    strokeLine(cr, Colour::hex(0xffffff), 8);
    roundedRectPath(cr, 28, 292, 214, 22, 8);
    paintShape(cr, Colour::hex(0xf4f6fa), 5);
    cairo_restore(cr);
    if (room.picture) {
        // Framed happy tooth on the right.
        wallShadow(cr, 560, 100, 160, 180, 20);
        roundedRectPath(cr, 560, 100, 160, 180, 20);
        paintShape(cr, trim, 7);
        roundedRectPath(cr, 576, 116, 128, 148, 12);
        paintSoft(cr, Colour::hex(0xfffbe8));
        drawTooth(cr, {640, 190}, 90, 100, Colour::hex(0xffffff), true);
    }
    // The dentist's lamp hanging from the ceiling over the chair.
    const double lx = room.lampX;
    const double half = room.lampHalfWidth;
    cairo_move_to(cr, lx, -44);
    cairo_line_to(cr, lx, 40);
    strokeLine(cr, Colour::hex(0x8a98a6), 12);
    ellipsePath(cr, {lx, -40}, 30, 9);
    paintShape(cr, Colour::hex(0xeef3f8), 4);
    cairo_move_to(cr, lx - half, 80);
    cairo_curve_to(cr, lx - half * 0.89, 20, lx + half * 0.89, 20, lx + half, 80);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0xeef3f8), 6);
    ellipsePath(cr, {lx, 82}, half * 0.78, 14);
    paintShape(cr, Colour::hex(0xfff6a0), 4);
    // The tiled floor running back to the wall: the joints close in towards the middle.
    softLight(cr, {W / 2, 704}, W * 0.45, 5, 0.5);
    for (int i = -14; i <= 26; ++i) {
        const double far = W / 2 + (i * 64 - W / 2) * 0.6;
        const double near = W / 2 + (i * 64 - W / 2) * 1.5;
        cairo_move_to(cr, far, 724);
        cairo_line_to(cr, far + (near - far) * (kBottom - 724) / (H - 724), kBottom);
        strokeLine(cr, trim.lighter(0.15).withAlpha(0.5), 3);
    }
    floorRows(cr, room, kLeft, kRight);
    vignette(cr, W * 0.4, 0.22);
}

// The meadow's hills, the nearest last: each edge a wave that repeats every canvas width, so
// the pattern beyond is the meadow itself.
void hills(cairo_t* cr, double x0, double x1) {
    const Colour colours[] = {Colour::hex(0x9fe07a), Colour::hex(0x7ad35a), Colour::hex(0x5fbf4a), Colour::hex(0x56b143),
                              Colour::hex(0x4ea33d), Colour::hex(0x469537), Colour::hex(0x3f8832)};
    for (int i = 0; i < 7; ++i) {
        const double base = 690 + i * 90, shift = i * 217.0;
        auto edge = [&](double x) {
            return base + 26 * std::sin(2 * M_PI * (x + shift) / W) + 14 * std::sin(4 * M_PI * (x + shift * 1.7) / W);
        };
        auto ridge = [&] {
            cairo_move_to(cr, x0 - 8, edge(x0 - 8));
            for (double x = x0; x <= x1 + 8; x += 8) cairo_line_to(cr, x, edge(x));
        };
        ridge();
        cairo_line_to(cr, x1 + 8, kBottom + 8);
        cairo_line_to(cr, x0 - 8, kBottom + 8);
        cairo_close_path(cr);
        fillFlat(cr, colours[i]);
        // Sunlight along the ridge.
        ridge();
        strokeLine(cr, colours[i].lighter(0.3).withAlpha(0.7), 4);
    }
}

void flower(cairo_t* cr, double x, double y, bool white) {
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5;
        ellipsePath(cr, {x + std::cos(a) * 9, y + std::sin(a) * 9}, 7, 7);
        setColour(cr, white ? Colour::hex(0xffffff) : Colour::hex(0xff9fd0));
        cairo_fill(cr);
    }
    ellipsePath(cr, {x, y}, 6, 6);
    setColour(cr, Colour::hex(0xffd23f));
    cairo_fill(cr);
}

void meadowSky(cairo_t* cr) {
    verticalGradient(cr, {{kTop, Colour::hex(0x2f9be8)}, {0, Colour::hex(0x5cc8ff)}, {H, Colour::hex(0xc8f0ff)}}, kTop, H);
}

// Beyond the meadow's bleed: sky, the same hills, and flowers and clouds that repeat with them.
void meadowPattern(cairo_t* cr, double from, double to) {
    meadowSky(cr);
    const auto [first, last] = repeats(from, to, W, 100);
    for (int k = first; k <= last; ++k) {
        cloud(cr, k * W + 200, 330, 50);
        cloud(cr, k * W + 560, 170, 40);
        for (int i = 0; i < 6; ++i) sparkle(cr, k * W + scatter(i, 0.37) * W, 60 + scatter(i, 0.61) * 520, 12, 0.8);
    }
    hills(cr, from, to);
    for (int k = first; k <= last; ++k)
        for (int i = 0; i < 12; ++i) flower(cr, k * W + scatter(i, 0.263) * W, 830 + scatter(i, 0.419) * 170, i % 2);
}

void drawMeadow(cairo_t* cr) {
    meadowSky(cr);
    // The sun's rays reach up into the band above a tall phone's picture.
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * M_PI / 14 + 0.1;
        cairo_move_to(cr, 100 + std::cos(a - 0.06) * 96, 78 + std::sin(a - 0.06) * 96);
        cairo_line_to(cr, 100 + std::cos(a) * 330, 78 + std::sin(a) * 330);
        cairo_line_to(cr, 100 + std::cos(a + 0.06) * 96, 78 + std::sin(a + 0.06) * 96);
        cairo_close_path(cr);
        setColour(cr, Colour::hex(0xfff6c0, 0.22));
        cairo_fill(cr);
    }
    // Sun and clouds keep to the sky the title leaves free: the corners above it and the gap
    // between its ribbon and the play button; beyond the canvas, more clouds.
    ellipsePath(cr, {100, 78}, 84, 84);
    setColour(cr, Colour::hex(0xfff6a0, 0.45));
    cairo_fill(cr);
    ellipsePath(cr, {100, 78}, 56, 56);
    paintShape(cr, Colour::hex(0xffe45f), 0);
    const double clouds[][3] = {{640, 66, 70}, {250, 446, 44}, {-200, 190, 60}, {-120, 520, 40}, {980, 130, 56},
                                {930, 480, 46}, {470, -120, 50}, {220, -170, 32}, {690, -60, 36}};
    for (const auto& c : clouds) cloud(cr, c[0], c[1], c[2]);
    hills(cr, kLeft, kRight);
    // Flowers on the canvas, and in the bands beside and below it.
    for (int i = 0; i < 14; ++i) flower(cr, 24 + std::fmod(i * 157.0, W - 48), 820 + std::fmod(i * 61.0, 180), i % 2);
    for (int i = 0; i < 40; ++i) {
        const double x = kLeft + 128 + scatter(i, 0.3819) * (kRight - kLeft - 256), y = 780 + scatter(i, 0.5413) * (kBottom - 800);
        if (x > 0 && x < W && y < H) continue;
        flower(cr, x, y, i % 2);
    }
    for (int i = 0; i < 10; ++i) sparkle(cr, 24 + std::fmod(i * 211.0, W - 48), 60 + std::fmod(i * 97.0, 500), 12, 0.8);
    for (int i = 0; i < 12; ++i) {
        const double x = kLeft + 128 + scatter(i, 0.618) * (kRight - kLeft - 256), y = kTop + 20 + scatter(i, 0.7071) * 680;
        if (x > 0 && x < W && y > 0) continue;
        sparkle(cr, x, y, 12, 0.8);
    }
}

// Dots of a wet surface, repeating every `period` across.
void wetDots(cairo_t* cr, double x0, double x1, double y0, double y1, double period, int perRepeat, const Colour& colour) {
    const auto [first, last] = repeats(x0, x1, period, 8);
    for (int k = first; k <= last; ++k) {
        for (int i = 0; i < perRepeat; ++i) {
            ellipsePath(cr, {k * period + scatter(i, 0.6180339) * period, y0 + scatter(i, 0.3247) * (y1 - y0)}, 5, 4);
            setColour(cr, colour);
            cairo_fill(cr);
        }
    }
}

// The gums above the upper teeth and below the lower, their ridges curving round the mouth.
void gums(cairo_t* cr, double x0, double x1, bool ridges) {
    cairo_rectangle(cr, x0, -kFar, x1 - x0, kFar + 110);
    cairo_rectangle(cr, x0, H - 80, x1 - x0, kFar);
    fillFlat(cr, Colour::hex(0xf07f95));
    if (!ridges) return;
    for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, W / 2, 420, 440 + i * 40, 1.1 * M_PI, 1.9 * M_PI);
        strokeLine(cr, Colour::hex(0xd86078, 0.6), 5);
        cairo_arc(cr, W / 2, 600, 470 + i * 36, 0.1 * M_PI, 0.9 * M_PI);
        strokeLine(cr, Colour::hex(0xd86078, 0.6), 5);
    }
}

void mouthWall(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_radial(W / 2, H / 2, 60, W / 2, H / 2, 700);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.93, 0.45, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.16, 0.28);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// Beyond the mouth's bleed: the cheek's wet wall between the gums.
void insideMouthPattern(cairo_t* cr, double from, double to) {
    mouthWall(cr);
    wetDots(cr, from, to, 140, H - 100, 128, 48, Colour::hex(0xff9fb0, 0.7));
    gums(cr, from, to, false);
    shadowBand(cr, 110, 120, 0.3);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0.1, 0.35);
    cairo_paint(cr);
}

void drawInsideMouth(cairo_t* cr) {
    mouthWall(cr);
    wetDots(cr, kLeft, 0, 140, H - 100, 128, 48, Colour::hex(0xff9fb0, 0.7));
    wetDots(cr, W, kRight, 140, H - 100, 128, 48, Colour::hex(0xff9fb0, 0.7));
    // Tongue filling the middle, teeth rows along the top and bottom.
    ellipsePath(cr, {W / 2, H * 0.58}, 420, 330);
    paintShape(cr, Colour::hex(0xf4788c), 8);
    cairo_move_to(cr, W / 2, H * 0.3);
    cairo_curve_to(cr, W / 2 + 10, H * 0.5, W / 2 - 10, H * 0.7, W / 2, H * 0.85);
    strokeLine(cr, Colour::hex(0xd05a70), 10);
    for (int i = 0; i < 40; ++i) {
        ellipsePath(cr, {std::fmod(i * 137.0, W), 300 + std::fmod(i * 71.0, 560)}, 5, 4);
        setColour(cr, Colour::hex(0xff9fb0, 0.7));
        cairo_fill(cr);
    }
    tongueLight(cr, {W / 2, H * 0.5}, 300, 220);
    gums(cr, -kFar, kFar, true);
    shadowBand(cr, 110, 120, 0.3);
    bigTeethArc(cr, 90, 60, true, 6, 118, 150, 1);
    bigTeethArc(cr, H - 60, 50, false, 6, 118, 130, 1);
    vignette(cr, W * 0.45, 0.35);
}

const Colour kSkinTop = Colour::hex(0xffd3b0), kSkinBottom = Colour::hex(0xf2b98e);

void skin(cairo_t* cr) {
    verticalGradient(cr, {{kTop, kSkinTop.lighter(0.12)}, {0, kSkinTop}, {H, kSkinBottom}, {kBottom, kSkinBottom.darker(0.06)}},
                     -kFar, kFar);
}

// Freckles over the face round the mouth, repeating every 128 across.
void freckles(cairo_t* cr, double x0, double x1) {
    const auto [first, last] = repeats(x0, x1, 128, 8);
    for (int k = first; k <= last; ++k) {
        for (int i = 0; i < 44; ++i) {
            ellipsePath(cr, {k * 128 + scatter(i, 0.6180339) * 128, kTop + scatter(i, 0.2451) * (kBottom - kTop)},
                        3.5 + 2 * scatter(i, 0.37), 3 + 1.5 * scatter(i, 0.53));
            setColour(cr, Colour::hex(0xd9956a, 0.45));
            cairo_fill(cr);
        }
    }
}

// The face round the open mouth: the nose above, the cheeks beside, the chin below.
void face(cairo_t* cr) {
    skin(cr);
    freckles(cr, kLeft, kRight);
    for (double x : {-130.0, W + 130}) {
        cairo_pattern_t* blush = cairo_pattern_create_radial(x, 500, 10, x, 500, 170);
        cairo_pattern_add_color_stop_rgba(blush, 0, 1, 0.55, 0.6, 0.45);
        cairo_pattern_add_color_stop_rgba(blush, 1, 1, 0.55, 0.6, 0);
        cairo_set_source(cr, blush);
        cairo_paint(cr);
        cairo_pattern_destroy(blush);
    }
    // The philtrum runs from the nose down to the upper lip.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, W / 2 + side * 26, -70);
        cairo_curve_to(cr, W / 2 + side * 28, -20, W / 2 + side * 36, 20, W / 2 + side * 40, 60);
        strokeLine(cr, kSkinTop.darker(0.12), 6);
    }
    ellipsePath(cr, {W / 2, -140}, 120, 80);
    paintShape(cr, kSkinTop.lighter(0.1), 6);
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, {W / 2 + side * 46, -100}, 24, 14);
        paintShape(cr, Colour::hex(0xb8705a), 0);
    }
    glint(cr, {W / 2 - 30, -170}, 30, 16, 0.5);
    // The chin's curve and the crease above it.
    cairo_move_to(cr, W / 2 - 150, 1010);
    cairo_curve_to(cr, W / 2 - 60, 1060, W / 2 + 60, 1060, W / 2 + 150, 1010);
    strokeLine(cr, kSkinBottom.darker(0.14), 7);
    ellipsePath(cr, {W / 2, 1000}, 330, 236);
    strokeLine(cr, kSkinBottom.darker(0.12), 8);
}

void openMouthPattern(cairo_t* cr, double from, double to) {
    skin(cr);
    freckles(cr, from, to);
}

void drawOpenMouth(cairo_t* cr) {
    // The mouth fills the window, so every target of this close-up lies inside it: the upper
    // teeth along the top, the palate and throat behind them, the tongue below, the lower teeth
    // under the tool shelf. The face goes on round it in the bands.
    face(cr);
    const Point c{W / 2, 478};
    const double rx = 362, ry = 392;
    ellipsePath(cr, c, rx + 34, ry + 34);
    paintShape(cr, Colour::hex(0xe8727a), 8);
    ellipsePath(cr, c, rx, ry);
    cairo_pattern_t* inside = cairo_pattern_create_radial(c.x, 380, 40, c.x, c.y, rx);
    cairo_pattern_add_color_stop_rgb(inside, 0, 0.28, 0.04, 0.1);
    cairo_pattern_add_color_stop_rgb(inside, 1, 0.62, 0.16, 0.26);
    cairo_set_source(cr, inside);
    cairo_fill(cr);
    cairo_pattern_destroy(inside);
    SavedState s(cr);
    ellipsePath(cr, c, rx, ry);
    cairo_clip(cr);
    // Palate with its ridges, and the uvula hanging in the throat.
    ellipsePath(cr, {c.x, 150}, 330, 190);
    paintShape(cr, Colour::hex(0xe8808f), 6);
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, c.x, 40, 150 + i * 38, 0.35 * M_PI, 0.65 * M_PI);
        strokeLine(cr, Colour::hex(0xd0606f, 0.7), 5);
    }
    cairo_move_to(cr, c.x - 16, 300);
    cairo_curve_to(cr, c.x - 22, 350, c.x - 6, 372, c.x, 372);
    cairo_curve_to(cr, c.x + 6, 372, c.x + 22, 350, c.x + 16, 300);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0xf07f95), 5);
    // The tongue.
    ellipsePath(cr, {c.x, 660}, 300, 250);
    paintShape(cr, Colour::hex(0xf4788c), 8);
    cairo_move_to(cr, c.x, 440);
    cairo_curve_to(cr, c.x + 8, 540, c.x - 8, 640, c.x, 760);
    strokeLine(cr, Colour::hex(0xd05a70), 9);
    for (int i = 0; i < 30; ++i) {
        ellipsePath(cr, {c.x - 240 + std::fmod(i * 97.0, 480), 470 + std::fmod(i * 53.0, 300)}, 5, 4);
        setColour(cr, Colour::hex(0xff9fb0, 0.7));
        cairo_fill(cr);
    }
    tongueLight(cr, {c.x - 40, 600}, 200, 120);
    // The tongue's back edge falls away into the throat.
    {
        SavedState t(cr);
        ellipsePath(cr, {c.x, 660}, 300, 250);
        cairo_clip(cr);
        shadowBand(cr, 410, 60, 0.35);
    }
    cairo_rectangle(cr, 0, 0, W, 96);
    paintShape(cr, Colour::hex(0xf07f95), 0);
    shadowBand(cr, 96, 90, 0.3);
    bigTeethArc(cr, 110, -70, true, 7, 100, 118);
    bigTeethArc(cr, 860, -60, false, 7, 100, 100);
}

constexpr Point kRaysFrom{W / 2, 400};

void splashSky(cairo_t* cr) {
    verticalGradient(cr,
                     {{kTop, Colour::hex(0x8fe2ff)}, {0, Colour::hex(0x6fd6ff)}, {H, Colour::hex(0x3f8fe8)},
                      {kBottom, Colour::hex(0x2f74d4)}},
                     kTop, kBottom);
}

// Beyond the splash's bleed: its rays run on as chevrons pointing back to their centre.
void splashPattern(cairo_t* cr, Band band, double from, double to) {
    splashSky(cr);
    const double slope = (band == Band::Left ? 1 : -1) * 0.42, period = 256, spacing = slope * period / 2;
    for (double side : {-1.0, 1.0}) {
        SavedState s(cr);
        cairo_rectangle(cr, from, side < 0 ? -kFar : kRaysFrom.y, to - from, kFar);
        cairo_clip(cr);
        for (int j = -40; j <= 40; ++j) {
            const double y = kRaysFrom.y + j * std::abs(spacing);
            auto at = [&](double x) { return y - side * slope * (x - from); };
            cairo_move_to(cr, from - 8, at(from - 8));
            cairo_line_to(cr, to + 8, at(to + 8));
            cairo_line_to(cr, to + 8, at(to + 8) + std::abs(spacing) / 2);
            cairo_line_to(cr, from - 8, at(from - 8) + std::abs(spacing) / 2);
            cairo_close_path(cr);
            setColour(cr, Colour::hex(0xffffff, 0.08));
            cairo_fill(cr);
        }
    }
    for (int k = static_cast<int>(std::floor(from / period)); k * period < to; ++k)
        for (int i = 0; i < 5; ++i) sparkle(cr, k * period + scatter(i, 0.618) * period, 100 + scatter(i, 0.377) * 820, 14, 0.8);
}

void drawSplash(cairo_t* cr) {
    splashSky(cr);
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        cairo_move_to(cr, kRaysFrom.x, kRaysFrom.y);
        cairo_line_to(cr, kRaysFrom.x + std::cos(a) * 1500, kRaysFrom.y + std::sin(a) * 1500);
        cairo_line_to(cr, kRaysFrom.x + std::cos(a + 0.2) * 1500, kRaysFrom.y + std::sin(a + 0.2) * 1500);
        cairo_close_path(cr);
        setColour(cr, Colour::hex(0xffffff, 0.08));
        cairo_fill(cr);
    }
    // Everything stays above the play button, which the game puts near the bottom.
    ellipsePath(cr, {W / 2, 400}, 190, 190);
    setColour(cr, Colour::hex(0xffffff, 0.35));
    cairo_fill(cr);
    drawTooth(cr, {W / 2, 390}, 260, 290, Colour::hex(0xffffff), true);
    TextStyle title;
    title.font = "Noto Sans Display Bold";
    title.pixelSize = 120;
    title.fill = Colour::hex(0xffe45f);
    title.outline = Colour::hex(0x1f4f9f);
    title.outlineWidth = 16;
    drawText(cr, "Pellwick", title, {W / 2, 650});
    TextStyle studio = title;
    studio.pixelSize = 48;
    studio.fill = Colour::hex(0xffffff);
    studio.outlineWidth = 10;
    drawText(cr, "GAMES", studio, {W / 2, 735});
    for (int i = 0; i < 8; ++i) sparkle(cr, 120 + std::fmod(i * 233.0, 540), 140 + std::fmod(i * 151.0, 520), 16, 0.9);
    for (int i = 0; i < 24; ++i) {
        const double x = kLeft + 140 + scatter(i, 0.618) * (kRight - kLeft - 280), y = kTop + 30 + scatter(i, 0.4142) * (kBottom - kTop - 60);
        if (x > 0 && x < W && y > 0 && y < H) continue;
        sparkle(cr, x, y, 16, 0.9);
    }
}

}  // namespace

Backdrop clinicRoom(const ClinicWall& room) {
    return {[room](cairo_t* cr) { drawClinicRoom(cr, room); },
            [room](cairo_t* cr, Band band, double from, double to) { clinicPattern(cr, room, band, from, to); }, 128};
}

Backdrop sunnyMeadow() {
    return {drawMeadow, [](cairo_t* cr, Band, double from, double to) { meadowPattern(cr, from, to); }, W};
}

Backdrop insideMouth() {
    return {drawInsideMouth, [](cairo_t* cr, Band, double from, double to) { insideMouthPattern(cr, from, to); }, 128};
}

Backdrop openMouthCloseUp() {
    return {drawOpenMouth, [](cairo_t* cr, Band, double from, double to) { openMouthPattern(cr, from, to); }, 128};
}

Backdrop splashRays() { return {drawSplash, splashPattern, 256}; }

}  // namespace assetgen
