#pragma once

#include "../core/AssetWriter.h"

namespace assetgen {

// Backgrounds and the clinic's furniture and machines.
void buildScenes(AssetWriter& out);

}  // namespace assetgen
