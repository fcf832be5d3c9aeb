#pragma once

#include <layout/Canvas.h>

// What the treatment phases share around the patient: the room, the neck holder and the tool
// shelf under the mouth, the hint card at the upper right and the burst in the middle.
namespace layout::treatment {

inline constexpr Spot kBackdrop{384, 512};
// Built hidden: the patient's seat, which the figure already draws.
inline constexpr Spot kChair{392.050659f, 141.561844f};
inline constexpr Spot kNeckHolder{385, 278};
inline constexpr Spot kShelf{383.081482f, 110.601097f};
// The shelf is drawn taller than the plain scale by this much.
inline constexpr float kShelfStretchY = 1.2f;
// Where a finished task bursts.
inline constexpr Spot kBurstAt{384, 512};

// The hint card is built at `kHintBuiltAt` and slides in from `kHintFrom` to `kHintTo`, where it
// stands whole a finger's breadth inside the window's edge.
inline constexpr Spot kHintBuiltAt{570, 820};
inline constexpr Spot kHintFrom{1500, 830};
inline constexpr Spot kHintTo{570, 830};

} // namespace layout::treatment
