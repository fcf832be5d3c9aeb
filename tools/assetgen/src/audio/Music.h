#pragma once

#include <filesystem>

#include "Wave.h"

namespace assetgen {

// Renders a score file (see assets/music/README.md for the format). A looping score is rendered
// into exactly its length, with notes that ring past the end wrapped to the start, so the music
// joins without a gap or a click; a one-shot score keeps its tail.
Wave renderScore(const std::filesystem::path& scoreFile);

}  // namespace assetgen
