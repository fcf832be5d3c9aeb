#include "CompactPng.h"

#include "PaletteFit.h"
#include "PngWriter.h"

#include <libimagequant.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

// libimagequant runs its passes on OpenMP threads; one thread gives the same palette on any machine.
extern "C" void omp_set_num_threads(int threads);

namespace assetgen {
namespace {

// Rounds of reweighting a page's palette towards the images that fall short, each failing
// image's weight times kReweigh; the target sits a little over the floor so the last round clears it.
constexpr int kPaletteRounds = 8;
// Rounds in a row that may fail to lift the weakest image before the page is given up on: a
// page of many strong colours never gets there.
constexpr int kPatience = 2;
constexpr float kReweigh = 4;
constexpr double kPaletteTarget = kLeastPsnr + 0.3;
// A palette whose weakest image is under this is thin enough for smooth shading (a cheek's
// blush, a forehead's shine) to show its steps as rings, which dithering hides; the dither's
// grain, an error of a level or two a pixel, no eye picks out even where the software renderer
// samples single pixels. A richer palette's steps are a level or two and are left undithered:
// dithering would double a background's bytes.
constexpr double kDitherBelow = 45;
// The channel errors "within N" tries at edges and texture, where they hide, the largest
// (smallest file) first; in smooth shading (neighbours at most kSmoothStep apart) a step of
// 2 * N + 1 would show as a band, so there colour keeps within kSmoothWithin.
constexpr std::array<int, 5> kWithin = {6, 5, 4, 3, 2};
constexpr int kSmoothStep = 3, kSmoothWithin = 2;

using Rgba = std::vector<unsigned char>;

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

// One way to write the canvas: its rows, their PNG at the quick level for weighing, and each
// region's PSNR.
struct Encoding {
    std::string name;
    PngImage image;
    std::vector<unsigned char> rows;
    std::string bytes;
    std::vector<double> psnr;
    std::string png(int level) const {
        PngImage own = image;
        own.rows = rows.data();
        return pngBytes(own, level);
    }
    double least() const { return psnr.empty() ? std::numeric_limits<double>::infinity() : *std::min_element(psnr.begin(), psnr.end()); }
};

Encoding encoded(std::string name, PngImage image, std::vector<unsigned char> rows, std::vector<double> psnr) {
    Encoding e{.name = std::move(name), .image = std::move(image), .rows = std::move(rows), .psnr = std::move(psnr)};
    e.bytes = e.png(kQuickDeflate);
    return e;
}

std::vector<double> psnrOf(const std::vector<std::uint32_t>& drawing, const Rgba& copy, int width, const std::vector<Region>& regions) {
    const auto shown = loaded(copy);
    std::vector<double> out;
    for (const Region& r : regions) out.push_back(peakSignalToNoise(drawing.data(), shown.data(), width, r));
    return out;
}

// libimagequant's settings and its image of the pixels (which it reads in place), released together.
struct Quantiser {
    liq_attr* attributes;
    liq_image* image;
    Quantiser(const Rgba& rgba, int width, int height) : attributes(liq_attr_create()) {
        omp_set_num_threads(1);
        liq_set_speed(attributes, 1);
        image = liq_image_create_rgba(attributes, rgba.data(), width, height, 0);
    }
    ~Quantiser() {
        if (image) liq_image_destroy(image);
        liq_attr_destroy(attributes);
    }
    Quantiser(const Quantiser&) = delete;
    Quantiser& operator=(const Quantiser&) = delete;
};

using Result = std::unique_ptr<liq_result, void (*)(liq_result*)>;

std::vector<std::array<unsigned char, 4>> entriesOf(liq_result* result) {
    const liq_palette* colours = liq_get_palette(result);
    std::vector<std::array<unsigned char, 4>> entries;
    for (unsigned i = 0; i < colours->count; ++i) entries.push_back({colours->entries[i].r, colours->entries[i].g, colours->entries[i].b, colours->entries[i].a});
    return entries;
}

// libimagequant's palette for the pixels, each weighted by `importance` (1 to 255); empty when it fails.
std::vector<std::array<unsigned char, 4>> startingPalette(const Rgba& rgba, int width, int height, std::vector<unsigned char> importance) {
    const Quantiser q(rgba, width, height);
    liq_result* result = nullptr;
    if (!q.image || liq_image_set_importance_map(q.image, importance.data(), importance.size(), LIQ_COPY_PIXELS) != LIQ_OK ||
        liq_image_quantize(q.image, q.attributes, &result) != LIQ_OK)
        return {};
    const Result owned(result, liq_result_destroy);
    return entriesOf(result);
}

// The pixels remapped to these entries by libimagequant, dithered where shading is smooth (it
// spares edges); it may add entries up to 256.
std::optional<FittedPalette> dithered(const Rgba& rgba, int width, int height, const std::vector<std::array<unsigned char, 4>>& entries) {
    const Quantiser q(rgba, width, height);
    const std::unique_ptr<liq_histogram, void (*)(liq_histogram*)> histogram(liq_histogram_create(q.attributes), liq_histogram_destroy);
    for (const auto& e : entries) liq_histogram_add_fixed_color(histogram.get(), {e[0], e[1], e[2], e[3]}, 0);
    liq_result* result = nullptr;
    if (!q.image || liq_histogram_add_image(histogram.get(), q.attributes, q.image) != LIQ_OK ||
        liq_histogram_quantize(histogram.get(), q.attributes, &result) != LIQ_OK)
        return std::nullopt;
    const Result owned(result, liq_result_destroy);
    liq_set_dithering_level(result, 1.0f);
    FittedPalette remapped{.indices = std::vector<unsigned char>(pixelCount(width, height))};
    if (liq_write_remapped_image(result, q.image, remapped.indices.data(), remapped.indices.size()) != LIQ_OK) return std::nullopt;
    remapped.entries = entriesOf(result);
    return remapped;
}

Encoding paletteEncoding(const std::string& name, const FittedPalette& palette, const std::vector<std::uint32_t>& drawing,
                         int width, int height, const std::vector<Region>& regions) {
    Rgba remapped(palette.indices.size() * 4);
    for (std::size_t i = 0; i < palette.indices.size(); ++i)
        std::copy_n(palette.entries[palette.indices[i]].begin(), 4, remapped.begin() + static_cast<std::ptrdiff_t>(i * 4));
    return encoded(name, {.width = width, .height = height, .colour = PngImage::Colour::Palette, .stride = static_cast<std::size_t>(width), .palette = palette.entries},
                   palette.indices, psnrOf(drawing, remapped, width, regions));
}

// Rounds of fitting one palette to the whole canvas, each giving the images that fell short
// kReweigh times the weight. A thin palette (under kDitherBelow) is dithered, and the rounds then
// judge the dithered pixels. The smallest dithered encoding that clears the floor for every
// image, else the smallest plain one, else the last round's.
Encoding paletteEncoding(const Rgba& rgba, const std::vector<std::uint32_t>& drawing, int width, int height,
                         const std::vector<Region>& regions, int padding) {
    std::vector<float> regionWeights(regions.size(), 1);
    std::optional<Encoding> smoothest, plainest;
    const auto keepSmaller = [](std::optional<Encoding>& kept, const Encoding& e) {
        if (e.least() >= kLeastPsnr && (!kept || e.bytes.size() < kept->bytes.size())) kept = e;
    };
    Encoding last;
    double bestLeast = 0;
    for (int round = 0, stalled = 0; round < kPaletteRounds && stalled < kPatience; ++round) {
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
        last = paletteEncoding("palette", fitted, drawing, width, height, regions);
        keepSmaller(plainest, last);
        if (last.least() < kDitherBelow) {
            if (const auto remapped = dithered(rgba, width, height, fitted.entries)) {
                last = paletteEncoding("palette dithered", *remapped, drawing, width, height, regions);
                keepSmaller(smoothest, last);
            }
        }
        bool short_ = false;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            if (last.psnr[i] < kPaletteTarget) {
                regionWeights[i] *= kReweigh;
                short_ = true;
            }
        }
        if (!short_) break;
        stalled = last.least() > bestLeast ? 0 : stalled + 1;
        bestLeast = std::max(bestLeast, last.least());
    }
    return smoothest ? *smoothest : plainest ? *plainest : last;
}

// Full colour with each colour channel allowed `within` levels off the drawing at edges and
// texture, kSmoothWithin in smooth shading (opacity exact): each row's filter residuals rounded
// to steps of twice the allowance plus one from the rows as rebuilt, so the error never adds up
// and shading filters to runs of zeros.
Encoding withinEncoding(const Rgba& rgba, const std::vector<std::uint32_t>& drawing, int width, int height, bool opaque,
                        int within, const std::vector<Region>& regions) {
    const std::size_t bpp = opaque ? 3 : 4, rowBytes = static_cast<std::size_t>(width) * bpp;
    Rgba source(rowBytes * static_cast<std::size_t>(height));
    for (std::size_t i = 0, o = 0; i < rgba.size(); i += 4)
        for (std::size_t c = 0; c < bpp; ++c) source[o++] = rgba[i + c];
    // Where no channel differs from a neighbour's by more than kSmoothStep, the shading is smooth
    // enough to show steps as bands: colour stays within kSmoothWithin there.
    std::vector<unsigned char> smooth(pixelCount(width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int most = 0;
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                const std::size_t n = (static_cast<std::size_t>(ny) * static_cast<std::size_t>(width) + static_cast<std::size_t>(nx)) * 4;
                for (std::size_t c = 0; c < 4; ++c) most = std::max(most, std::abs(rgba[at + c] - rgba[n + c]));
            }
            smooth[at / 4] = most <= kSmoothStep;
        }
    Rgba rebuilt(source.size()), trial(rowBytes), best(rowBytes);
    std::vector<int> rowFilters(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const unsigned char* src = source.data() + rowBytes * static_cast<std::size_t>(y);
        const unsigned char* above = y > 0 ? rebuilt.data() + rowBytes * static_cast<std::size_t>(y - 1) : nullptr;
        long bestScore = std::numeric_limits<long>::max();
        for (int f = 0; f < 5; ++f) {
            long score = 0;
            for (std::size_t i = 0; i < rowBytes; ++i) {
                const bool hasLeft = i >= bpp;
                const int p = pngPredict(f, hasLeft ? trial[i - bpp] : 0, above ? above[i] : 0, above && hasLeft ? above[i - bpp] : 0);
                const int x = src[i], limit = bpp == 4 && i % 4 == 3 ? 0 : smooth[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + i / bpp] ? kSmoothWithin : within;
                const int step = 2 * limit + 1;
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
    Rgba shown(rgba.size(), 255);
    for (std::size_t i = 0, o = 0; i < shown.size(); i += 4)
        for (std::size_t c = 0; c < bpp; ++c) shown[i + c] = rebuilt[o++];
    auto psnr = psnrOf(drawing, shown, width, regions);
    return encoded("within " + std::to_string(within),
                   {.width = width, .height = height, .colour = opaque ? PngImage::Colour::Rgb : PngImage::Colour::Rgba, .stride = rowBytes,
                    .rowFilters = rowFilters},
                   std::move(rebuilt), std::move(psnr));
}

Encoding losslessEncoding(const Rgba& rgba, int width, int height, bool opaque, std::size_t regions) {
    const std::vector<double> exact(regions, std::numeric_limits<double>::infinity());
    if (!opaque) return encoded("lossless", {.width = width, .height = height, .stride = static_cast<std::size_t>(width) * 4}, rgba, exact);
    Rgba rgb;
    rgb.reserve(rgba.size() / 4 * 3);
    for (std::size_t i = 0; i < rgba.size(); ++i)
        if (i % 4 != 3) rgb.push_back(rgba[i]);
    return encoded("lossless", {.width = width, .height = height, .colour = PngImage::Colour::Rgb, .stride = static_cast<std::size_t>(width) * 3},
                   std::move(rgb), exact);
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
    std::vector<Encoding> tried{losslessEncoding(rgba, width, height, opaque, regions.size()),
                                paletteEncoding(rgba, drawing, width, height, regions, padding)};
    // A palette that holds is smaller than any full colour.
    if (tried.back().least() < kLeastPsnr) {
        for (const int within : kWithin) {
            tried.push_back(withinEncoding(rgba, drawing, width, height, opaque, within, regions));
            if (tried.back().least() >= kLeastPsnr) break;
        }
    }
    const Encoding* chosen = &tried.front();
    CompactPng out{.lossless = chosen->bytes};
    for (const Encoding& e : tried) {
        out.tried += (out.tried.empty() ? "" : "; ") + describe(e);
        if (e.least() >= kLeastPsnr && e.bytes.size() < chosen->bytes.size()) chosen = &e;
    }
    out.bytes = chosen->png(kStrongestDeflate);
    out.encoding = chosen->name;
    out.psnr = chosen->psnr;
    return out;
}

}  // namespace assetgen
