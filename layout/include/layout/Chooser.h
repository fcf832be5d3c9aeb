#pragma once

#include <layout/Canvas.h>

// The patient chooser's own places, on the canvas. The thumbnails are the patients' rows.
namespace layout::chooser {

inline constexpr Spot kBackdrop{384, 512};
inline constexpr Spot kChair{238.277756f, 399.18277f};
inline constexpr Spot kShelf{378.002533f, 161.661453f};
inline constexpr Spot kBrush{182.409454f, 249.408188f};
inline constexpr Spot kIce{352.067535f, 251.353317f};
// Hung from its top edge.
inline constexpr Spot kTool{50.681301f, 326.348663f};
inline constexpr Spot kBackButton{400, 920};
inline constexpr Spot kStartSparkle{252.325882f, 427.062897f};
// From the window centre (where the language menu sits), in canvas units.
inline constexpr Spot kLanguageButtonOffset{50, 280};

// Each patient's full-window layer, shrunk into the chair beside the thumbnails.
inline constexpr Spot kPatientLayer{-145, 0};
inline constexpr float kPatientScale = 0.7f;
// The open mouth in the chooser sits a little right of the treatment chair's, its lip higher.
inline constexpr Spot kMouthInside{382, 533};
inline constexpr float kUpperLipY = 464;

// A tap starts the treatment when the finger's square (its lower-left corner at the touch)
// meets the patient's box and the finger moved less than kTapSlop points.
inline constexpr Spot kPatientBoxOrigin{113, 315};
inline constexpr Spot kPatientBoxSize{400, 500};
inline constexpr float kFingerSquare = 50;
inline constexpr float kTapSlop = 30;

} // namespace layout::chooser
