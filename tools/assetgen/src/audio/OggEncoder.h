#pragma once

#include <string>

#include "Wave.h"

namespace assetgen {

// Encodes mono samples as Ogg Vorbis. The stream serial number comes from the caller, so the
// same sound always gives the same bytes (oggenc would pick a random one).
std::string encodeOggVorbis(const Wave& wave, int serial, float quality = 0.3f);

}  // namespace assetgen
