#pragma once

#include <engine/Point.h>
#include <engine/Size.h>

#include <layout/Canvas.h>

// Positions are written on a 768 x 1024 design canvas and placed in the 320 x 480 point window;
// the numbers live in the layout library, shared with the asset build.
namespace layout {

inline constexpr engine::Size kCanvas{kCanvasWidth, kCanvasHeight};
inline constexpr engine::Point kParkingPoint = kParkingSpot;

// The window: always 320 x 480 points.
inline constexpr engine::Size win() { return {kWindowWidth, kWindowHeight}; }
// Canvas-to-window factors: W / 768 and H / 1024.
float plainScaleX();
float plainScaleY();
// Their mean, for buttons that must keep their shape.
float meanScale();
// A canvas position in window points.
engine::Point toPoints(float x, float y);
inline engine::Point toPoints(engine::Point canvas) { return toPoints(canvas.x, canvas.y); }

} // namespace layout
