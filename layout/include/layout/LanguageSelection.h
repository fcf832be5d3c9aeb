#pragma once
#include <layout/Canvas.h>
// The language overlay. Canvas units.
namespace layout::languages {
// The box is drawn for the whole picture and shown at this share of the plain scale, a
// finger's breadth inside the width every window shows; the buttons stand on it.
inline constexpr float kBoxScale = 0.86f;
// The buttons' share of the mean scale.
inline constexpr float kButtonScale = 0.5f;
inline constexpr Spot kCloseButton{650, 830};
// The language buttons, language 0 first, in rows of three from the top.
inline constexpr Spot kButtons[] = {
    {195, 690}, {384, 690}, {573, 690}, //
    {195, 540}, {384, 540}, {573, 540}, //
    {195, 390}, {384, 390}, {573, 390}, //
    {195, 240}, {384, 240},
};
} // namespace layout::languages
