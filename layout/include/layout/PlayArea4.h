#pragma once

#include <layout/Canvas.h>

// Phase four: the emoji button, the sheet of small emojis and the big emoji's walk. Canvas units.
namespace layout::playarea4 {

inline constexpr Spot kEmojiButton{382.000854f, 131.620087f};
inline constexpr Spot kCloseButton{676.579163f, 895.40564f};
inline constexpr Spot kSheetCentre{384, 512};
// The sheet's card, drawn for the whole picture, is shown at this scale: a finger's breadth
// inside the width every window shows.
inline constexpr float kSheetCardScale = 0.9f;
// The small emojis, 1 to 12, in rows of three from the top.
inline constexpr Spot kSmallEmojis[] = {
    {174.412827f, 775.456299f}, {384, 779.562683f}, {592.722656f, 793.610779f}, //
    {174.412827f, 608},         {384, 608},         {592.722656f, 608},         //
    {174.412827f, 436},         {384, 436},         {592.722656f, 436},         //
    {174.412827f, 262},         {384, 262},         {592.722656f, 262},
};
// Where a stored choice rests when the scene is built.
inline constexpr Spot kBigEmojiRest{653.561829f, 376.273529f};
// Off the right edge; both coordinates go by the horizontal factor.
inline constexpr Spot kBigEmojiOff{1200, 653.561829f};
// The hop-in ends here; the walk comes back to the turn point.
inline constexpr Spot kHopInTo{653.561829f, 200};
inline constexpr Spot kWalkBackTo{623.561829f, 200};
// The walk's far end, by the horizontal factor.
inline constexpr float kWalkLeftX = 100;

} // namespace layout::playarea4
