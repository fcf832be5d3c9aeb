#pragma once

#include <cstdint>

namespace assetgen {

// A rectangle of an image, in pixels from its top-left.
struct Region {
    int x, y, width, height;
};

// The least PSNR a shipped image keeps against its drawing: an error of about two levels in 255
// on average.
inline constexpr double kLeastPsnr = 40;

// Peak signal-to-noise ratio, in dB, of a copy against its drawing over one region; both are
// cairo's premultiplied ARGB32 pixels, rows `stride` pixels apart. The error is counted over the
// four premultiplied channels (colour as it shows once drawn, and opacity) of the pixels that
// either image covers, so neither hidden colour nor empty margins count. Infinity when equal.
double peakSignalToNoise(const std::uint32_t* drawing, const std::uint32_t* copy, int stride, Region region);

}  // namespace assetgen
