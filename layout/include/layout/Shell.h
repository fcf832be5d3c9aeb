#pragma once

#include <layout/Canvas.h>

// The buttons every scene's shell puts at the upper right. Canvas units.
namespace layout::shell {

inline constexpr Spot kMenuButton{650, 954};
// A phase's forward button, under the menu button.
inline constexpr Spot kForwardButton{650, 854};

} // namespace layout::shell
