#pragma once

#include <filesystem>

#include "AssetWriter.h"

namespace assetgen {

// One PNG per family: every image of the family on a checkerboard, scaled to fit its cell,
// with its name under it.
void writeContactSheets(const AssetWriter& assets, const std::filesystem::path& dir);

}  // namespace assetgen
