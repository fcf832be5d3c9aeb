#pragma once

#include <string>

#include "Canvas.h"

namespace assetgen {

// The smallest PNG of the canvas that still looks the same: a palette of at most 256 colours
// (libimagequant, not dithered) when, in every premultiplied channel and in opacity, its structural
// similarity to the drawing is at least kLeastSimilarity, no 4 x 4 block's average moved by
// more than kLargestBlockShift (banding, lost detail) and no pixel by more than
// kLargestPixelShift (the software renderer samples single pixels, so an outlier shows),
// else full colour; both at libpng's strongest compression. The same pixels give the same bytes.
std::string compactPngBytes(const Canvas& canvas);

// SSIM over 8 x 8 windows of one 8-bit channel of two images of the same size: 1 for equal.
double structuralSimilarity(const unsigned char* a, const unsigned char* b, int width, int height, int stride);
// The most any pixel differs between two 8-bit channels of `count` pixels.
int largestPixelShift(const unsigned char* a, const unsigned char* b, std::size_t count);
// The most any 4 x 4 block's average differs between two 8-bit channels (rows `width` apart).
int largestBlockShift(const unsigned char* a, const unsigned char* b, int width, int height);

inline constexpr double kLeastSimilarity = 0.99;
inline constexpr int kLargestBlockShift = 12;
inline constexpr int kLargestPixelShift = 48;

}  // namespace assetgen
