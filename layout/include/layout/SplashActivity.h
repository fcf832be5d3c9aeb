#pragma once

#include <layout/Canvas.h>

// The splash screen. Canvas units.
namespace layout::splash {

// The play image, both coordinates by the window width: it sits lower than the point would by
// the plain factors.
inline constexpr Spot kPlayImage{398, 236};

} // namespace layout::splash
