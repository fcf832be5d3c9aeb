#include "Music.h"

#include <cmath>

#include "Instruments.h"
#include "Score.h"
#include "Synth.h"

namespace assetgen {
namespace {

// Music sits under the lines and the effects and keeps to the tune's range: at this rate a
// minute of it stays small enough to come with the first screens' download.
constexpr int kRate = 22050;
constexpr double kTail = 1.2;  // a one-shot's ring after its last beat

}  // namespace

Wave renderScore(const std::filesystem::path& scoreFile) {
    const Score score = readScore(scoreFile);
    const double secondsPerBeat = 60.0 / score.tempo;
    const auto total = static_cast<std::size_t>(std::llround(score.beats * secondsPerBeat * kRate));
    Wave wave;
    wave.rate = kRate;
    wave.loops = score.loop;
    wave.samples.assign(score.loop ? total : total + static_cast<std::size_t>(kTail * kRate), 0.0f);
    Noise noise(7);
    for (const auto& [name, track] : score.tracks) {
        for (const Note& note : track.notes) {
            const auto first = static_cast<std::size_t>(std::llround(note.start * secondsPerBeat * kRate));
            const auto sound = playNote(track.instrument, note, secondsPerBeat, kRate, noise);
            for (std::size_t i = 0; i < sound.size(); ++i) {
                std::size_t at = first + i;
                if (score.loop) at %= total;
                else if (at >= wave.samples.size()) break;
                wave.samples[at] += sound[i];
            }
        }
    }
    if (!score.loop) fadeEdges(wave, 0.002, 0.3);
    return wave;
}

}  // namespace assetgen
