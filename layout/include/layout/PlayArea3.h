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
inline constexpr Laser kLeftLaser{
    {169.441956f, 232.550446f}, {0.85f, 0.9f}, {{330, 420}, {380, 480}}, {354.120728f, 441.111023f}};
inline constexpr Laser kRightLaser{
    {609.688477f, 245.517944f}, {0.15f, 0.9f}, {{430, 420}, {460, 480}}, {446.946381f, 450.188263f}};

inline constexpr Spot kDockingRing{397.99408f, 470.071747f};
inline constexpr Spot kZoomPad{100.606163f + 40, 672.796936f};

// The slider's knob, by its foot: it waits at the left end of the pad while the slider shows,
// and further left while hidden.
inline constexpr Spot kKnobAnchor{0.5f, 0.7f};
inline constexpr float kKnobShownX = 55.652172f + 40;
inline constexpr float kKnobHiddenX = 55.652172f + 20;
inline constexpr float kKnobY = 747.576172f;
// Each finger move over the knob pushes it this far right; it only moves while left of the stop.
inline constexpr float kKnobStep = 7;
inline constexpr float kKnobStopX = 154;
// Past this the slider is through: eight moves from where it starts.
inline constexpr float kKnobThroughX = 150;
inline constexpr int kKnobStepsThrough = 8;

} // namespace layout::playarea3
