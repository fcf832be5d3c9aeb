#pragma once

#include <layout/Canvas.h>

// Every drawing works in "screen" units of the 768 x 1024 design canvas with y pointing down,
// which is what cairo uses. The game writes positions with y pointing up, so positions from the
// shared layout table go through fromDesign().
namespace assetgen {

inline constexpr double kCanvasWidth = layout::kCanvasWidth;
inline constexpr double kCanvasHeight = layout::kCanvasHeight;

struct Point {
    double x = 0;
    double y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

inline Point fromDesign(double x, double y) { return {x, kCanvasHeight - y}; }
inline Point fromDesign(layout::Spot canvas) { return fromDesign(canvas.x, canvas.y); }

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, double s) { return {a.x * s, a.y * s}; }

}  // namespace assetgen
