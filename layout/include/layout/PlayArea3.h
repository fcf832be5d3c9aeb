#pragma once

#include <layout/Canvas.h>

// Phase three: the two laser machines, where they dock on the mouth, the docking ring and the
// zoom slider. Canvas units.
namespace layout::playarea3 {

// A laser machine: where it stands, where the finger holds it (its head), the window in which
// the dragging finger docks it, and where it docks.
struct Laser {
    Spot home;
    Spot anchor;
    Window dockWindow;
    Spot dockAt;
};
// At home the machines stand whole, bases and all, a finger's breadth inside the window's edges.
inline constexpr Laser kLeftLaser{
    {225.441956f, 276.550446f}, {0.85f, 0.9f}, {{330, 420}, {380, 480}}, {354.120728f, 441.111023f}};
inline constexpr Laser kRightLaser{
    {542.688477f, 276.517944f}, {0.15f, 0.9f}, {{430, 420}, {460, 480}}, {446.946381f, 450.188263f}};

inline constexpr Spot kDockingRing{397.99408f, 470.071747f};
// The slider's card, above the left eye, clear of the window's edge.
inline constexpr Spot kZoomPad{172, 800};

// The slider's knob, by its foot: it waits at the left end of the groove while the slider
// shows, and further left while hidden.
inline constexpr Spot kKnobAnchor{0.5f, 0.7f};
inline constexpr float kKnobShownX = 136;
inline constexpr float kKnobHiddenX = kKnobShownX - 20;
inline constexpr float kKnobY = 870;
// Each finger move over the knob pushes it this far right; it only moves while left of the stop.
inline constexpr float kKnobStep = 7;
inline constexpr float kKnobStopX = kKnobShownX + 58.35f;
// Past this the slider is through: eight moves from where it starts.
inline constexpr float kKnobThroughX = kKnobShownX + 54.35f;
inline constexpr int kKnobStepsThrough = 8;

} // namespace layout::playarea3
