#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace assetgen {

// A palette fitted to an image's premultiplied pixels (cairo's ARGB32) by weighted k-means, so
// it minimises the squared error the PSNR counts, from a starting palette (libimagequant's). A
// pixel's weight says how much its error matters; colour entries are straight RGBA, as PNG holds
// them. `indices` gets each pixel's entry.
struct FittedPalette {
    std::vector<std::array<unsigned char, 4>> entries;
    std::vector<unsigned char> indices;
};
FittedPalette fitPalette(const std::vector<std::uint32_t>& pixels, const std::vector<float>& weights,
                         const std::vector<std::array<unsigned char, 4>>& start);

// Straight RGBA premultiplied the way cairo's PNG reader does it.
std::uint32_t premultiply(const std::array<unsigned char, 4>& rgba);

}  // namespace assetgen
