#pragma once

#include "../core/AssetWriter.h"

namespace assetgen {

// Round buttons, the play buttons, and the panels that pop up over a scene.
void buildUi(AssetWriter& out);

}  // namespace assetgen
