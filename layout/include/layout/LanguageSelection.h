#pragma once

#include <layout/Canvas.h>

// The language overlay. Canvas units.
namespace layout::languages {

inline constexpr Spot kCloseButton{675, 850};
// The language buttons, language 0 first, in rows of three from the top.
inline constexpr Spot kButtons[] = {
    {180, 740}, {380, 740}, {580, 740}, //
    {180, 570}, {380, 570}, {580, 570}, //
    {180, 400}, {380, 400}, {580, 400}, //
    {180, 240}, {380, 240},
};

} // namespace layout::languages
