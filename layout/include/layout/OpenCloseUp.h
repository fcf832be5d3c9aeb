#pragma once

#include <layout/CloseUps.h>

#include <array>

// The open-mouth close-up: a fixed magnified mouth under its frame. The asset build's review
// sheets place the same things at the same points.
namespace layout::openmouth {

inline constexpr Spot kBackground{384, 512};
// The language button stands this far from its usual place.
inline constexpr Spot kLanguageButtonOffset{-140, 430};
inline constexpr Spot kViewFrame{384, 512};

// Germs 0..4, then injuries 5..11.
inline constexpr std::array<closeups::Target, 12> kTargets{{
    {"Phase02_germs01.png", {530.802856f, 786.478699f}},
    {"Phase02_germs02.png", {296.199249f, 815.439453f}},
    {"Phase02_germs03.png", {393.995789f, 468.126648f}},
    {"Phase02_germs04.png", {231.361755f, 664.800354f}},
    {"Phase02_germs05.png", {392.050659f, 757.517944f}},
    {"Phase02_inj_03.png", {385.026581f, 647.72644f}},
    {"Phase02_inj_04.png", {590.669495f, 681.658081f}},
    {"Phase02_inj_01.png", {174.412827f, 749.521301f}},
    {"Phase02_inj_02.png", {553.712097f, 484.119873f}},
    {"Phase02_inj_06.png", {246.274384f, 462.075134f}},
    {"Phase02_inj_05.png", {397.021515f, 855.422546f}},
    {"Phase02_inj_07.png", {323.214844f, 557.818481f}},
}};

// The shelf, in tool order: suction, injection, laser, ointment, germ killer. The buttons sit
// 70 (60) below where the sprites in the hand wait, and 10 to the left.
inline constexpr std::array<closeups::ToolSpots, 5> kTools{{
    {{99.525536f, 200.56395f - 70},
     {{94.554665f, 216.55719f}, {94.554665f, 216.55719f}, {94.554665f, 216.55719f - 70}}},
    {{261.295074f - 10, 200.56395f - 60},
     {{261.295074f, 200.56395f}, {261.295074f, 200.56395f}, {261.295074f - 10, 200.56395f - 60}}},
    {{397.021515f - 10, 197.538208f - 70},
     {{397.021515f, 208.560577f}, {397.021515f, 208.560577f}, {397.021515f, 208.560577f - 70}},
     closeups::HandSpot{{400.047272f, 313.381165f}, {400.047272f, 313.381165f}, {400.047272f, 313.381165f - 70}}},
    {{550.68634f - 10, 200.56395f - 60}, {{548.741211f, 203.589706f}, {548.741211f, 203.589706f}, {547, 107}}},
    {{684.467712f - 10, 198.61882f - 70}, {{679.496826f, 213.531448f}}},
}};

// Each tool works only below its line.
inline constexpr float kSuctionTop = 800;
inline constexpr float kLaserTop = 850;
inline constexpr float kGermKillerTop = 900;

// From the top left of the suction cursor: its tip for injury 7, then for injury 8.
inline constexpr std::array<closeups::TipBox, 2> kSuctionTips{{{30, -40, 30, 60}, {30, -40, 30, 30}}};
// From the middle of the laser's beam, which stands this far from the finger.
inline constexpr closeups::TipBox kLaserTip{0, 0, 30, 30};
inline constexpr Spot kBeamFromFinger{3, 105};
// From the top middle of the ointment tube.
inline constexpr closeups::TipBox kOintmentTip{0, 0, 30, 30};
// From the top left of the germ killer.
inline constexpr closeups::TipBox kGermKillerTip{0, -30, 30, 30};

// The syringe set at injury 5 and at injury 6.
inline constexpr std::array<closeups::InjectionSpot, 2> kInjections{{
    {{378.110596f, 540.960754f}, {376.057404f, 418.201782f}, {378.110596f, 508.974243f}},
    {{587.643738f, 572.947266f}, {585.698608f, 448.027008f}, {589.696899f, 542.041382f}},
}};

// Where the syringe must be held to start the injection of injury 5 or 6 (open bounds).
struct InjectionWindow {
    float left, right, bottom, top;
};
inline constexpr std::array<InjectionWindow, 2> kInjectionWindows{{{360, 390, 500, 530}, {570, 600, 530, 560}}};
// The plunger goes no lower than this.
inline constexpr float kPlungerFloor = 350;

} // namespace layout::openmouth
