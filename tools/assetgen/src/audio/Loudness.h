#pragma once

#include "Wave.h"

namespace assetgen {

// Perceived loudness in LUFS, after the broadcast method: K-weighting (a high shelf for the
// ear's presence boost, a low cut for what it hardly hears), mean power over 400 ms blocks with
// 75 % overlap, blocks quieter than -70 LUFS or 10 LU below the ungated mean left out, so pauses
// and tails do not pull a sound down. A sound shorter than a block is measured as one block.
// Returns -inf for silence.
double loudness(const Wave& wave);

// The largest absolute sample.
float peakLevel(const Wave& wave);

}  // namespace assetgen
