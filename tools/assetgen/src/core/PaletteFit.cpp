/*
 * Improves a starting palette in rounds, then gives each pixel the index of its nearest entry.
 * Pixels are first folded into distinct colours with summed weights, so a round costs colours
 * times entries, not pixels. Each round assigns colours to entries as they will be shown, then
 * moves each entry to the weighted mean of its colours.
 */
#include "PaletteFit.h"

#include <algorithm>
#include <limits>
#include <map>

namespace assetgen {
namespace {

constexpr int kRounds = 10;

// Channel 0 is alpha, then red, green and blue: channel 1 of 0x80402010 is 0x40.
int channel(std::uint32_t pixel, int c) { return static_cast<int>((pixel >> (24 - 8 * c)) & 0xff); }

int distance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int c = 0; c < 4; ++c) {
        const int d = channel(a, c) - channel(b, c);
        sum += d * d;
    }
    return sum;
}

// Zero alpha would divide by zero, so it gives 0. Otherwise rounds to nearest: 64 at alpha 128 is
// 127.5, stored as 128.
unsigned char unpremultiply(double channelValue, double alpha) {
    if (alpha <= 0) return 0;
    return static_cast<unsigned char>(std::clamp(channelValue * 255 / alpha + 0.5, 0.0, 255.0));
}

}  // namespace

std::uint32_t premultiply(const std::array<unsigned char, 4>& rgba) {
    const unsigned alpha = rgba[3];
    // Divides by 255 with rounding, using shifts: 128 at alpha 128 gives t = 16512, then 64.
    const auto times = [alpha](unsigned value) {
        const unsigned t = value * alpha + 0x80;
        return ((t >> 8) + t) >> 8;
    };
    return alpha << 24 | times(rgba[0]) << 16 | times(rgba[1]) << 8 | times(rgba[2]);
}

// The start needs 1 to 256 entries, since indices are bytes and are used unchecked; weights needs
// one value per pixel.
FittedPalette fitPalette(const std::vector<std::uint32_t>& pixels, const std::vector<float>& weights,
                         const std::vector<std::array<unsigned char, 4>>& start) {
    // The distinct colours with their summed weights, in colour order so the sums come out the same on every run.
    std::map<std::uint32_t, double> histogram;
    for (std::size_t i = 0; i < pixels.size(); ++i) histogram[pixels[i]] += weights[i];
    std::vector<std::uint32_t> colours;
    std::vector<double> colourWeights;
    for (const auto& [colour, weight] : histogram) {
        colours.push_back(colour);
        colourWeights.push_back(weight);
    }
    FittedPalette fitted{.entries = start};
    std::vector<std::uint32_t> shown(start.size());
    std::vector<unsigned char> nearest(colours.size());
    const auto assign = [&] {
        for (std::size_t e = 0; e < fitted.entries.size(); ++e) shown[e] = premultiply(fitted.entries[e]);
        for (std::size_t i = 0; i < colours.size(); ++i) {
            int best = std::numeric_limits<int>::max();
            // An exact match ends the search; on a tie the lower index wins, so a duplicate entry
            // gets no colours.
            for (std::size_t e = 0; e < shown.size() && best > 0; ++e) {
                const int d = distance(colours[i], shown[e]);
                if (d < best) {
                    best = d;
                    nearest[i] = static_cast<unsigned char>(e);
                }
            }
        }
    };
    for (int round = 0; round < kRounds; ++round) {
        assign();
        std::vector<std::array<double, 5>> sums(fitted.entries.size(), {0, 0, 0, 0, 0});
        for (std::size_t i = 0; i < colours.size(); ++i) {
            auto& sum = sums[nearest[i]];
            for (int c = 0; c < 4; ++c) sum[static_cast<std::size_t>(c)] += colourWeights[i] * channel(colours[i], c);
            sum[4] += colourWeights[i];
        }
        for (std::size_t e = 0; e < sums.size(); ++e) {
            const auto& sum = sums[e];
            // An entry without weight has no mean and keeps its colour.
            if (sum[4] <= 0) continue;
            const double alpha = sum[0] / sum[4];
            // Fully transparent stays exact: it is most of every page.
            const unsigned char a = static_cast<unsigned char>(std::clamp(alpha + 0.5, 0.0, 255.0));
            fitted.entries[e] = {unpremultiply(sum[1] / sum[4], alpha), unpremultiply(sum[2] / sum[4], alpha),
                                 unpremultiply(sum[3] / sum[4], alpha), a};
        }
    }
    // The last round moved entries after assigning, so the indices must be worked out again.
    assign();
    std::map<std::uint32_t, unsigned char> entryOf;
    for (std::size_t i = 0; i < colours.size(); ++i) entryOf.emplace(colours[i], nearest[i]);
    fitted.indices.resize(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) fitted.indices[i] = entryOf.at(pixels[i]);
    return fitted;
}

}  // namespace assetgen
