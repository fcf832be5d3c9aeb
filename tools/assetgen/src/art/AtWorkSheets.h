#pragma once

#include <filesystem>

#include "../core/AssetWriter.h"

namespace assetgen {

// Review pictures of each treatment tool at a finger position that treats a trouble, put together
// from the written images at the positions, anchors and scales the game uses, with the finger and
// the hit rule's rectangles marked, so art that misses its rule shows before the game runs. Whole
// screens come from the game itself (scripts/screen-sheet).
void buildAtWorkSheets(AssetWriter& out);

}  // namespace assetgen
