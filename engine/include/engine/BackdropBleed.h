#pragma once

#include <string>
#include <string_view>

namespace engine {

// A backdrop (an image drawn over the whole design area) may come with two more images, drawn
// in the bands a window shows beyond the design area (BackdropBands) and found by name:
// - its bleed ("NAME-bleed.png"): the same scene over the image's box as drawn, widened by
//   kBleedSides of the design area's width on each side (as far as a 4:3 window held sideways
//   shows) and by kBleedEnds of its height above and below (a 9:21 phone), at any density; it
//   need hold only what lies in the bands beside, above and below the design area and a little
//   of the area's edge. Furniture that runs off the picture may have one too;
// - its tile ("NAME-tile.png"): a pattern of the scene's own, its left half repeated leftwards
//   from the bleed's left edge and its right half rightwards from its right edge, over the design
//   area's height, at the bleed's density.
// The asset build draws both with the same numbers.
inline constexpr float kBleedSides = 0.5f;
inline constexpr float kBleedEnds = 0.21875f;

// "NAME.png" -> "NAME-SUFFIX.png".
inline std::string companionName(std::string_view backdrop, std::string_view suffix) {
    const std::size_t dot = backdrop.rfind('.');
    const std::string_view stem = backdrop.substr(0, dot), extension = dot == std::string_view::npos ? "" : backdrop.substr(dot);
    return std::string(stem).append("-").append(suffix).append(extension);
}
inline std::string bleedName(std::string_view backdrop) { return companionName(backdrop, "bleed"); }
inline std::string tileName(std::string_view backdrop) { return companionName(backdrop, "tile"); }

} // namespace engine
