#pragma once

#include <layout/Canvas.h>

// Where the wide-open mouth's pieces sit on the canvas in the treatment scenes. The asset build
// draws each piece around its point, so the pieces line up when the game puts them back there.
namespace layout::mouth {

// The cavity and the teeth over it.
inline constexpr Spot kInside{378, 533};
// The gums over the teeth.
inline constexpr Spot kGums{385, 535};
// The patient's own lips, over everything below the upper lip.
inline constexpr Spot kLips{386, 536};
// The centre of the upper lip (the tongue-coloured flap) at rest.
inline constexpr Spot kUpperLip{393, 454};

} // namespace layout::mouth
