#include "CompactPng.h"

#include "PaletteFit.h"

#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>

// libimagequant runs its passes on OpenMP threads; one thread gives the same palette on any machine.
extern "C" void omp_set_num_threads(int threads);

namespace assetgen {
namespace {

// Rounds of reweighting a page's palette towards the images that fall short, each failing
// image's weight times kReweigh; the target sits a little over the floor so the last round clears it.
constexpr int kPaletteRounds = 8;
constexpr float kReweigh = 4;
constexpr double kPaletteTarget = kLeastPsnr + 0.3;
// The channel errors "within N" tries, the largest (smallest file) first.
constexpr std::array<int, 3> kWithin = {4, 3, 2};

using Rgba = std::vector<unsigned char>;

// What libpng is to write: 8-bit rows of RGBA, RGB or palette indices (with the palette's colours
// and opacities), and the filter each row was made for, when it was.
struct PngImage {
    int width = 0, height = 0;
    int colourType = PNG_COLOR_TYPE_RGBA;
    const unsigned char* rows = nullptr;
    std::size_t stride = 0;
    std::vector<png_color> palette;
    std::vector<png_byte> opacity;
    std::vector<int> rowFilters;
};

constexpr std::array<int, 5> kFilterFlags = {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH};

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// libpng reports failure by a long jump; nothing with a destructor lives between it and here.
bool writePngOrFail(const PngImage& image, std::string& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_compression_level(png, 9);
    png_set_compression_mem_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 image.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (image.colourType == PNG_COLOR_TYPE_PALETTE) {
        // A palette image filters worst: every row goes unfiltered.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_PLTE(png, info, image.palette.data(), static_cast<int>(image.palette.size()));
        png_set_tRNS(png, info, image.opacity.data(), static_cast<int>(image.opacity.size()), nullptr);
    } else {
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    }
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        // The first row is left to libpng: a filter set before it starts would be the only one it
        // keeps room for.
        if (!image.rowFilters.empty() && y > 0)
            png_set_filter(png, PNG_FILTER_TYPE_BASE, kFilterFlags[static_cast<std::size_t>(image.rowFilters[static_cast<std::size_t>(y)])]);
        png_write_row(png, image.rows + static_cast<std::size_t>(y) * image.stride);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::string pngBytes(const PngImage& image) {
    std::string out;
    if (!writePngOrFail(image, out)) throw std::runtime_error("PNG encoding failed");
    return out;
}

std::size_t pixelCount(int width, int height) { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }

// Cairo's premultiplied native-endian ARGB as straight RGBA bytes, as PNG holds them.
Rgba straightRgba(const Canvas& canvas) {
    cairo_surface_flush(canvas.surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    Rgba rgba(pixelCount(canvas.width(), canvas.height()) * 4);
    std::size_t at = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            const std::uint32_t pixel = row[x];
            const unsigned alpha = pixel >> 24;
            const auto unpremultiply = [alpha](unsigned channel) {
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

// The pixels as cairo loads them from a PNG, so a copy is measured as the game and the test see it.
std::vector<std::uint32_t> loaded(const Rgba& rgba) {
    std::vector<std::uint32_t> pixels(rgba.size() / 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = premultiply({rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]});
    return pixels;
}

struct Encoding {
    std::string name, bytes;
    std::vector<double> psnr;
    double least() const { return psnr.empty() ? std::numeric_limits<double>::infinity() : *std::min_element(psnr.begin(), psnr.end()); }
};

std::vector<double> psnrOf(const std::vector<std::uint32_t>& drawing, const Rgba& copy, int width, const std::vector<Region>& regions) {
    const auto shown = loaded(copy);
    std::vector<double> out;
    for (const Region& r : regions) out.push_back(peakSignalToNoise(drawing.data(), shown.data(), width, r));
    return out;
}

// libimagequant's palette for the pixels, each weighted by `importance` (1 to 255).
std::vector<std::array<unsigned char, 4>> startingPalette(const Rgba& rgba, int width, int height, std::vector<unsigned char> importance) {
    omp_set_num_threads(1);
    liq_attr* attributes = liq_attr_create();
    liq_set_speed(attributes, 1);
    liq_image* input = liq_image_create_rgba(attributes, rgba.data(), width, height, 0);
    liq_result* result = nullptr;
    std::vector<std::array<unsigned char, 4>> entries;
    if (input && liq_image_set_importance_map(input, importance.data(), importance.size(), LIQ_COPY_PIXELS) == LIQ_OK &&
        liq_image_quantize(input, attributes, &result) == LIQ_OK) {
        const liq_palette* colours = liq_get_palette(result);
        for (unsigned i = 0; i < colours->count; ++i) {
            const liq_color& c = colours->entries[i];
            entries.push_back({c.r, c.g, c.b, c.a});
        }
    }
    if (result) liq_result_destroy(result);
    if (input) liq_image_destroy(input);
    liq_attr_destroy(attributes);
    return entries;
}

// Rounds of fitting one palette to the whole canvas, each giving the images that fell short four
// times the weight; the smallest that clears the floor for every image, else the last round.
Encoding paletteEncoding(const Rgba& rgba, const std::vector<std::uint32_t>& drawing, int width, int height,
                         const std::vector<Region>& regions, int padding) {
    std::vector<float> regionWeights(regions.size(), 1);
    std::optional<Encoding> best;
    Encoding last;
    for (int round = 0; round < kPaletteRounds; ++round) {
        // Pixels of no image (the gaps of a page) barely count: they are transparent.
        std::vector<float> weights(pixelCount(width, height), 1.0f / 64);
        for (std::size_t i = 0; i < regions.size(); ++i) {
            const Region& r = regions[i];
            for (int y = std::max(0, r.y - padding); y < std::min(height, r.y + r.height + padding); ++y)
                for (int x = std::max(0, r.x - padding); x < std::min(width, r.x + r.width + padding); ++x)
                    weights[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = regionWeights[i];
        }
        const float most = *std::max_element(weights.begin(), weights.end());
        std::vector<unsigned char> importance(weights.size());
        std::transform(weights.begin(), weights.end(), importance.begin(),
                       [most](float w) { return static_cast<unsigned char>(std::clamp(255 * w / most, 1.0f, 255.0f)); });
        const auto start = startingPalette(rgba, width, height, std::move(importance));
        if (start.empty()) break;
        const FittedPalette fitted = fitPalette(drawing, weights, start);
        PngImage image{.width = width, .height = height, .colourType = PNG_COLOR_TYPE_PALETTE, .rows = fitted.indices.data(),
                       .stride = static_cast<std::size_t>(width)};
        for (const auto& e : fitted.entries) {
            image.palette.push_back({e[0], e[1], e[2]});
            image.opacity.push_back(e[3]);
        }
        Rgba remapped(rgba.size());
        for (std::size_t i = 0; i < fitted.indices.size(); ++i) std::copy_n(fitted.entries[fitted.indices[i]].begin(), 4, remapped.begin() + static_cast<std::ptrdiff_t>(i * 4));
        last = Encoding{.name = "palette", .bytes = pngBytes(image), .psnr = psnrOf(drawing, remapped, width, regions)};
        bool short_ = false;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            if (last.psnr[i] < kPaletteTarget) {
                regionWeights[i] *= kReweigh;
                short_ = true;
            }
        }
        if (last.least() >= kLeastPsnr && (!best || last.bytes.size() < best->bytes.size())) best = last;
        if (!short_) break;
    }
    return best ? *best : last;
}

int predict(int filter, int left, int up, int upLeft) {
    switch (filter) {
    case 1: return left;
    case 2: return up;
    case 3: return (left + up) / 2;
    case 4: {
        const int p = left + up - upLeft, pa = std::abs(p - left), pb = std::abs(p - up), pc = std::abs(p - upLeft);
        return pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
    }
    default: return 0;
    }
}

// Full colour with each colour channel allowed `within` levels off the drawing (opacity exact):
// each row's filter residuals rounded to steps of 2 * within + 1 from the rows as rebuilt, so the
// error never adds up and smooth shading filters to runs of zeros.
Encoding withinEncoding(const Rgba& rgba, const std::vector<std::uint32_t>& drawing, int width, int height, bool opaque,
                        int within, const std::vector<Region>& regions) {
    const std::size_t bpp = opaque ? 3 : 4, rowBytes = static_cast<std::size_t>(width) * bpp;
    Rgba source(rowBytes * static_cast<std::size_t>(height));
    for (std::size_t i = 0, o = 0; i < rgba.size(); i += 4)
        for (std::size_t c = 0; c < bpp; ++c) source[o++] = rgba[i + c];
    // libpng drops the filters that need a left or upper neighbour an image does not have.
    std::vector<int> filters;
    for (int f = 0; f < 5; ++f) {
        const bool needsAbove = f >= 2, needsLeft = f == 1 || f >= 3;
        if ((height > 1 || !needsAbove) && (width > 1 || !needsLeft)) filters.push_back(f);
    }
    Rgba rebuilt(source.size()), trial(rowBytes), best(rowBytes);
    std::vector<int> rowFilters(static_cast<std::size_t>(height));
    const int step = 2 * within + 1;
    for (int y = 0; y < height; ++y) {
        const unsigned char* src = source.data() + rowBytes * static_cast<std::size_t>(y);
        const unsigned char* above = y > 0 ? rebuilt.data() + rowBytes * static_cast<std::size_t>(y - 1) : nullptr;
        long bestScore = std::numeric_limits<long>::max();
        for (const int f : filters) {
            long score = 0;
            for (std::size_t i = 0; i < rowBytes; ++i) {
                const bool hasLeft = i >= bpp;
                const int p = predict(f, hasLeft ? trial[i - bpp] : 0, above ? above[i] : 0, above && hasLeft ? above[i - bpp] : 0);
                const int x = src[i], limit = bpp == 4 && i % 4 == 3 ? 0 : within;
                const int d = x - p, q = d >= 0 ? (d + limit) / step * step : -((limit - d) / step * step);
                const int v = std::clamp(p + q, std::max(0, x - limit), std::min(255, x + limit));
                trial[i] = static_cast<unsigned char>(v);
                const int r = (v - p) & 0xff;
                score += std::min(r, 256 - r);
            }
            if (score < bestScore) {
                bestScore = score;
                best = trial;
                rowFilters[static_cast<std::size_t>(y)] = f;
            }
        }
        std::copy(best.begin(), best.end(), rebuilt.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y)));
    }
    const PngImage image{.width = width, .height = height, .colourType = opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                         .rows = rebuilt.data(), .stride = rowBytes, .rowFilters = rowFilters};
    Rgba shown(rgba.size(), 255);
    for (std::size_t i = 0, o = 0; i < shown.size(); i += 4)
        for (std::size_t c = 0; c < bpp; ++c) shown[i + c] = rebuilt[o++];
    return {.name = "within " + std::to_string(within), .bytes = pngBytes(image), .psnr = psnrOf(drawing, shown, width, regions)};
}

std::string losslessBytes(const Rgba& rgba, int width, int height, bool opaque) {
    if (!opaque) return pngBytes({.width = width, .height = height, .rows = rgba.data(), .stride = static_cast<std::size_t>(width) * 4});
    Rgba rgb;
    rgb.reserve(rgba.size() / 4 * 3);
    for (std::size_t i = 0; i < rgba.size(); ++i)
        if (i % 4 != 3) rgb.push_back(rgba[i]);
    return pngBytes({.width = width, .height = height, .colourType = PNG_COLOR_TYPE_RGB, .rows = rgb.data(), .stride = static_cast<std::size_t>(width) * 3});
}

std::string describe(const Encoding& e) {
    char line[96];
    std::snprintf(line, sizeof line, "%s %zu B %.1f dB", e.name.c_str(), e.bytes.size(), e.least());
    return line;
}

}  // namespace

CompactPng compactPng(const Canvas& canvas, const std::vector<Region>& regions, int padding) {
    const int width = canvas.width(), height = canvas.height();
    const Rgba rgba = straightRgba(canvas);
    bool opaque = true;
    for (std::size_t i = 3; i < rgba.size() && opaque; i += 4) opaque = rgba[i] == 255;
    const auto drawing = loaded(rgba);
    CompactPng out{.lossless = losslessBytes(rgba, width, height, opaque), .encoding = "lossless",
                   .psnr = std::vector<double>(regions.size(), std::numeric_limits<double>::infinity())};
    out.bytes = out.lossless;
    std::vector<Encoding> tried{paletteEncoding(rgba, drawing, width, height, regions, padding)};
    // A palette that holds is smaller than any full colour.
    if (tried.back().least() < kLeastPsnr) {
        for (const int within : kWithin) {
            tried.push_back(withinEncoding(rgba, drawing, width, height, opaque, within, regions));
            if (tried.back().least() >= kLeastPsnr) break;
        }
    }
    for (const Encoding& e : tried) {
        out.tried += describe(e) + "; ";
        if (e.least() >= kLeastPsnr && e.bytes.size() < out.bytes.size()) {
            out.bytes = e.bytes;
            out.encoding = e.name;
            out.psnr = e.psnr;
        }
    }
    out.tried += "lossless " + std::to_string(out.lossless.size()) + " B";
    return out;
}

}  // namespace assetgen
