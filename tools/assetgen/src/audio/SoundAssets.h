#pragma once

#include <filesystem>

#include "../core/AssetWriter.h"

namespace assetgen {

// The spoken lines, the effects and the music, from the sources under assets/voice,
// assets/sounds and assets/music.
void buildSounds(AssetWriter& out, const std::filesystem::path& sources);
// Each spoken line as the voice says it before the child shaping, "line-01.wav" on in the
// order of lines.tsv: the speech recogniser's test reads them.
void writeUnshapedLines(const std::filesystem::path& sources, const std::filesystem::path& dir);

}  // namespace assetgen
