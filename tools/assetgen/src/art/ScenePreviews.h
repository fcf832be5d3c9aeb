#pragma once

#include <filesystem>

#include "../core/AssetWriter.h"

namespace assetgen {

// Review pictures of whole screens, put together from the written images at the positions,
// anchors and scales the game uses, so misplaced art shows before the game runs.
void buildScenePreviews(AssetWriter& out, const std::filesystem::path& outDir);

}  // namespace assetgen
