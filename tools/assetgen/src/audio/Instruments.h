#pragma once

#include <string>
#include <vector>

#include "Score.h"
#include "Synth.h"

namespace assetgen {

// Plays one note of a score on its instrument: "glock" (a soft mallet bell for the melody),
// "ukulele" (plucked strings, a chord strummed string by string), "bass" (a round plucked bass)
// or "drums" (a soft kick, a clap, a shaker). The samples include the note's ring after its
// length; the noise source makes each pluck and hit a little different, the same on every run.
std::vector<float> playNote(const std::string& instrument, const Note& note, double secondsPerBeat, int rate, Noise& noise);

}  // namespace assetgen
