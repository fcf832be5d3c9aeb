#pragma once

#include <vector>

namespace assetgen {

// Mono samples in -1..1 at a fixed rate.
struct Wave {
    int rate = 22050;
    std::vector<float> samples;

    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Cuts quiet lead-in and tail, keeping a short margin and fading the cut edges.
void trimSilence(Wave& wave, float threshold = 0.02f, double marginSeconds = 0.02);
// Scales so the loudest sample sits at the given peak.
void normalise(Wave& wave, float peak = 0.9f);
// Scales towards a loudness (RMS) but never past the given peak: steady tones like the drill
// would otherwise sound far louder than a click normalised to the same peak.
void normaliseLoudness(Wave& wave, float rms, float peak);
// Resamples by a factor (> 1 raises pitch and shortens), linear interpolation.
Wave resampled(const Wave& wave, double factor);
// Folds the tail into the head with a crossfade, so the sound repeats without a click.
void makeLoopable(Wave& wave, double fadeSeconds);
// Short fades at both ends so a one-shot starts and stops cleanly.
void fadeEdges(Wave& wave, double seconds = 0.005);

}  // namespace assetgen
