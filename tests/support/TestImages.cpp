/*
 * Writes PNG files byte by byte, without an image library. Pixel rows are wrapped in a zlib
 * stream, the stream and the header go into length-prefixed, checksummed chunks, and the finished
 * bytes are written in one go. The cut variant shares the signature and header code and stops
 * there. Each TestImages object owns a temporary folder for its files.
 */
#include "TestImages.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <random>
#include <vector>

namespace harness {

namespace {
using Bytes = std::vector<std::uint8_t>;

// The CRC-32 that PNG chunks carry, computed bit by bit from the given offset to the end of the
// data.
std::uint32_t crc32(const Bytes& data, std::size_t from) {
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = from; i < data.size(); ++i) {
        crc ^= data[i];
        // 0u - 1 is all ones and 0u - 0 is zero, so the polynomial is mixed in just when the low
        // bit is set, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(Bytes& png, const char* type, const Bytes& body) {
    putBigEndian(png, static_cast<std::uint32_t>(body.size()));
    // The checksum covers the type and the body but not the length, so it starts here.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    putBigEndian(png, crc32(png, start));
}

// zlib stream of stored (uncompressed) deflate blocks.
Bytes storedZlib(const Bytes& raw) {
    Bytes out{0x78, 0x01};
    std::size_t at = 0;
    // A do-while, because empty input still needs one final block of length 0.
    do {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        // Block lengths are 16 bits wide, hence the 65535 limit, and the first byte flags the last
        // block. 100000 bytes become a block of 65535 with flag 0 and one of 34465 with flag 1.
        out.push_back(at + length == raw.size() ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        // The length is repeated with its bits inverted, low byte first like the length itself;
        // decoders reject a block where the two disagree.
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + length));
        at += length;
    } while (at < raw.size());
    // Adler-32 over the uncompressed bytes closes the stream, big-endian unlike the block lengths.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(out, (b << 16) | a);
    return out;
}
} // namespace

TestImages::TestImages() {
    std::random_device seed;
    // A random suffix keeps objects alive at the same time, in this process or another, in
    // separate folders.
    folder_ = std::filesystem::temp_directory_path() / ("pellwick-images-" + std::to_string(seed()));
    std::filesystem::create_directories(folder_);
}

TestImages::~TestImages() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

namespace {
Bytes signatureAndHeader(int width, int height) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA
    chunk(png, "IHDR", header);
    return png;
}

void write(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}
} // namespace

void writePngCutAfterHeader(const std::filesystem::path& file, int width, int height) {
    write(file, signatureAndHeader(width, height));
}

void TestImages::add(const std::string& name, int width, int height) {
    Bytes png = signatureAndHeader(width, height);
    Bytes raw;
    for (int y = 0; y < height; ++y) {
        // Each row opens with its filter type, 0 for unfiltered bytes. A 100 x 100 image thus has
        // 100 * (1 + 400) = 40100 raw bytes, which fit in one stored block.
        raw.push_back(0);
        for (int x = 0; x < width; ++x) raw.insert(raw.end(), {200, 120, 60, 255});
    }
    chunk(png, "IDAT", storedZlib(raw));
    chunk(png, "IEND", {});
    write(folder_ / name, png);
}

} // namespace harness
