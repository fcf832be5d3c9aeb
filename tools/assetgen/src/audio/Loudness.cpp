/*
 * Measures how loud a wave is by filtering it, squaring the result and averaging the power over
 * overlapping blocks. Blocks that pass a fixed gate set a second, relative gate, and those that
 * pass that one give the result. Averages are taken on power and turned into decibels last, since
 * the mean of decibel values would be a different figure.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Biquad.h"

namespace assetgen {
namespace {

// The two K-weighting stages, designed for any sample rate from their analogue prototypes.
Biquad presenceShelf(int rate) {
    // The tangent corrects for the way the digital design bends frequencies, so the corner lands
    // in the same place at any usual rate.
    const double k = std::tan(M_PI * 1681.974450955533 / rate);
    const double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return Biquad((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                  2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0);
}

Biquad lowCut(int rate) {
    const double k = std::tan(M_PI * 38.13547087602444 / rate);
    const double q = 0.5003270373238773;
    const double a0 = 1 + k / q + k * k;
    return Biquad(1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0);
}

double toLufs(double meanPower) { return -0.691 + 10 * std::log10(meanPower); }

}  // namespace

double loudness(const Wave& wave) {
    const std::size_t n = wave.samples.size();
    if (n == 0) return -std::numeric_limits<double>::infinity();
    Biquad shelf = presenceShelf(wave.rate), cut = lowCut(wave.rate);
    std::vector<double> power(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double v = cut.process(shelf.process(wave.samples[i]));
        power[i] = v * v;
    }
    const std::size_t block = std::min(n, static_cast<std::size_t>(0.4 * wave.rate));
    // At 22050 Hz a block is 8820 samples and a step 2205. The minimum of 1 keeps the loop moving
    // when a block has fewer than four samples.
    const std::size_t step = std::max<std::size_t>(1, block / 4);
    std::vector<double> blocks;
    double running = 0;
    for (std::size_t i = 0; i < block; ++i) running += power[i];
    for (std::size_t start = 0;; start += step) {
        blocks.push_back(running / static_cast<double>(block));
        if (start + step + block > n) break;
        // Slides the window by adding what enters and taking off what leaves, instead of summing
        // the block again. The break above keeps the index below n; a tail shorter than a step is
        // not measured.
        for (std::size_t i = 0; i < step; ++i) running += power[start + block + i] - power[start + i];
    }
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double b : blocks) {
            // The test for zero comes first because the logarithm of 0 is minus infinity.
            if (b > 0 && toLufs(b) > gate) {
                sum += b;
                ++count;
            }
        }
        return count ? sum / count : 0.0;
    };
    const double absolute = gatedMean(-70);
    if (absolute <= 0) return -std::numeric_limits<double>::infinity();
    const double relative = gatedMean(toLufs(absolute) - 10);
    return toLufs(relative > 0 ? relative : absolute);
}

float peakLevel(const Wave& wave) {
    float loudest = 0;
    for (float v : wave.samples) loudest = std::max(loudest, std::abs(v));
    return loudest;
}

}  // namespace assetgen
