#pragma once

#include <layout/Canvas.h>

// Where each part of a patient sits on the canvas. The asset build draws every part around its
// point, so the parts line up when the game puts them back at the same points.
namespace layout {

// The treatment scenes' chair or the chooser's.
enum class Seat { Treatment, Chooser };

// The rig's own layout is every part's default; a patient's row names only where it differs.
struct RigPositions {
    Spot body{384.004211f, 109.733223f};
    Spot hair2{409, 712};
    Spot earL{196.349518f, 627.842957f};
    Spot earR{590.669495f, 628.707458f};
    Spot face{386.107208f, 676.687195f};
    Spot beard{393.023224f, 659.829468f};
    Spot eyeWhiteL{293.173492f, 650.803711f};
    Spot eyeWhiteR{482.931183f, 650.74884f};
    Spot eyeballL{296.199249f, 642.752197f};
    Spot eyeballR{479.905457f, 642.832825f};
    Spot eyelidL{293.173492f, 656.803711f};
    Spot eyelidR{482.931183f, 658.74884f};
    Spot eyebrowL{288.202606f, 751.682556f};
    Spot eyebrowR{483.903748f, 747.576172f};
    Spot hair{391.078094f, 660.69397f};
};

inline constexpr RigPositions kDefaultPositions{};

struct Eyeballs {
    Spot left, right;
};

} // namespace layout
