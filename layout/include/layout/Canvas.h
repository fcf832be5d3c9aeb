#pragma once

// The game's positions are written on a 768 x 1024 art canvas (origin bottom-left, y up) and
// shown in a 320 x 480 point window. The game, the asset build and the tools all read these.
namespace layout {

// A position on the canvas or in window points. Converts to any {x, y} point type, so the game
// and the asset build each keep their own.
struct Spot {
    float x = 0;
    float y = 0;
    template <class Point>
    constexpr operator Point() const {
        return Point{x, y};
    }
    constexpr bool operator==(const Spot&) const = default;
};

// Where a finger counts as somewhere, bounds exclusive. Takes any {x, y} point type.
struct Window {
    Spot min, max;
    template <class Point>
    constexpr bool contains(const Point& at) const {
        return at.x > min.x && at.x < max.x && at.y > min.y && at.y < max.y;
    }
};

inline constexpr float kCanvasWidth = 768;
inline constexpr float kCanvasHeight = 1024;
inline constexpr Spot kCanvasMiddle{kCanvasWidth / 2, kCanvasHeight / 2};
// The window every scene is laid out in, in points.
inline constexpr float kWindowWidth = 320;
inline constexpr float kWindowHeight = 480;

// The width, centred on the canvas, that every window shows whole: every menu item of every
// scene lies inside it, so a window narrower than 2:3 crops no button; a window narrower still
// is shown as this width by the full height, with bands above and below.
inline constexpr float kSafeCanvasWidth = 700;

// Off screen, in window points, far outside every window: sprites that must disappear are moved
// to the first (the game's OUTXY); built elements that must exist but stay out of reach wait at
// the second.
inline constexpr Spot kOffScreenSpot{100000, 1000000};
inline constexpr Spot kParkingSpot{100000000, 100000000};

// Window points per canvas unit: 320 / 768 across, 480 / 1024 up.
inline constexpr float kPointsPerCanvasX = kWindowWidth / kCanvasWidth;
inline constexpr float kPointsPerCanvasY = kWindowHeight / kCanvasHeight;

constexpr Spot canvasToPoints(Spot canvas) { return {canvas.x * kPointsPerCanvasX, canvas.y * kPointsPerCanvasY}; }
constexpr Spot pointsToCanvas(Spot points) { return {points.x / kPointsPerCanvasX, points.y / kPointsPerCanvasY}; }
constexpr Window windowToPoints(Window canvas) { return {canvasToPoints(canvas.min), canvasToPoints(canvas.max)}; }

} // namespace layout
