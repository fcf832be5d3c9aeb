#pragma once

#include "treatment/ItemScale.h"

#include <engine/Node.h>
#include <engine/ParticleSystem.h>
#include <engine/Point.h>

// The celebratory burst of particles, with its sound, when a task is done.
class CompletionBurst {
public:
    static constexpr const char* kSound = "SoundParticle.m4a";

    // A stopped system from the particle file at a canvas point (off-screen until used, or
    // where it always bursts).
    void build(engine::Node& scene, const char* particleFile, engine::Point canvas, int zOrder,
               ItemScale scale = ItemScale::Plain);
    // Bursts where it stands and plays the sound.
    void play();
    // Bursts at a point in the scene's coordinates and plays the sound.
    void playAt(engine::Point points);
    // Moves it without bursting.
    void placeAt(engine::Point points);

    engine::ParticleSystem* system = nullptr;
};
