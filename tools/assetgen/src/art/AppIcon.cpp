#include "AppIcon.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "../core/Canvas.h"
#include "../core/CompactPng.h"
#include "../core/Paint.h"

namespace assetgen {
namespace {

// Drawn on a 512 unit square and scaled to each size.
constexpr double kDesign = 512;
constexpr Colour kSky = Colour::hex(0x5bc6f5);
constexpr Colour kEnamel = Colour::hex(0xffffff);
constexpr Colour kInk = Colour::hex(0x2a6f97);

// Only lays the path; the caller fills or strokes it. The outline mirrors about x = 256 (222 pairs
// with 290, 96 with 416), so a change on one side needs its twin.
void toothPath(cairo_t* cr) {
    cairo_move_to(cr, 256, 138);
    cairo_curve_to(cr, 222, 118, 186, 104, 150, 118);
    cairo_curve_to(cr, 96, 140, 96, 226, 122, 282);
    cairo_curve_to(cr, 142, 326, 140, 420, 182, 420);
    cairo_curve_to(cr, 220, 420, 214, 336, 256, 336);
    cairo_curve_to(cr, 298, 336, 292, 420, 330, 420);
    cairo_curve_to(cr, 372, 420, 370, 326, 390, 282);
    cairo_curve_to(cr, 416, 226, 416, 140, 362, 118);
    cairo_curve_to(cr, 326, 104, 290, 118, 256, 138);
    cairo_close_path(cr);
}

void drawIcon(cairo_t* cr) {
    setColour(cr, kSky);
    // Covers the whole canvas, which leaves no transparent corners.
    cairo_paint(cr);
    softLight(cr, {200, 170}, 260, 220, 0.35);
    dropShadow(cr, {256, 432}, 120, 18, 0.2);
    toothPath(cr);
    paintShape(cr, kEnamel.mix(kSky, 0.04), 10);
    toothPath(cr);
    cairo_set_line_width(cr, 12);
    setColour(cr, kInk);
    cairo_stroke(cr);
    glint(cr, {176, 170}, 26, 14, 0.8);
    for (double x : {212.0, 300.0}) {
        ellipsePath(cr, {x, 220}, 16, 22);
        setColour(cr, kInk);
        cairo_fill(cr);
        glint(cr, {x - 5, 210}, 5, 6, 0.9);
    }
    for (double x : {176.0, 336.0}) {
        ellipsePath(cr, {x, 262}, 20, 11);
        setColour(cr, Colour::hex(0xff8fb0, 0.7));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 218, 268);
    cairo_curve_to(cr, 236, 300, 276, 300, 294, 268);
    strokeLine(cr, kInk, 12);
}

// A maskable icon's launcher may cut it to a circle of 80 % of its width: the tooth is drawn
// smaller about the middle, the sky (painted over the whole square) reaching every edge.
constexpr double kMaskableScale = 0.8;

void writeIcon(const std::filesystem::path& file, int pixels, double toothScale = 1) {
    Canvas canvas(pixels, pixels);
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, pixels / kDesign, pixels / kDesign);
    cairo_translate(cr, kDesign / 2, kDesign / 2);
    cairo_scale(cr, toothScale, toothScale);
    cairo_translate(cr, -kDesign / 2, -kDesign / 2);
    drawIcon(cr);
    std::ofstream out(file, std::ios::binary);
    // Compacted like every image the game ships: the icons come with the page's first visit.
    const std::string bytes = compactPng(canvas, {Region{0, 0, pixels, pixels}}).bytes;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void buildAppIcons(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    writeIcon(folder / "icon-192.png", 192);
    writeIcon(folder / "icon-512.png", 512);
    writeIcon(folder / "favicon.png", 48);
    writeIcon(folder / "icon-maskable-512.png", 512, kMaskableScale);
}

}  // namespace assetgen
