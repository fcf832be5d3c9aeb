#pragma once

#include <string>

#include "Wave.h"

namespace assetgen {

// Encodes mono samples as Ogg Vorbis. The stream serial number comes from the caller, so the
// same sound always gives the same bytes (oggenc would pick a random one). Below about 0.6 the
// encoder adds audible noise to hiss-like sounds and lifts their loudness by a decibel or two.
std::string encodeOggVorbis(const Wave& wave, int serial, float quality = 0.7f);

}  // namespace assetgen
