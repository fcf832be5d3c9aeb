#pragma once

#include <filesystem>

#include "../core/AssetWriter.h"

namespace assetgen {

// The spoken lines, the effects and the music, from the sources under assets/voice,
// assets/sounds and assets/music.
void buildSounds(AssetWriter& out, const std::filesystem::path& sources);

}  // namespace assetgen
