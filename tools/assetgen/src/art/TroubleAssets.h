#pragma once

#include "../core/AssetWriter.h"

namespace assetgen {

// Germs, sores, mucus, foam, chocolates, glass, close-up targets and the germ blast frames.
void buildTroubles(AssetWriter& out);

}  // namespace assetgen
