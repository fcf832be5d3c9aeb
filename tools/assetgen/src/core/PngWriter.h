#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace assetgen {

// An 8-bit image for pngBytes: rows of RGB, RGBA or palette indices.
struct PngImage {
    enum class Colour { Rgb = 2, Palette = 3, Rgba = 6 };
    int width = 0, height = 0;
    Colour colour = Colour::Rgba;
    const unsigned char* rows = nullptr;
    std::size_t stride = 0;
    // A palette image's entries, straight RGBA.
    std::vector<std::array<unsigned char, 4>> palette;
    // Each row's filter (0 none, 1 sub, 2 up, 3 average, 4 Paeth) when the rows were made for
    // one; else each full-colour row takes the filter whose residuals are smallest.
    std::vector<int> rowFilters;
};

// libdeflate's levels: its strongest, for what ships, about 8 % under zlib's best but slow;
// a quick one for weighing encodings against each other.
inline constexpr int kStrongestDeflate = 12, kQuickDeflate = 6;

// The PNG file, with no time stamp or text: the same image gives the same bytes.
std::string pngBytes(const PngImage& image, int level = kStrongestDeflate);

// What PNG filter `filter` predicts a byte from its left, upper and upper-left neighbours.
int pngPredict(int filter, int left, int up, int upLeft);

}  // namespace assetgen
