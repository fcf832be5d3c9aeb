#pragma once

#include <layout/Canvas.h>

// The home screen and its settings panel. Canvas units.
namespace layout::home {

inline constexpr Spot kBackdrop{384, 512};
inline constexpr Spot kPlayButton{405.990723f, 385.134644f};
// The title slides in from far right to its home, anchored at its left middle.
inline constexpr Spot kTitleAnchor{0, 0.5f};
inline constexpr Spot kTitleFrom{2500, 800};
inline constexpr Spot kTitleHome{-100, 792.530151f};
// The props stand whole, a finger's breadth inside the window's edges.
inline constexpr Spot kInjection{700, 276.423798f};
inline constexpr Spot kCharacterA{165, 420};
inline constexpr Spot kCharacterB{650, 56};
inline constexpr Spot kFigure{567, 547.012268f};
// The English title's two decorations.
inline constexpr Spot kTitleTo{158.477844f, 774.591797f};
inline constexpr Spot kTitleToBadge{143.565216f, 738.715088f};
// The language button, by its offset from the window centre.
inline constexpr Spot kLanguageButtonOffset{270, -20};

// The settings panel: its menu's place, and its items' offset inside it, where the gear stays
// and the other two wait under it; opened, they stand in a row to its right this far apart.
inline constexpr Spot kPanelMenu{0, 270};
inline constexpr Spot kPanelItemOffset{150, -50};
inline constexpr float kPanelItemGap = 15;

} // namespace layout::home
