/*
 * Shapes finished sound in place and packs it as WAVE bytes. Trimming finds where the sound rises
 * above a share of its peak, cuts outside that and hands the new edges to the fade. Loudness is
 * matched by one gain for the whole wave, and the limiter runs only if that gain leaves a peak
 * over the ceiling. Looping shortens the wave, sets its loops flag and rotates it; the limiter
 * reads that flag to decide whether samples past one end come from the other, so a loop should be
 * made before it is levelled.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Loudness.h"

namespace assetgen {

void trimSilence(Wave& wave, float threshold, double marginSeconds) {
    auto& s = wave.samples;
    if (s.empty()) return;
    // Relative to the wave's own peak, so a quiet recording is trimmed like a loud one. With a
    // limit of 0 no sample counts as quiet and nothing is cut.
    const float limit = peakLevel(wave) * threshold;
    std::size_t first = 0;
    while (first < s.size() && std::abs(s[first]) < limit) ++first;
    std::size_t last = s.size();
    while (last > first && std::abs(s[last - 1]) < limit) --last;
    const auto margin = static_cast<std::size_t>(marginSeconds * wave.rate);
    // The positions are unsigned, so subtracting a margin larger than first would wrap to a huge
    // index. At 22050 Hz the default margin is 441 samples.
    first = first > margin ? first - margin : 0;
    last = std::min(s.size(), last + margin);
    s = std::vector<float>(s.begin() + static_cast<long>(first), s.begin() + static_cast<long>(last));
    fadeEdges(wave);
}

void normaliseLoudness(Wave& wave, double lufs, float ceiling) {
    const double current = loudness(wave);
    // A loudness that is not finite would give a useless gain, so such a wave is left as it is.
    if (!std::isfinite(current)) return;
    // Decibels to an amplitude factor: from -26 to -20 is 6 dB, a gain of about 2.
    const double gain = std::pow(10.0, (lufs - current) / 20);
    for (float& v : wave.samples) v = static_cast<float>(v * gain);
    if (peakLevel(wave) > ceiling) limitPeaks(wave, ceiling);
}

namespace {

// A value of a signal that either repeats (a loop) or holds its end values beyond its ends.
double around(const std::vector<double>& v, std::ptrdiff_t i, bool ring) {
    const auto n = static_cast<std::ptrdiff_t>(v.size());
    // The second modulo is for negative positions, whose remainder is negative in C++: with n = 5,
    // i = -1 gives -1, then 4, the last element. The vector must not be empty.
    return v[static_cast<std::size_t>(ring ? (i % n + n) % n : std::clamp<std::ptrdiff_t>(i, 0, n - 1))];
}

}  // namespace

void limitPeaks(Wave& wave, float ceiling) {
    auto& s = wave.samples;
    if (s.empty()) return;
    const auto n = static_cast<std::ptrdiff_t>(s.size());
    // 5 ms each way, 110 samples at 22050 Hz, but no more than half of a very short wave.
    const auto radius = std::min<std::ptrdiff_t>(n / 2, static_cast<std::ptrdiff_t>(0.005 * wave.rate));
    std::vector<double> needed(s.size()), held(s.size());
    // With a ceiling of 0.84 a sample of 1.05 needs a gain of 0.8; samples within the ceiling need
    // 1.
    for (std::size_t i = 0; i < s.size(); ++i) needed[i] = std::abs(s[i]) > ceiling ? ceiling / std::abs(s[i]) : 1.0;
    // The lowest gain needed within the radius, then averaged over the same radius: every sample
    // gets at most the gain its own peak needs, and the gain moves smoothly.
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        double lowest = 1.0;
        for (std::ptrdiff_t d = -radius; d <= radius; ++d) lowest = std::min(lowest, around(needed, i + d, wave.loops));
        held[static_cast<std::size_t>(i)] = lowest;
    }
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        double sum = 0;
        for (std::ptrdiff_t d = -radius; d <= radius; ++d) sum += around(held, i + d, wave.loops);
        s[static_cast<std::size_t>(i)] = static_cast<float>(s[static_cast<std::size_t>(i)] * sum / static_cast<double>(2 * radius + 1));
    }
}

namespace {

// The start of the quietest 20 ms of a loop (read round the end), moved to the nearest rising
// zero crossing.
std::size_t quietZeroCrossing(const std::vector<float>& s, int rate) {
    const std::size_t n = s.size();
    const std::size_t window = std::min(n, static_cast<std::size_t>(0.02 * rate));
    double energy = 0;
    for (std::size_t i = 0; i < window; ++i) energy += static_cast<double>(s[i]) * s[i];
    double quietest = energy;
    std::size_t best = 0;
    for (std::size_t start = 1; start < n; ++start) {
        const float out = s[start - 1], in = s[(start + window - 1) % n];
        // Slides the window by one sample, adding the one that enters and dropping the one that
        // leaves, so the search takes one pass instead of summing each window anew.
        energy += static_cast<double>(in) * in - static_cast<double>(out) * out;
        // The small tolerance keeps rounding error in the running sum from moving the choice;
        // among equal windows the earliest stays.
        if (energy < quietest - 1e-9) {
            quietest = energy;
            best = start;
        }
    }
    // The search for a crossing spreads out from the middle of the quiet window, forwards before
    // backwards at each distance. A loop with no rising crossing keeps its start, index 0.
    const std::size_t centre = (best + window / 2) % n;
    for (std::size_t d = 0; d < n; ++d) {
        for (std::size_t at : {(centre + d) % n, (centre + n - d) % n}) {
            if (s[(at + n - 1) % n] < 0 && s[at] >= 0) return at;
        }
    }
    return 0;
}

}  // namespace

void makeLoopable(Wave& wave, double fadeSeconds) {
    auto& s = wave.samples;
    // At most half the wave, so the head and the tail being mixed never overlap.
    const auto n = std::min(s.size() / 2, static_cast<std::size_t>(fadeSeconds * wave.rate));
    const std::size_t tail = s.size() - n;
    // A linear fade keeps the level of parts that match (a steady tone) and dips parts that do
    // not (noise); scaling by the parts' correlation keeps the level in both cases.
    double both = 0, head = 0, end = 0;
    for (std::size_t i = 0; i < n; ++i) {
        both += static_cast<double>(s[i]) * s[tail + i];
        head += static_cast<double>(s[i]) * s[i];
        end += static_cast<double>(s[tail + i]) * s[tail + i];
    }
    const double r = head > 0 && end > 0 ? both / std::sqrt(head * end) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double in = 0.5 - 0.5 * std::cos(M_PI * static_cast<double>(i) / static_cast<double>(n)), out = 1 - in;
        // At the middle of the fade both weights are 0.5: for r = 1 the norm is 1, for r = 0 it is
        // 0.71 and lifts the mix by 1.41. Opposite parts (r = -1) would give 0 there, so the floor
        // prevents a division by zero.
        const double norm = std::sqrt(std::max(1e-6, in * in + out * out + 2 * in * out * r));
        // At i = 0 the head is all tail: s[0] becomes the old s[tail], which followed the sample
        // that is last after the resize. That is what makes the seam continuous.
        s[i] = static_cast<float>((s[i] * in + s[tail + i] * out) / norm);
    }
    s.resize(tail);
    wave.loops = true;
    if (s.empty()) return;
    std::rotate(s.begin(), s.begin() + static_cast<long>(quietZeroCrossing(s, wave.rate)), s.end());
}

void fadeEdges(Wave& wave, double inSeconds, double outSeconds) {
    auto& s = wave.samples;
    auto fade = [&](double seconds, bool atEnd) {
        // Half the wave at most, so the two fades do not overlap. When n is 0 the loop does not
        // run and nothing is divided by it.
        const auto n = std::min(s.size() / 2, static_cast<std::size_t>(seconds * wave.rate));
        for (std::size_t i = 0; i < n; ++i) {
            const double g = 0.5 - 0.5 * std::cos(M_PI * static_cast<double>(i) / static_cast<double>(n));
            float& v = atEnd ? s[s.size() - 1 - i] : s[i];
            v = static_cast<float>(v * g);
        }
    };
    fade(inSeconds, false);
    fade(outSeconds, true);
}

std::string wavBytes(const Wave& wave) {
    std::string bytes;
    auto put = [&](std::uint32_t v, int size) {
        // Lowest byte first, as RIFF requires, whatever the byte order of the machine.
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto data = static_cast<std::uint32_t>(wave.samples.size() * 2);
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for the WAVE tag, 24 for the format chunk
    // and 8 for the data chunk's header make 36.
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(static_cast<std::uint32_t>(wave.rate), 4);
    put(static_cast<std::uint32_t>(wave.rate * 2), 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(data, 4);
    for (float v : wave.samples) {
        // Clamped before scaling, since a value past full scale would not fit 16 bits and would
        // wrap to the opposite sign.
        const auto sample = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        put(static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

}  // namespace assetgen
