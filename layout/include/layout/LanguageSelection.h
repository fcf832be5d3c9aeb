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
    {195, 700}, {384, 700}, {573, 700}, //
    {195, 550}, {384, 550}, {573, 550}, //
    {195, 400}, {384, 400}, {573, 400}, //
    {195, 250}, {384, 250},
};
} // namespace layout::languages
