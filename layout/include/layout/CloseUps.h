#pragma once

#include <layout/Canvas.h>

#include <optional>

// What both close-ups of phase three place the same way, and the shapes of their own tables.
namespace layout::closeups {

// A target of a close-up: its image, and where it sits.
struct Target {
    const char* image;
    Spot at;
};

// Where a sprite in the hand waits, where picking shows it and where the release leaves it.
struct HandSpot {
    Spot home;
    Spot picked = home;
    Spot released = home;
};

// A tool of the shelf: its button, the sprite in the hand and, for the laser, its beam.
struct ToolSpots {
    Spot shelf;
    HandSpot hand;
    std::optional<HandSpot> beam{};
};

// A tool's working end: a box whose lower left corner is this far from a point of the tool's
// own box, in canvas units.
struct TipBox {
    float dx, dy, width, height;
};

// Where the syringe set stands for an injection: barrel, plunger and medicine bar.
struct InjectionSpot {
    Spot barrel, plunger, bar;
};

inline constexpr Spot kBackButton{110, 947};
// The image number each of the close-ups' hint cards shows, card 1 (the suction) first.
inline constexpr int kHintCardImages[] = {11, 12, 13, 14, 15};
// The hint bubble waits off to the right and slides in to here while a tool is out.
inline constexpr Spot kHintWaits{1500, 828};
inline constexpr Spot kHintShown{570, 828};
inline constexpr Spot kFinishBurst{384, 512};
// The syringe set before its first injection.
inline constexpr Spot kMedicineBarBuilt{200, 200};
inline constexpr Spot kSyringeBuilt{81, 146};

} // namespace layout::closeups
