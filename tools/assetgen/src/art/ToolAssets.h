#pragma once

#include "../core/AssetWriter.h"

namespace assetgen {

// Shelf buttons, the tools in the hand with their parts, and the wordless hint cards.
void buildTools(AssetWriter& out);

}  // namespace assetgen
