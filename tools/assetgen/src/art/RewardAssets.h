#pragma once

#include "../core/AssetWriter.h"

namespace assetgen {

// The fifteen band-aids (picker and applied) and the twelve emojis (small and big).
void buildRewards(AssetWriter& out);

}  // namespace assetgen
