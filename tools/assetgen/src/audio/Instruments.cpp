/*
 * Synthesises one score note into a buffer of samples, with playNote turning beats into seconds
 * and choosing the instrument by name. Pitched instruments add a chord's frequencies into one
 * buffer, made longer than the note so that its release fits. The noise source is shared by
 * reference and moves on with each draw, so the order in which notes are rendered decides what
 * noise they get.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Biquad.h"

namespace assetgen {
namespace {

constexpr double kTau = 2 * M_PI;

// Rises over `attack` seconds, then falls away exponentially; after `hold` seconds it is let go
// over `release` seconds.
double envelope(double t, double attack, double decay, double hold, double release) {
    // A raised cosine is flat at both ends, so the note starts without a step. With an attack of 0
    // the division is skipped, as t is not below it.
    const double rise = t < attack ? 0.5 - 0.5 * std::cos(M_PI * t / attack) : 1.0;
    // With hold 0.5 and release 0.1, t = 0.55 gives 0.5; past 0.6 the clamp keeps the gain from
    // turning negative.
    const double letGo = t < hold ? 1.0 : std::max(0.0, 1 - (t - hold) / release);
    return rise * std::exp(-t * decay) * letGo;
}

// Notes off the beat are played a little softer, as a player would.
double accent(const Note& note) {
    const double offBeat = note.start - std::floor(note.start);
    // A start of 2 is on the beat, 2.5 is off it. The tolerance forgives a rounding error just
    // above a whole beat.
    return offBeat < 1e-6 ? 1.0 : 0.75;
}

std::vector<float> glock(const Note& note, double seconds, int rate, Noise& noise) {
    // The extra time equals the release given to envelope below, so the bell fades to zero by the
    // end of the buffer.
    const double ring = seconds + 0.6;
    std::vector<float> out(static_cast<std::size_t>(ring * rate));
    BandPass mallet(4000, 1.5, rate);
    for (double f : note.frequencies) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            const double body = envelope(t, 0.002, 2.5, seconds, 0.6);
            // The overtones have faster decays of their own, so the bell starts bright and ends
            // close to a plain sine.
            const double tone = std::sin(kTau * f * t) + 0.3 * std::sin(kTau * 2 * f * t) * std::exp(-t * 4) +
                                0.08 * std::sin(kTau * 3 * f * t) * std::exp(-t * 9);
            // The tick is noise that falls to about 5 % within 10 ms. It is added once per pitch,
            // so a chord gets a stronger one.
            const double tick = 0.4 * mallet.process(noise.next()) * envelope(t, 0.001, 300, 1, 1);
            out[i] += static_cast<float>(0.3 * accent(note) * (body * tone + tick));
        }
    }
    return out;
}

// Karplus-Strong: a burst of soft noise circulating in a delay line one period long, averaged a
// little on every pass, so it rings like a plucked nylon string and mellows as it fades. An
// all-pass stage supplies the fraction of a sample that tunes it.
std::vector<float> pluck(double f, double seconds, double gain, int rate, Noise& noise) {
    // The loop has to last one period in all. At 22050 Hz a 440 Hz string needs 50.11 samples, so
    // the line and the all-pass share 49.61.
    const double period = rate / f - 0.5;  // the averaging adds half a sample
    // Taking off 0.1 first keeps the fraction at 0.1 or more, and c away from 1, where the
    // all-pass would ring on its own. In the example the length is 49, the fraction 0.61 and c
    // about 0.24. The length must be at least 1, so f has to stay well below the rate.
    auto length = static_cast<std::size_t>(std::floor(period - 0.1));
    const double fraction = period - static_cast<double>(length);
    const double c = (1 - fraction) / (1 + fraction);
    std::vector<double> line(length);
    double warm = 0;
    for (double& v : line) {
        warm += 0.5 * (noise.next() - warm);  // a thumb, not a pick: the burst is soft
        v = warm;
    }
    const double ring = seconds + 0.08;
    std::vector<float> out(static_cast<std::size_t>(ring * rate));
    double previous = line.back(), allIn = 0, allOut = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t at = i % length;
        const double current = line[at];
        // The loss applies once per trip round the line, so high strings, which make more trips a
        // second, fade sooner.
        const double averaged = 0.996 * 0.5 * (current + previous);
        previous = current;
        const double tuned = c * averaged + allIn - c * allOut;
        allIn = averaged;
        allOut = tuned;
        line[at] = tuned;
        const double t = static_cast<double>(i) / rate;
        // The decay is 0 because the string fades by itself; the envelope only softens the start
        // and damps the end.
        out[i] = static_cast<float>(gain * current * envelope(t, 0.001, 0, seconds, 0.08));
    }
    return out;
}

std::vector<float> ukulele(const Note& note, double seconds, int rate, Noise& noise) {
    constexpr double kStrum = 0.012;  // between strings, top string first
    const double spread = kStrum * static_cast<double>(note.frequencies.size());
    std::vector<float> out(static_cast<std::size_t>((seconds + spread + 0.1) * rate));
    for (std::size_t s = 0; s < note.frequencies.size(); ++s) {
        const auto offset = static_cast<std::size_t>(kStrum * static_cast<double>(s) * rate);
        // A string struck later gets a shorter note, so they are let go together. In a 0.5 s chord
        // the third starts at 0.024 s and lasts 0.476 s.
        const auto string = pluck(note.frequencies[s], seconds - kStrum * static_cast<double>(s), 0.3 * accent(note), rate, noise);
        for (std::size_t i = 0; i < string.size() && offset + i < out.size(); ++i) out[offset + i] += string[i];
    }
    return out;
}

std::vector<float> bass(const Note& note, double seconds, int rate) {
    std::vector<float> out(static_cast<std::size_t>((seconds + 0.06) * rate));
    for (double f : note.frequencies) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            const double tone = std::sin(kTau * f * t) + 0.35 * std::sin(kTau * 2 * f * t) + 0.12 * std::sin(kTau * 3 * f * t);
            // The tanh rounds the peaks, which adds warmth and keeps one pitch within 0.32 before
            // the accent and envelope.
            out[i] += static_cast<float>(0.32 * accent(note) * std::tanh(1.2 * tone) * envelope(t, 0.004, 2.5, seconds, 0.06));
        }
    }
    return out;
}

std::vector<float> drum(const Note& note, int rate, Noise& noise) {
    // A hit lasts 0.35 s whatever length the score gives it. The envelopes below hold for 1 s,
    // beyond the buffer, so their release never starts.
    std::vector<float> out(static_cast<std::size_t>(0.35 * rate));
    if (note.drum == "kick") {
        double phase = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            // The pitch drops from 120 Hz towards 50 Hz. Summing the phase, in cycles, makes the
            // sine follow that pitch at each moment, which f * t would not.
            phase += (50 + 70 * std::exp(-t * 35)) / rate;
            out[i] = static_cast<float>(0.4 * envelope(t, 0.002, 11, 1, 1) * std::sin(kTau * phase));
        }
    } else if (note.drum == "clap") {
        BandPass body(1400, 1.2, rate);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            // Three quick slaps and a short tail: hands, not a drum.
            double e = envelope(t, 0.002, 28, 1, 1);
            for (double slap : {0.0, 0.011, 0.022}) {
                if (t >= slap) e += 0.6 * envelope(t - slap, 0.001, 180, 1, 1);
            }
            out[i] = static_cast<float>(0.3 * body.process(noise.next()) * e);
        }
    } else if (note.drum == "shaker") {
        Biquad hiss = Biquad::highPass(5000, 0.7, rate);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            out[i] = static_cast<float>(0.2 * accent(note) * hiss.process(noise.next()) * envelope(t, 0.012, 35, 1, 1));
        }
    } else {
        throw std::runtime_error("unknown drum " + note.drum);
    }
    return out;
}

}  // namespace

// At 120 beats a minute a note of 1.5 beats gives 0.75 s. An unknown instrument throws instead of
// giving silence.
std::vector<float> playNote(const std::string& instrument, const Note& note, double secondsPerBeat, int rate, Noise& noise) {
    const double seconds = note.length * secondsPerBeat;
    if (instrument == "glock") return glock(note, seconds, rate, noise);
    if (instrument == "ukulele") return ukulele(note, seconds, rate, noise);
    if (instrument == "bass") return bass(note, seconds, rate);
    if (instrument == "drums") return drum(note, rate, noise);
    throw std::runtime_error("unknown instrument " + instrument);
}

}  // namespace assetgen
