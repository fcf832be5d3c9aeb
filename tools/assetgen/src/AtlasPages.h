#pragma once

#include <optional>
#include <string>

namespace assetgen {

// The atlas page an image is packed into, or nothing when it stays a file of its own.
//
// Pages follow how the scenes draw, not how the art is made: the images a scene draws one after
// another share a page, so each layer of a scene is one draw call (the patient, the open mouth,
// the phase's troubles, its tray of tools and hint cards, an overlay with its backdrop), and a
// page holds only what the scenes that load it show. Screen backdrops stay files (a scene shows
// one), and so do images a sprite swaps in one at a time out of many (titles, big emojis).
std::optional<std::string> atlasPageOf(const std::string& family, const std::string& name);

}  // namespace assetgen
