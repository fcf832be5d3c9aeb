#pragma once

#include <string>
#include <vector>

namespace assetgen {

// Mono samples in -1..1 at a fixed rate.
struct Wave {
    int rate = 22050;
    std::vector<float> samples;
    bool loops = false;  // played over and over: its end runs on into its start

    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Every sound's peaks stay under the ceiling so the lossy encoding cannot push them to clipping.
constexpr float kPeakCeiling = 0.84f;  // -1.5 dBFS

// Cuts quiet lead-in and tail, keeping a short margin and fading the cut edges.
void trimSilence(Wave& wave, float threshold = 0.02f, double marginSeconds = 0.02);
// Scales to the target loudness, then brings any peak that passes the ceiling down to it.
void normaliseLoudness(Wave& wave, double lufs, float ceiling = kPeakCeiling);
// A look-ahead limiter: where a peak passes the ceiling the gain dips smoothly over a few
// milliseconds around it, so the peak is held without the crackle of clipping. A loop is
// treated as a ring, so its seam stays smooth.
void limitPeaks(Wave& wave, float ceiling);
// Folds the tail into the head with a crossfade, so the sound repeats without a click, then turns
// the loop so it starts at a rising zero crossing in its quietest stretch: starting or stopping
// it there does not click either.
void makeLoopable(Wave& wave, double fadeSeconds);
// 16-bit mono PCM in a RIFF WAVE file, for the tools that read and write those.
std::string wavBytes(const Wave& wave);
// Raised-cosine fades at both ends so a one-shot starts softly and stops cleanly.
void fadeEdges(Wave& wave, double inSeconds = 0.005, double outSeconds = 0.005);

}  // namespace assetgen
