#pragma once

#include <engine/Node.h>
#include <engine/ParticleDescription.h>
#include <engine/Texture.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Emits particles from its origin while running, stepped every frame by the scheduler.
//
// Particles live in the parent's space: once emitted they stay where they are when the
// emitter moves. The emitter's scale and rotation at the moment of birth shape a particle's
// size, direction and speed. The random draws come from a fixed seed, so two systems made from
// one description (or one system restarted) emit exactly the same particles. A system emits
// from the start; games that want it later call stopSystem() and, when the moment comes,
// resetSystem().
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(ParticleDescription description);
    // From a particle file found through the engine's assets; a missing or malformed file logs
    // one line and gives a system that emits nothing.
    static std::shared_ptr<ParticleSystem> create(const std::string& fileName);
    static std::shared_ptr<ParticleSystem> create(ParticleDescription description);

    // Clears every particle and emits afresh from the beginning of the description.
    void resetSystem();
    // Emits no more; the live particles run out their lives.
    void stopSystem();
    bool isActive() const { return active_; }
    std::size_t particleCount() const { return particles_.size(); }
    const ParticleDescription& description() const { return description_; }
    const std::string& fileName() const { return fileName_; }

    void onEnter() override;
    const char* kind() const override { return "ParticleSystem"; }

protected:
    void draw(RenderQueue& queue, const AffineTransform& toWorld) override;

private:
    struct Particle {
        Point position; // parent space
        Point velocity;
        Point gravity;
        ColorF color;
        ColorF colorStep; // per second
        float size;       // parent space
        float sizeStep;   // per second
        float timeToLive;
    };
    void step(float dt);
    void emit();
    float random(); // -1 .. 1
    ColorF vary(ColorF base, ColorF variance);

    ParticleDescription description_;
    std::string fileName_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    bool active_ = true;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    std::uint32_t seed_;
};

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

} // namespace engine
