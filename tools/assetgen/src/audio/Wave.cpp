#include "Wave.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void trimSilence(Wave& wave, float threshold, double marginSeconds) {
    auto& s = wave.samples;
    if (s.empty()) return;
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    const float limit = peak * threshold;
    std::size_t first = 0;
    while (first < s.size() && std::abs(s[first]) < limit) ++first;
    std::size_t last = s.size();
    while (last > first && std::abs(s[last - 1]) < limit) --last;
    const auto margin = static_cast<std::size_t>(marginSeconds * wave.rate);
    first = first > margin ? first - margin : 0;
    last = std::min(s.size(), last + margin);
    s = std::vector<float>(s.begin() + static_cast<long>(first), s.begin() + static_cast<long>(last));
    fadeEdges(wave);
}

void normalise(Wave& wave, float peak) {
    float loudest = 0;
    for (float v : wave.samples) loudest = std::max(loudest, std::abs(v));
    if (loudest <= 0) return;
    for (float& v : wave.samples) v *= peak / loudest;
}

void normaliseLoudness(Wave& wave, float rms, float peak) {
    double sum = 0;
    float loudest = 0;
    for (float v : wave.samples) {
        sum += static_cast<double>(v) * v;
        loudest = std::max(loudest, std::abs(v));
    }
    if (loudest <= 0) return;
    const double current = std::sqrt(sum / wave.samples.size());
    const double gain = std::min(rms / current, static_cast<double>(peak / loudest));
    for (float& v : wave.samples) v = static_cast<float>(v * gain);
}

Wave resampled(const Wave& wave, double factor) {
    Wave out;
    out.rate = wave.rate;
    const auto count = static_cast<std::size_t>(wave.samples.size() / factor);
    out.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double pos = i * factor;
        const auto j = static_cast<std::size_t>(pos);
        const double t = pos - j;
        const float a = wave.samples[j];
        const float b = j + 1 < wave.samples.size() ? wave.samples[j + 1] : a;
        out.samples[i] = static_cast<float>(a + (b - a) * t);
    }
    return out;
}

void makeLoopable(Wave& wave, double fadeSeconds) {
    auto& s = wave.samples;
    const auto n = std::min(s.size() / 2, static_cast<std::size_t>(fadeSeconds * wave.rate));
    const std::size_t tail = s.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / n;
        s[i] = s[i] * t + s[tail + i] * (1 - t);
    }
    s.resize(tail);
}

void fadeEdges(Wave& wave, double seconds) {
    auto& s = wave.samples;
    const auto n = std::min(s.size() / 2, static_cast<std::size_t>(seconds * wave.rate));
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / n;
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

}  // namespace assetgen
