#pragma once

#include <filesystem>

#include "../core/AssetWriter.h"

namespace assetgen {

// The home screen's titles in eleven languages, the language buttons and the decorations.
void buildHome(AssetWriter& out, const std::filesystem::path& sources);

}  // namespace assetgen
