#pragma once

#include <engine/Point.h>

#include <string>

namespace engine {

// Colour with components from 0 to 1.
struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;
};

// What a particle system emits. Every "variance" widens its value to value +- variance,
// drawn afresh for each particle. Distances are in the emitter's own points.
struct ParticleDescription {
    std::string texture;       // image of one particle; empty draws solid squares
    int totalParticles = 0;    // at most this many alive at once
    float emissionRate = -1;   // particles per second; below 0: totalParticles / life
    float duration = -1;       // seconds of emission; -1 emits until stopped
    float life = 1;            // seconds
    float lifeVariance = 0;
    float speed = 0;           // points per second
    float speedVariance = 0;
    float angle = 90;          // direction of travel, degrees anticlockwise from +x
    float angleVariance = 0;
    Point gravity;             // points per second, per second
    Point positionVariance;    // spread of the birth point around the emitter
    ColorF startColor;
    ColorF startColorVariance{0, 0, 0, 0};
    ColorF endColor{1, 1, 1, 0};
    ColorF endColorVariance{0, 0, 0, 0};
    float startSize = 16;      // width and height of the particle's square
    float startSizeVariance = 0;
    float endSize = -1;        // below 0: keeps its start size

    float effectiveEmissionRate() const {
        if (emissionRate >= 0) return emissionRate;
        return life > 0 ? static_cast<float>(totalParticles) / life : 0;
    }
};

} // namespace engine
