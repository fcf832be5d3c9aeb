#include "Scenery.h"

#include <cmath>

#include "../core/Canvas.h"
#include "../core/Paint.h"
#include "../core/Text.h"
#include "Troubles.h"

namespace assetgen {
namespace {

constexpr double W = 768;
constexpr double H = 1024;

void verticalGradient(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, y0, W, y1 - y0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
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

void bigTeethArc(cairo_t* cr, double baseY, double depth, bool upper, int count, double toothW, double toothH) {
    for (int i = 0; i < count; ++i) {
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
    cairo_rectangle(cr, 0, y, W, depth);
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

}  // namespace

void drawClinicWall(cairo_t* cr, const ClinicWall& room) {
    const Colour& wall = room.wall;
    const Colour& trim = room.trim;
    verticalGradient(cr, 0, H, wall.lighter(0.35), wall);
    // Soft vertical stripes on the wallpaper, fading towards the floor.
    for (int i = 0; i < 12; ++i) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 700);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.16);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.04);
        cairo_rectangle(cr, i * 64 + 16, 0, 32, 700);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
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
    // The dentist's lamp hanging over the chair.
    const double lx = room.lampX;
    const double half = room.lampHalfWidth;
    cairo_move_to(cr, lx, 0);
    cairo_line_to(cr, lx, 40);
    strokeLine(cr, Colour::hex(0x8a98a6), 12);
    cairo_move_to(cr, lx - half, 80);
    cairo_curve_to(cr, lx - half * 0.89, 20, lx + half * 0.89, 20, lx + half, 80);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0xeef3f8), 6);
    ellipsePath(cr, {lx, 82}, half * 0.78, 14);
    paintShape(cr, Colour::hex(0xfff6a0), 4);
    // Wainscot, and a tiled floor running back to the wall: the joints close in towards the
    // middle and the rows narrow with distance.
    cairo_rectangle(cr, 0, 700, W, 24);
    paintShape(cr, trim, 0);
    softLight(cr, {W / 2, 704}, W * 0.45, 5, 0.5);
    verticalGradient(cr, 724, H, trim.lighter(0.62), trim.lighter(0.3));
    for (int i = -6; i <= 18; ++i) {
        const double far = W / 2 + (i * 64 - W / 2) * 0.6;
        cairo_move_to(cr, far, 724);
        cairo_line_to(cr, W / 2 + (i * 64 - W / 2) * 1.5, H);
        strokeLine(cr, trim.lighter(0.15).withAlpha(0.5), 3);
    }
    double y = 724;
    for (int j = 1; y < H; ++j) {
        y += 26 + j * 14;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
        strokeLine(cr, trim.lighter(0.15).withAlpha(0.5), 3);
    }
    shadowBand(cr, 724, 46, 0.25);
    vignette(cr, W * 0.4, 0.22);
}

void drawSunnyMeadow(cairo_t* cr) {
    verticalGradient(cr, 0, H, Colour::hex(0x5cc8ff), Colour::hex(0xc8f0ff));
    // Sun and clouds keep to the sky the title leaves free: the corners above it and the gap
    // between its ribbon and the play button.
    ellipsePath(cr, {100, 78}, 84, 84);
    setColour(cr, Colour::hex(0xfff6a0, 0.45));
    cairo_fill(cr);
    ellipsePath(cr, {100, 78}, 56, 56);
    paintShape(cr, Colour::hex(0xffe45f), 0);
    cloud(cr, 640, 66, 70);
    cloud(cr, 250, 446, 44);
    const Colour hills[] = {Colour::hex(0x9fe07a), Colour::hex(0x7ad35a), Colour::hex(0x5fbf4a)};
    for (int i = 0; i < 3; ++i) {
        const double y = 700 + i * 90;
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, 200, y - 90 + i * 30, 500, y + 60 - i * 20, W, y - 40);
        cairo_line_to(cr, W, H);
        cairo_line_to(cr, 0, H);
        cairo_close_path(cr);
        paintShape(cr, hills[i], 0);
    }
    // Flowers and sparkles keep clear of the side edges: on a wide screen the edge columns are
    // stretched across the bands, where a cut flower would show as a streak.
    constexpr double kEdgeClear = 24;
    for (int i = 0; i < 14; ++i) {
        const double x = kEdgeClear + std::fmod(i * 157.0, W - 2 * kEdgeClear);
        const double y = 820 + std::fmod(i * 61.0, 180);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            ellipsePath(cr, {x + std::cos(a) * 9, y + std::sin(a) * 9}, 7, 7);
            setColour(cr, i % 2 ? Colour::hex(0xffffff) : Colour::hex(0xff9fd0));
            cairo_fill(cr);
        }
        ellipsePath(cr, {x, y}, 6, 6);
        setColour(cr, Colour::hex(0xffd23f));
        cairo_fill(cr);
    }
    for (int i = 0; i < 10; ++i)
        sparkle(cr, kEdgeClear + std::fmod(i * 211.0, W - 2 * kEdgeClear), 60 + std::fmod(i * 97.0, 500), 12, 0.8);
}

void drawInsideMouth(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_radial(W / 2, H / 2, 60, W / 2, H / 2, 700);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.93, 0.45, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.16, 0.28);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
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
    cairo_rectangle(cr, 0, 0, W, 110);
    paintShape(cr, Colour::hex(0xf07f95), 0);
    shadowBand(cr, 110, 120, 0.3);
    bigTeethArc(cr, 90, 60, true, 6, 118, 150);
    cairo_rectangle(cr, 0, H - 80, W, 80);
    paintShape(cr, Colour::hex(0xf07f95), 0);
    bigTeethArc(cr, H - 60, 50, false, 6, 118, 130);
    vignette(cr, W * 0.45, 0.35);
}

void drawOpenMouthCloseUp(cairo_t* cr) {
    // The mouth fills the window, so every target of this close-up lies inside it: the upper
    // teeth along the top, the palate and throat behind them, the tongue below, the lower teeth
    // under the tool shelf.
    verticalGradient(cr, 0, H, Colour::hex(0xffd3b0), Colour::hex(0xf2b98e));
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

void drawSplash(cairo_t* cr) {
    verticalGradient(cr, 0, H, Colour::hex(0x6fd6ff), Colour::hex(0x3f8fe8));
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        cairo_move_to(cr, W / 2, 400);
        cairo_line_to(cr, W / 2 + std::cos(a) * 900, 400 + std::sin(a) * 900);
        cairo_line_to(cr, W / 2 + std::cos(a + 0.2) * 900, 400 + std::sin(a + 0.2) * 900);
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
}

}  // namespace assetgen
