#pragma once

#include <filesystem>

#include "core/AssetWriter.h"

namespace assetgen {

// Builds every image, sound and particle file the game names.
void buildAllFamilies(AssetWriter& out, const std::filesystem::path& sources);

}  // namespace assetgen
