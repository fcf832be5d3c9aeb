#pragma once

#include <layout/Canvas.h>

// Phase two: its shelf, the troubles, the hand plate's trips, the band-aid picker and the
// healing clock, and the reach of each tool. Canvas units; a reach is a width and height from a
// point of the tool's box.
namespace layout::playarea2 {

// The shelf, left to right, and where each tool waits in the hand.
inline constexpr Spot kDrillShelf{116, 187};
inline constexpr Spot kDrillHome{90, 86};
inline constexpr Spot kDrillAnchor{0.9f, 0.9f};
// The spinning head rides this far above the grip.
inline constexpr Spot kDrillHeadOffset{10, 146};
inline constexpr Spot kDrillHeadHome{100, 232};
inline constexpr Spot kBandaidShelf{233, 168};
inline constexpr Spot kBandaidHome = kBandaidShelf;
inline constexpr Spot kIceShelf{377, 140};
inline constexpr Spot kIceHome{363, 142};
inline constexpr Spot kTweezersShelf{534, 187};
inline constexpr Spot kTweezersHome{531, 149};
inline constexpr Spot kWhitenerShelf{670, 195};
inline constexpr Spot kWhitenerHome{657, 144};
// The ring turns this far above the whitener's grip.
inline constexpr Spot kWhitenerRingOffset{0, 126};
inline constexpr Spot kWhitenerRingHome{657, 270};

// This scene's hint cards, drill to whitener.
enum HintCard { kDrillCard = 1, kBandaidCard, kIceCard, kTweezersCard, kWhitenerCard };
// The image "Hint_Tool_%d.png" each card shows, card 1 first.
inline constexpr int kHintCardImages[] = {6, 7, 8, 9, 10};

// The troubles.
inline constexpr Spot kCandies[] = {{328, 610}, {389, 610}, {482, 592}, {452, 615}};
inline constexpr Spot kScar{431, 434};
inline constexpr Spot kSwelling{345, 509};
// Glass pieces 4, 5 and 6 on the tongue.
inline constexpr Spot kGlassOnTongue[] = {{486, 494}, {307, 490}, {351, 457}};

// A glass piece as the tweezers meet it: where the finger picks it up, where it hangs from
// the tweezers (plus half their height upward) and where it lies on the plate.
struct Glass {
    int piece;
    Window pick;
    Spot heldOffset;
    Spot onPlate;
};
// In the order the tweezers try them.
inline constexpr Glass kGlass[] = {
    {4, {{510, 410}, {530, 430}}, {-40, 20}, {230, 370}},
    {6, {{325, 330}, {360, 364}}, {-40, 0}, {270, 370}},
    {5, {{290, 370}, {320, 390}}, {-40, 0}, {245, 390}},
};
// Where a held piece is let go onto the plate.
inline constexpr Window kPlateWindow{{303, 208}, {353, 268}};
// Where a piece let go in mid-air falls to.
inline constexpr float kFallenY = -200;

// The hand plate waits off the left edge and comes in for the glass and the used band-aid.
inline constexpr Spot kPlateAway{-1500, 363};
inline constexpr Spot kPlateIn{183, 363};

// The band-aid: the finger lays it on the scar inside this window; the chosen design sits on
// the scar, then on the plate.
inline constexpr Window kScarWindow{{428, 410}, {458, 440}};
inline constexpr Spot kBandaidOnScar{437, 433};
inline constexpr Spot kBandaidOnPlate{281, 374};

// The reaches: the drill's tip at the upper right of the head (its height in the x factor),
// the ice's cold from its centre, the whitener's spot from the ring's centre, and the band of
// the teeth it whitens, from the teeth's left edge and middle (the height in the x factor).
inline constexpr Spot kDrillTip{30, 30};
inline constexpr Spot kIceReach{50, 50};
inline constexpr Spot kWhitenerReach{30, 30};
inline constexpr Spot kWhitenBandOffset{50, 70};
inline constexpr Spot kWhitenBand{300, 30};

// The band-aid picker: a full-screen panel of designs in rows from the top, and its close button,
// on a card drawn for the whole picture and shown at this scale, a finger's breadth inside the
// width every window shows.
inline constexpr Spot kPanelCentre{384, 512};
inline constexpr float kPickerCardScale = 0.9f;
inline constexpr int kPickerColumns = 5;
inline constexpr float kPickerRowY[] = {794, 520, 246};
inline constexpr float kPickerFirstColumnX = 144;
inline constexpr float kPickerColumnStep = 120;
inline constexpr Spot kPickerClose{686, 932};

// The healing clock: its face, the short hand standing on its foot, the long hand turning
// about its left end.
inline constexpr Spot kClockFace = kPanelCentre;
inline constexpr Spot kClockShortHand{375, 464};
inline constexpr Spot kClockLongHand{375, 456};

} // namespace layout::playarea2
