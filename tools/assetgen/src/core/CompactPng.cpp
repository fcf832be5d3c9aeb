/*
 * Encodes a canvas as full-colour RGBA and again as a palette image, and returns the palette bytes
 * only when they pass the likeness checks and are shorter. The canvas's pixels are first turned
 * into straight RGBA, which feeds both encodings. The palette path quantises them, rebuilds a
 * picture from the indices and compares it with the drawing channel by channel before it encodes
 * anything. A failed or rejected palette falls back to full colour, while a failed full-colour
 * encoding throws.
 */
#include "CompactPng.h"

#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <csetjmp>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

// libimagequant runs its passes on OpenMP threads; one thread gives the same palette on any machine.
extern "C" void omp_set_num_threads(int threads);

namespace assetgen {
namespace {

// What libpng is to write: 8-bit rows, either RGBA or palette indices with the palette's colours
// and their opacities.
struct PngImage {
    int width = 0, height = 0;
    bool paletted = false;
    // Borrowed: the buffer behind it must outlive the writePng call.
    const unsigned char* rows = nullptr;
    // Bytes from one row to the next: four per pixel for RGBA, one per pixel for palette indices.
    std::size_t stride = 0;
    std::vector<png_color> palette;
    // Runs parallel to palette: entry i is the alpha of colour i.
    std::vector<png_byte> opacity;
};

// libpng's write callback; the io pointer is the string that writePng registers, so the output
// grows in memory.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// libpng reports failure by a long jump; nothing with a destructor lives between it and here.
bool writePng(const PngImage& image, std::string& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null info also covers a failed png, because info is only created when png exists.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // The direct call returns zero and goes on. An error in a later libpng call lands here again
    // with a non-zero value, so both structs are freed and out may be left with partial bytes,
    // which the callers discard.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 image.paletted ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (image.paletted) {
        // A palette image filters worst: every row goes unfiltered.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_PLTE(png, info, image.palette.data(), static_cast<int>(image.palette.size()));
        png_set_tRNS(png, info, image.opacity.data(), static_cast<int>(image.opacity.size()), nullptr);
    }
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.rows + static_cast<std::size_t>(y) * image.stride);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Cairo's premultiplied native-endian ARGB as straight RGBA bytes, as PNG holds them.
std::vector<unsigned char> straightRgba(const Canvas& canvas) {
    cairo_surface_flush(canvas.surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    std::vector<unsigned char> rgba(static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height()) * 4);
    std::size_t at = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        // Rows are found by cairo's stride, which may be wider than the pixels; the output is
        // packed without gaps.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            const std::uint32_t pixel = row[x];
            const unsigned alpha = pixel >> 24;
            const auto unpremultiply = [alpha](unsigned channel) {
                // Divides by alpha, rounded to nearest: channel 64 at alpha 128 gives (16320 + 64)
                // / 128 = 128. Alpha 0 would divide by zero and yields 0 instead, and the cap
                // keeps a channel larger than its alpha within a byte.
                return static_cast<unsigned char>(alpha == 0 ? 0 : std::min(255u, (channel * 255 + alpha / 2) / alpha));
            };
            rgba[at++] = unpremultiply((pixel >> 16) & 0xff);
            rgba[at++] = unpremultiply((pixel >> 8) & 0xff);
            rgba[at++] = unpremultiply(pixel & 0xff);
            rgba[at++] = static_cast<unsigned char>(alpha);
        }
    }
    return rgba;
}

// Each channel premultiplied by opacity, in planes: what a picture shows once drawn, so that
// colour hidden under full transparency counts for nothing.
std::vector<unsigned char> shownPlanes(const std::vector<unsigned char>& rgba, std::size_t pixels) {
    // Four planes of `pixels` bytes in the order red, green, blue, alpha, so that each can be
    // compared as an image of its own.
    std::vector<unsigned char> planes(pixels * 4);
    for (std::size_t i = 0; i < pixels; ++i) {
        // Adding 127 rounds to nearest: colour 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
        const unsigned alpha = rgba[i * 4 + 3];
        for (std::size_t c = 0; c < 3; ++c)
            planes[c * pixels + i] = static_cast<unsigned char>((rgba[i * 4 + c] * alpha + 127) / 255);
        planes[3 * pixels + i] = static_cast<unsigned char>(alpha);
    }
    return planes;
}

// The palette version, or nothing when it would not look the same.
std::optional<std::string> palettePng(const std::vector<unsigned char>& rgba, int width, int height) {
    omp_set_num_threads(1);
    liq_attr* attributes = liq_attr_create();
    // Speed 1 is the library's slowest setting and the one that gives the best palette.
    liq_set_speed(attributes, 1);
    // The library reads the pixels through this pointer instead of copying them, so rgba has to
    // stay alive until input is destroyed.
    liq_image* input = liq_image_create_rgba(attributes, rgba.data(), width, height, 0);
    liq_result* result = nullptr;
    std::optional<std::string> png;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (input && liq_image_quantize(input, attributes, &result) == LIQ_OK) {
        // No dithering: the software renderer samples the nearest pixel, which turns dither into noise.
        liq_set_dithering_level(result, 0.0f);
        std::vector<unsigned char> indices(pixels);
        if (liq_write_remapped_image(result, input, indices.data(), indices.size()) == LIQ_OK) {
            const liq_palette* colours = liq_get_palette(result);
            PngImage image{.width = width, .height = height, .paletted = true, .rows = indices.data(),
                           .stride = static_cast<std::size_t>(width)};
            // The picture as a decoder would rebuild it from palette and indices, in the same
            // layout as rgba so that both go through shownPlanes.
            std::vector<unsigned char> remapped(pixels * 4);
            // The order of the entries has to be kept, because the indices refer to it.
            for (unsigned i = 0; i < colours->count; ++i) {
                const liq_color& colour = colours->entries[i];
                image.palette.push_back({colour.r, colour.g, colour.b});
                image.opacity.push_back(colour.a);
            }
            for (std::size_t i = 0; i < pixels; ++i) {
                const liq_color& colour = colours->entries[indices[i]];
                remapped[i * 4] = colour.r;
                remapped[i * 4 + 1] = colour.g;
                remapped[i * 4 + 2] = colour.b;
                remapped[i * 4 + 3] = colour.a;
            }
            const auto drawn = shownPlanes(rgba, pixels), quantised = shownPlanes(remapped, pixels);
            // One failing channel rejects the palette; the loop then stops and no PNG is written.
            bool same = true;
            for (std::size_t c = 0; c < 4 && same; ++c) {
                const unsigned char* a = drawn.data() + c * pixels;
                const unsigned char* b = quantised.data() + c * pixels;
                // The similarity is an average over the whole image and can hide a small damaged
                // spot, so the block and pixel limits must hold as well.
                same = structuralSimilarity(a, b, width, height, width) >= kLeastSimilarity &&
                       largestBlockShift(a, b, width, height) <= kLargestBlockShift &&
                       largestPixelShift(a, b, pixels) <= kLargestPixelShift;
            }
            std::string bytes;
            // image.rows points into indices, so the encoding has to happen while that vector is
            // in scope.
            if (same && writePng(image, bytes)) png = std::move(bytes);
        }
    }
    // Reached on success and on failed steps alike; result and input are null when their step did
    // not deliver.
    if (result) liq_result_destroy(result);
    if (input) liq_image_destroy(input);
    liq_attr_destroy(attributes);
    return png;
}

}  // namespace

// The bytes are promoted to int before the subtraction, so a negative difference survives until
// std::abs.
int largestPixelShift(const unsigned char* a, const unsigned char* b, std::size_t count) {
    int largest = 0;
    for (std::size_t i = 0; i < count; ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

// Adds up both images block by block and compares the sums, so opposite changes within a block
// cancel out. Rows are packed, with no stride of their own.
int largestBlockShift(const unsigned char* a, const unsigned char* b, int width, int height) {
    constexpr int kSide = 4;
    int largest = 0;
    for (int top = 0; top < height; top += kSide)
        for (int left = 0; left < width; left += kSide) {
            int sumA = 0, sumB = 0, count = 0;
            // Blocks at the right and bottom edges are cut to the image, and count holds the
            // pixels really read. It is at least 1, since each block starts inside the image.
            for (int y = top; y < std::min(height, top + kSide); ++y)
                for (int x = left; x < std::min(width, left + kSide); ++x, ++count) {
                    sumA += a[y * width + x];
                    sumB += b[y * width + x];
                }
            // The average's shift, rounded to nearest: in an edge block of 8 pixels, sums 100
            // apart give (100 + 4) / 8 = 13, one over kLargestBlockShift.
            largest = std::max(largest, (std::abs(sumA - sumB) + count / 2) / count);
        }
    return largest;
}

double structuralSimilarity(const unsigned char* a, const unsigned char* b, int width, int height, int stride) {
    constexpr int kWindow = 8;
    // The usual SSIM constants for 8-bit data; they keep the division below defined for black or
    // flat windows, where means or variances are zero.
    constexpr double kC1 = (0.01 * 255) * (0.01 * 255), kC2 = (0.03 * 255) * (0.03 * 255);
    // Windows overlap by half; an image smaller than one window is one window of its size.
    const int stepX = std::min(kWindow, width), stepY = std::min(kWindow, height);
    double sum = 0;
    int windows = 0;
    // Only whole windows are taken: a side of 20 has them at 0, 4, 8 and 12. The step is at least
    // 1, because half of a one-pixel window rounds to 0 and the loop would never advance.
    for (int top = 0; top + stepY <= height; top += std::max(1, stepY / 2)) {
        for (int left = 0; left + stepX <= width; left += std::max(1, stepX / 2)) {
            double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
            for (int y = top; y < top + stepY; ++y)
                for (int x = left; x < left + stepX; ++x) {
                    const double va = a[y * stride + x], vb = b[y * stride + x];
                    sa += va;
                    sb += vb;
                    saa += va * va;
                    sbb += vb * vb;
                    sab += va * vb;
                }
            const double n = stepX * stepY;
            const double ma = sa / n, mb = sb / n;
            // Variance as the mean of squares less the squared mean, and covariance likewise, so
            // one pass over the window is enough.
            const double varA = saa / n - ma * ma, varB = sbb / n - mb * mb, cov = sab / n - ma * mb;
            // For equal windows the numerator and denominator match and the term is 1; differing
            // means or unrelated detail lower it.
            sum += ((2 * ma * mb + kC1) * (2 * cov + kC2)) / ((ma * ma + mb * mb + kC1) * (varA + varB + kC2));
            ++windows;
        }
    }
    return windows ? sum / windows : 1;
}

std::string compactPngBytes(const Canvas& canvas) {
    const std::vector<unsigned char> rgba = straightRgba(canvas);
    std::string full;
    const PngImage image{.width = canvas.width(), .height = canvas.height(), .rows = rgba.data(),
                         .stride = static_cast<std::size_t>(canvas.width()) * 4};
    if (!writePng(image, full)) throw std::runtime_error("PNG encoding failed");
    auto palette = palettePng(rgba, canvas.width(), canvas.height());
    // On equal sizes full colour wins, as it loses nothing.
    return palette && palette->size() < full.size() ? std::move(*palette) : full;
}

}  // namespace assetgen
