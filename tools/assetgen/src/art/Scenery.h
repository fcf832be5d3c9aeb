#pragma once

#include <cairo.h>

#include <functional>

#include "../core/Colour.h"

// Full-screen backgrounds, drawn for the game's 768 x 1024 portrait canvas and on past it into
// the bands a window shows beside or above and below it.
namespace assetgen {

// How far the bands reach: beside the canvas as far as a 4:3 window held sideways shows, above
// and below as far as a 9:21 phone (the engine's kBleedSides and kBleedEnds in canvas units).
inline constexpr double kBleedBeside = 384;
inline constexpr double kBleedAbove = 224;

enum class Band { Left, Right };

// A scene drawn in canvas units over the canvas and its bands (x from -kBleedBeside to
// 768 + kBleedBeside, y from -kBleedAbove to 1024 + kBleedAbove), and a pattern of its own over
// the canvas's height that repeats sideways with `period` and carries it on beyond: drawn for
// x from `from` to `to` on the given side (period divides kBleedBeside, so a repeat starts at
// the bleed's edge).
struct Backdrop {
    std::function<void(cairo_t*)> scene;
    std::function<void(cairo_t*, Band, double from, double to)> pattern;
    double period;
};

// The treatment room's wall; the chooser's keeps its window, lamp and wall clear of the buttons
// it shows over them (a narrower lamp left of the back button, no picture behind the thumbnails).
struct ClinicWall {
    Colour wall, trim;
    double lampX = 384;
    double lampHalfWidth = 90;
    double windowShift = 0;
    bool picture = true;
};
Backdrop clinicRoom(const ClinicWall& room);
Backdrop sunnyMeadow();
Backdrop insideMouth();
Backdrop openMouthCloseUp();
Backdrop splashRays();

}  // namespace assetgen
