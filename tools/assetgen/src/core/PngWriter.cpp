/*
 * Encodes an 8-bit image as a complete PNG file held in a string. Rows are filtered one by one
 * into a single buffer, that buffer is compressed as one zlib stream, and the result is wrapped in
 * checksummed chunks in the order a PNG needs. The predictor used for filtering is shared with
 * callers outside, so rows they prepare for a given filter agree with what is written here. No
 * state is kept between calls.
 */
#include "PngWriter.h"

#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>

namespace assetgen {
namespace {

// Highest byte first, as PNG stores its integers: 0x01020304 goes out as 01 02 03 04 whatever the
// host's byte order.
void appendWord(std::string& out, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((word >> shift) & 0xff));
}

// The checksum covers the type and the data but not the length, so those two are joined before it
// is taken. The type must have four characters.
void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendWord(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    appendWord(out, libdeflate_crc32(0, body.data(), body.size()));
}

// One row filtered by `filter`, after its filter byte.
void appendFiltered(std::string& out, int filter, const unsigned char* row, const unsigned char* above, std::size_t bytes, std::size_t bpp) {
    out.push_back(static_cast<char>(filter));
    for (std::size_t i = 0; i < bytes; ++i) {
        // Going back bpp bytes reaches the same channel of the pixel to the left. Neighbours
        // outside the image count as 0.
        const bool hasLeft = i >= bpp;
        const int p = pngPredict(filter, hasLeft ? row[i - bpp] : 0, above ? above[i] : 0, above && hasLeft ? above[i - bpp] : 0);
        // Residuals wrap modulo 256: a byte of 3 predicted as 5 is stored as 254, and a decoder's
        // wrapping addition restores 3.
        out.push_back(static_cast<char>((row[i] - p) & 0xff));
    }
}

// libpng's choice: the filter whose residuals, read as signed bytes, sum smallest.
int smallestFilter(const unsigned char* row, const unsigned char* above, std::size_t bytes, std::size_t bpp) {
    int best = 0;
    long bestSum = std::numeric_limits<long>::max();
    std::string trial;
    for (int filter = 0; filter < 5; ++filter) {
        trial.clear();
        appendFiltered(trial, filter, row, above, bytes, bpp);
        long sum = 0;
        // Starts past the filter byte, which is no residual.
        for (std::size_t i = 1; i < trial.size(); ++i) {
            const int r = static_cast<unsigned char>(trial[i]);
            // 254 stands for -2 and so costs 2.
            sum += r < 128 ? r : 256 - r;
        }
        // A tie keeps the lower-numbered filter, so an all-zero first row stays at 0.
        if (sum < bestSum) {
            bestSum = sum;
            best = filter;
        }
    }
    return best;
}

}  // namespace

int pngPredict(int filter, int left, int up, int upLeft) {
    switch (filter) {
    case 1: return left;
    case 2: return up;
    case 3: return (left + up) / 2;
    case 4: {
        const int p = left + up - upLeft, pa = std::abs(p - left), pb = std::abs(p - up), pc = std::abs(p - upLeft);
        // With left 50, up 80 and upper-left 50, p is 80 and up is nearest. Ties go to left, then
        // up; decoders use the same order, so changing it would corrupt the image.
        return pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
    }
    default: return 0;
    }
}

std::string pngBytes(const PngImage& image, int level) {
    const std::size_t bpp = image.colour == PngImage::Colour::Rgba ? 4 : image.colour == PngImage::Colour::Rgb ? 3 : 1;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * bpp;
    std::string raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        // The stride may exceed rowBytes; padding at a row's end is not read.
        const unsigned char* row = image.rows + static_cast<std::size_t>(y) * image.stride;
        const unsigned char* above = y > 0 ? row - image.stride : nullptr;
        // A palette image filters worst: its rows go unfiltered.
        const int filter = !image.rowFilters.empty() ? image.rowFilters[static_cast<std::size_t>(y)]
                           : image.colour == PngImage::Colour::Palette ? 0
                                                                        : smallestFilter(row, above, rowBytes, bpp);
        appendFiltered(raw, filter, row, above, rowBytes, bpp);
    }
    const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(libdeflate_alloc_compressor(level),
                                                                                             libdeflate_free_compressor);
    if (!compressor) throw std::runtime_error("no memory for the PNG compressor");
    // The buffer starts at the worst-case size and is then cut to the bytes written. libdeflate
    // reports failure as 0, which leaves the string empty.
    std::string deflated(libdeflate_zlib_compress_bound(compressor.get(), raw.size()), '\0');
    deflated.resize(libdeflate_zlib_compress(compressor.get(), raw.data(), raw.size(), deflated.data(), deflated.size()));
    if (deflated.empty()) throw std::runtime_error("PNG compression failed");

    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    appendWord(header, static_cast<std::uint32_t>(image.width));
    appendWord(header, static_cast<std::uint32_t>(image.height));
    // Eight bits a channel, then the colour type, whose enum values are PNG's own codes; the zeros
    // are the standard compression and filter methods and no interlacing.
    header += {8, static_cast<char>(image.colour), 0, 0, 0};
    appendChunk(out, "IHDR", header);
    if (image.colour == PngImage::Colour::Palette) {
        std::string colours, opacities;
        for (const auto& entry : image.palette) {
            colours += {static_cast<char>(entry[0]), static_cast<char>(entry[1]), static_cast<char>(entry[2])};
            opacities.push_back(static_cast<char>(entry[3]));
        }
        // Entries after the last translucent one are opaque without saying so.
        while (!opacities.empty() && static_cast<unsigned char>(opacities.back()) == 255) opacities.pop_back();
        appendChunk(out, "PLTE", colours);
        // Opacities 0, 128, 255, 255 leave two bytes here; a fully opaque palette writes no chunk.
        if (!opacities.empty()) appendChunk(out, "tRNS", opacities);
    }
    appendChunk(out, "IDAT", deflated);
    appendChunk(out, "IEND", "");
    return out;
}

}  // namespace assetgen
