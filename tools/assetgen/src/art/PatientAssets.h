#pragma once

#include "../core/AssetWriter.h"

namespace assetgen {

// Every patient part, eyelid frame and brow, the open-mouth pieces and the chooser thumbnails.
void buildPatients(AssetWriter& out);

}  // namespace assetgen
