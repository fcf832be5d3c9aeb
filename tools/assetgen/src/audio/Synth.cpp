/*
 * Makes sound effects from named recipes: synthesise looks one up, gives it a fresh Context and
 * returns the Wave it renders. A recipe describes one sample as a function of time, and render
 * calls it for each sample, directly or by way of notes and filteredNoise. Filters and noise carry
 * state from one sample to the next, so the samples have to be computed in order. The table is
 * shared between sounds, while the changing state belongs to a single call.
 */
#include "Synth.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace assetgen {

void BandPass::tune(double frequency, double q, int rate) {
    // The cap at a sixth of the rate holds f_ at 1 or below, since this kind of filter can run
    // away at higher values. At 22050 Hz a centre above 3675 Hz is therefore treated as 3675.
    f_ = 2 * std::sin(M_PI * std::min(frequency, rate / 6.0) / rate);
    // Retuning leaves low_ and band_ as they are, so a filter can be swept in mid-sound without a
    // jump.
    damp_ = 1.0 / q;
}

float BandPass::process(float in) {
    const double high = in - low_ - damp_ * band_;
    // The order matters: the band takes the new high value, and the low takes the new band.
    band_ += f_ * high;
    low_ += f_ * band_;
    return static_cast<float>(band_);
}

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * M_PI;

struct Context {
    double seconds;  // the sound's own length, which its rhythms divide
    double overrun;  // rendered past the end, for a loop to fold back onto its start
    double frequency;
    // Drawn from through a reference to the Context, so each draw moves the generator on for the
    // next sample.
    Noise noise;
};

using Recipe = std::function<float(double t, Context&)>;

Wave render(Context& c, const Recipe& recipe) {
    Wave w;
    w.rate = kRate;
    // A 0.5 s loop with 0.08 s of overrun gives 12789 samples.
    w.samples.resize(static_cast<std::size_t>(std::lround((c.seconds + c.overrun) * kRate)));
    for (std::size_t i = 0; i < w.samples.size(); ++i) w.samples[i] = recipe(static_cast<double>(i) / kRate, c);
    return w;
}

// One strike of a repeated sound: a short raised-cosine rise, then an exponential fall. Without
// the rise every strike would start on a step and click.
double strike(double t, double attack, double decay) {
    const double rise = t < attack ? 0.5 - 0.5 * std::cos(M_PI * t / attack) : 1.0;
    return rise * std::exp(-t * decay);
}

double bell(double t, double f) {
    // The second partial is not a whole multiple of the first, which makes the tone metallic. It
    // dies away sooner and leaves the plain pitch.
    return strike(t, 0.003, 6) * (std::sin(kTau * f * t) + 0.3 * std::sin(kTau * f * 2.76 * t) * std::exp(-t * 10));
}

Wave notes(Context& c, const std::vector<double>& ratios, double step, double decay) {
    return render(c, [&](double t, Context& ctx) {
        double v = 0;
        for (std::size_t i = 0; i < ratios.size(); ++i) {
            // The notes ring on over each other. At a step of 0.07 the sixth enters at 0.35 s, so
            // a shorter sound would lose it.
            const double start = static_cast<double>(i) * step;
            if (t >= start) v += bell((t - start) * decay, ctx.frequency * ratios[i]) * 0.35;
        }
        return static_cast<float>(v);
    });
}

Wave filteredNoise(Context& c, double centre, double q, const std::function<double(double)>& gain,
                   const std::function<double(double)>& sweep = nullptr) {
    BandPass filter(centre, q, kRate);
    // Capturing by reference works because render finishes all its calls before it returns, while
    // the filter and both functions still exist.
    return render(c, [&](double t, Context& ctx) {
        // Without a sweep the function is empty and tests false, so the filter keeps the centre it
        // was built with.
        if (sweep) filter.tune(sweep(t), q, kRate);
        return static_cast<float>(filter.process(ctx.noise.next()) * gain(t));
    });
}

const std::map<std::string, std::function<Wave(Context&)>>& recipes() {
    static const std::map<std::string, std::function<Wave(Context&)>> table = {
        {"click", [](Context& c) {
             return render(c, [](double t, Context& ctx) {
                 // At this decay the click is down to about 1 % after 50 ms.
                 return static_cast<float>(strike(t, 0.002, 90) * (std::sin(kTau * ctx.frequency * t) + 0.15 * ctx.noise.next()));
             });
         }},
        {"pop", [](Context& c) {
             return render(c, [](double t, Context& ctx) {
                 // As f also grows inside the phase, the heard pitch climbs faster than f: from
                 // the base frequency towards four times that at the end, not 2.5. The sine starts
                 // at 0, so no soft rise is needed.
                 const double f = ctx.frequency * (1 + 1.5 * t / ctx.seconds);
                 return static_cast<float>(std::exp(-t * 25) * std::sin(kTau * f * t));
             });
         }},
        {"chimes", [](Context& c) { return notes(c, {1, 1.25, 1.5, 2, 2.5, 3}, 0.07, 1.0); }},
        {"arpeggio", [](Context& c) { return notes(c, {1, 1.26, 1.5, 2}, 0.09, 1.6); }},
        {"scrub", [](Context& c) {
             // The absolute value turns a 3 Hz sine into six strokes a second, and the power below
             // 1 makes them fuller.
             return filteredNoise(c, c.frequency, 1.5, [](double t) { return 1.2 * std::pow(std::abs(std::sin(kTau * 3 * t)), 0.7); });
         }},
        {"whine", [](Context& c) {
             return render(c, [](double t, Context& ctx) {
                 // A 1 % vibrato at 6 Hz, as a phase: the pitch wavers but never drifts.
                 const double phase = ctx.frequency * t - ctx.frequency * 0.01 * std::cos(kTau * 6 * t) / (kTau * 6);
                 double v = 0;
                 // The overtones multiply the shared phase, so they follow the vibrato together
                 // with the base tone.
                 for (int h = 1; h <= 6; ++h) v += std::sin(kTau * phase * h) / (h * h);
                 return static_cast<float>(0.4 * v + 0.03 * ctx.noise.next());
             });
         }},
        {"shower", [](Context& c) {
             BandPass hiss(c.frequency, 0.7, kRate);
             // The recipe owns a copy of the filter, and mutable lets that copy keep its state
             // between samples.
             return render(c, [hiss](double t, Context& ctx) mutable {
                 // The eighth power leaves short peaks where both sines are near their tops: 0.9
                 // shrinks to 0.43.
                 const double drops = std::pow(std::abs(std::sin(kTau * 23 * t) * std::sin(kTau * 7 * t)), 8);
                 return static_cast<float>(hiss.process(ctx.noise.next()) * (0.8 + 0.6 * drops));
             });
         }},
        {"crunch", [](Context& c) {
             return render(c, [](double t, Context& ctx) {
                 const double local = std::fmod(t, 0.11);
                 // The slow swing makes one cycle over the sound, up to 1.0 and down to 0.2. It is
                 // back at 0.6 at the end, where a loop starts again.
                 return static_cast<float>(ctx.noise.next() * strike(local, 0.002, 60) * (0.6 + 0.4 * std::sin(kTau * t / ctx.seconds)));
             });
         }},
        {"laser", [](Context& c) {
             return render(c, [](double t, Context& ctx) {
                 const double period = 0.25;
                 const double local = std::fmod(t, period);
                 const double f = ctx.frequency * (1 - 0.7 * local / period);
                 // The last factor brings each shot to zero over its final 20 ms. The strike alone
                 // would still be at about 37 % when the next shot begins, and the cut would
                 // click.
                 return static_cast<float>(0.6 * std::tanh(3 * std::sin(kTau * f * local)) * strike(local, 0.006, 4) *
                                           std::min(1.0, (period - local) / 0.02));
             });
         }},
        {"suction", [](Context& c) {
             BandPass gurgle(c.frequency, 2.0, kRate);
             return render(c, [gurgle](double t, Context& ctx) mutable {
                 const double wobble = 0.6 + 0.4 * std::sin(kTau * 4 * t);
                 // The tone under the noise stays at 120 Hz whatever frequency the sound is given.
                 return static_cast<float>(1.5 * gurgle.process(ctx.noise.next()) * wobble + 0.15 * std::sin(kTau * 120 * t));
             });
         }},
        {"zap", [](Context& c) {
             return render(c, [](double t, Context& ctx) {
                 // The modulator runs at a quarter of the frequency, so the waveform repeats every
                 // four cycles and sounds rougher and lower than a plain tone.
                 const double mod = 3 * std::sin(kTau * ctx.frequency * 0.25 * t);
                 return static_cast<float>(0.5 * std::tanh(2 * std::sin(kTau * ctx.frequency * t + mod)) + 0.08 * ctx.noise.next());
             });
         }},
        {"squirt", [](Context& c) {
             // The gain rises over 25 ms and falls to about 5 % by the end, while the centre
             // slides from 1.5 to 0.5 times the frequency.
             return filteredNoise(c, c.frequency, 3, [&c](double t) { return 2.5 * std::exp(-t * 3 / c.seconds) * std::min(1.0, t * 40); },
                                  [&c](double t) { return c.frequency * (1.5 - t / c.seconds); });
         }},
        {"swoosh", [](Context& c) {
             return filteredNoise(c, c.frequency, 2, [](double) { return 2.0; },
                                  [&c](double t) { return c.frequency * (1 + 0.6 * std::sin(kTau * t * 2 / c.seconds)); });
         }},
        {"hum", [](Context& c) {
             return render(c, [](double t, Context& ctx) {
                 // A motor's buzz: the low hum alone would be lost on a phone's small speaker,
                 // its overtones carry it.
                 const double trem = 0.8 + 0.2 * std::sin(kTau * 8 * t);
                 double v = 0;
                 // These overtones weaken more slowly than those of "whine": the twelfth still has
                 // about 4 % of the base tone's strength.
                 for (int h = 1; h <= 12; ++h) v += std::sin(kTau * ctx.frequency * h * t) / std::pow(h, 1.3);
                 return static_cast<float>(0.4 * trem * v);
             });
         }},
        {"sticker", [](Context& c) {
             // Dividing by the length ties the shape to it: at the end the gain is down to about 2
             // % and the centre to 0.3 times the frequency, however long the sound is.
             return filteredNoise(c, c.frequency, 1.2, [&c](double t) { return 2.0 * std::exp(-t * 4 / c.seconds); },
                                  [&c](double t) { return c.frequency * (1 - 0.7 * t / c.seconds); });
         }},
        {"bubble", [](Context& c) {
             return render(c, [](double t, Context& ctx) {
                 const double local = std::fmod(t, 0.18);
                 // The heard pitch rises to about 1.9 times the base within each 0.18 s bubble,
                 // then the next one starts low again.
                 const double f = ctx.frequency * (1 + 2.5 * local);
                 return static_cast<float>(0.7 * strike(local, 0.004, 18) * std::sin(kTau * f * local));
             });
         }},
        {"shimmer", [](Context& c) {
             return render(c, [](double t, Context& ctx) {
                 double v = 0;
                 // Adding r to the phase keeps the four tones from starting in step. With the 0.22
                 // below, their sum stays under 0.9.
                 for (double r : {1.0, 1.25, 1.5, 2.0}) v += std::sin(kTau * ctx.frequency * r * t + r);
                 return static_cast<float>(0.22 * v * (0.7 + 0.3 * std::sin(kTau * 5 * t)));
             });
         }},
    };
    return table;
}

}  // namespace

Wave synthesise(const std::string& recipe, double seconds, double frequency, std::uint32_t seed, double overrun) {
    const auto found = recipes().find(recipe);
    if (found == recipes().end()) throw std::runtime_error("unknown sound recipe: " + recipe);
    // The noise is seeded anew for each call, so the same arguments give the same samples. The
    // recipes refer to this Context only while they run, so it can live on the stack.
    Context context{seconds, overrun, frequency, Noise(seed)};
    return found->second(context);
}

}  // namespace assetgen
