#pragma once

#include <cstdint>
#include <string>

#include "Wave.h"

namespace assetgen {

// A repeatable noise source: the same seed gives the same sound on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xffffff) / 0x7fffff - 1.0f;
    }

private:
    std::uint32_t state_;
};

// A two-pole resonant filter (state-variable form), band-pass output.
class BandPass {
public:
    BandPass(double frequency, double q, int rate) { tune(frequency, q, rate); }
    void tune(double frequency, double q, int rate);
    float process(float in);

private:
    double f_ = 0, damp_ = 0, low_ = 0, band_ = 0;
};

// One sound effect by recipe name ("scrub", "whine", "chimes", ...), lasting the given time, with
// a base frequency where the recipe uses one. The recipes' rhythms divide that time; a loop asks
// for an overrun past it, to fold back onto its start in step. Throws on an unknown recipe.
Wave synthesise(const std::string& recipe, double seconds, double frequency, std::uint32_t seed, double overrun = 0);

}  // namespace assetgen
