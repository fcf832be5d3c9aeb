#pragma once

#include <layout/CloseUps.h>

#include <array>

// The joystick close-up: the inside of the mouth, the zoomer steered over it and the joystick
// that steers it. The asset build's review sheets place the same things at the same points.
namespace layout::joystick {

inline constexpr Spot kBackground{385, 510};

// Germs 0..4, then injuries 5..11; the digit after "JoyStick_CLose_" names the treating tool.
inline constexpr std::array<closeups::Target, 12> kTargets{{
    {"JoyStick_CLose_5_germs01.png", {120, 890}},
    {"JoyStick_CLose_5_germs02.png", {135, 605}},
    {"JoyStick_CLose_5_germs03.png", {613, 596}},
    {"JoyStick_CLose_5_germs04.png", {184, 294}},
    {"JoyStick_CLose_5_germs05.png", {607, 312}},
    {"JoyStick_CLose_2_inj01.png", {154, 457}},
    {"JoyStick_CLose_2_inj02.png", {382, 560}},
    {"JoyStick_CLose_1_inj01.png", {360, 884}},
    {"JoyStick_CLose_1_inj02.png", {398, 314}},
    {"JoyStick_CLose_3_inj01.png", {366, 737}},
    {"JoyStick_CLose_3_inj02.png", {647, 453}},
    {"JoyStick_CLose_4_inj01.png", {141, 754}},
}};

// Where the zoomer starts, and its frame's size as a share of the mean scale.
inline constexpr Spot kZoomer{385, 510};
inline constexpr float kZoomFrameScale = 1.27f;
// The zoomer stays above this canvas height.
inline constexpr float kZoomerFloor = 300;
// The sides of the zoomer's reach squares: the near one for the suction and the syringe, the
// far one for the other tools.
inline constexpr float kNearReach = 200;
inline constexpr float kFarReach = 300;

inline constexpr Spot kJoystick{670 - 60, 825};

// The shelf, in tool order: suction, injection, laser, ointment, germ killer.
inline constexpr std::array<closeups::ToolSpots, 5> kTools{{
    {{103, 105}, {{81, 146}, {81, 146}, {81, 126}}},
    {{228, 127}, {{228, 127}}},
    {{370, 108}, {{368, 143}}, closeups::HandSpot{{374, 316}}},
    {{527, 117}, {{547, 127}, {545, 128}, {547, 107}}},
    {{665, 113}, {{691, 137}, {691, 127}}},
}};

// Each tool works only below its line: the shelf and the joystick lie above it.
inline constexpr float kSuctionTop = 850;
inline constexpr float kLaserTop = 800;
inline constexpr float kGermKillerTop = 850;

// From the top middle of the suction cursor: its tip for injury 7, then for injury 8.
inline constexpr std::array<closeups::TipBox, 2> kSuctionTips{{{-50, -50, 100, 100}, {0, 30, 60, 60}}};
// From the top middle of the germ killer.
inline constexpr closeups::TipBox kGermKillerTip{0, -30, 30, 60};
// The beam stands this far from the finger; when the laser is taken, it stands here.
inline constexpr Spot kBeamFromFinger{6, 170};
inline constexpr Spot kBeamPicked{374, 316};

// The ointment's hit box, never seen, before and after the ointment is taken; and its blob.
inline constexpr Spot kOintmentProbe{545, 128};
inline constexpr Spot kOintmentProbePicked{545, 118};
inline constexpr Spot kOintmentBlob{374, 316};

// The syringe set at injury 5 and at injury 6.
inline constexpr std::array<closeups::InjectionSpot, 2> kInjections{{
    {{376 - 224, 456 - 102}, {374 - 224, 331 - 102}, {377 - 224, 482 - 102}},
    {{376, 456}, {374, 331}, {377, 482}},
}};

// Where the finger must push the plunger for injury 5 and injury 6 (canvas heights, open).
struct PlungerBand {
    float above, below;
};
inline constexpr std::array<PlungerBand, 2> kPlungerBands{{{150, 226}, {250, 331}}};

} // namespace layout::joystick
