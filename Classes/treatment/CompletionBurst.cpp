/*
 * Keeps one particle system, owned by the scene, and restarts it for each burst; build must come
 * first, as the other methods use its pointer unchecked.
 */
#include "treatment/CompletionBurst.h"

#include "toolkit/VekSound.h"

void CompletionBurst::build(engine::Node& scene, const char* particleFile, engine::Point canvas, int zOrder,
                            ItemScale scale) {
    auto burst = engine::ParticleSystem::create(particleFile);
    applyItemScale(*burst, scale);
    burst->setPosition(layout::toPoints(canvas));
    burst->stopSystem();
    system = burst.get();
    scene.addChild(std::move(burst), zOrder);
    VekSound::preloadEffect(kSound);
}

void CompletionBurst::play() {
    system->resetSystem();
    VekSound::playEffect(kSound);
}

// Placed before restarting, so the burst begins at the new point.
void CompletionBurst::playAt(engine::Point points) {
    placeAt(points);
    play();
}

void CompletionBurst::placeAt(engine::Point points) { system->setPosition(points); }
