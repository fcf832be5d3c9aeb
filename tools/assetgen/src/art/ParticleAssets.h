#pragma once

#include <filesystem>

#include "../core/AssetWriter.h"

namespace assetgen {

// The particle files (from assets/particles/*.particle) and the white textures they tint.
void buildParticles(AssetWriter& out, const std::filesystem::path& sources);

}  // namespace assetgen
