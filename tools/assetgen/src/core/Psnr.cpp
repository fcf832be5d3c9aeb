/*
 * Measures how far a copy strays from its drawing by summing squared channel differences over a
 * region and turning their mean into decibels.
 */
#include "Psnr.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace assetgen {

double peakSignalToNoise(const std::uint32_t* drawing, const std::uint32_t* copy, int stride, Region region) {
    double squares = 0;
    std::size_t channels = 0;
    for (int y = region.y; y < region.y + region.height; ++y) {
        for (int x = region.x; x < region.x + region.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x);
            const std::uint32_t a = drawing[at], b = copy[at];
            // Skipped pixels stay out of the channel count too, or empty margins would raise the
            // score.
            if ((a >> 24) == 0 && (b >> 24) == 0) continue;
            for (int shift = 0; shift < 32; shift += 8) {
                const double d = static_cast<double>((a >> shift) & 0xff) - static_cast<double>((b >> shift) & 0xff);
                squares += d * d;
            }
            channels += 4;
        }
    }
    // Also catches a region with no covered pixels, before the logarithm.
    if (squares == 0) return std::numeric_limits<double>::infinity();
    // An error of 2 everywhere has mean square 4, giving about 42.1 dB.
    return 10 * std::log10(255.0 * 255.0 * static_cast<double>(channels) / squares);
}

}  // namespace assetgen
