/*
 * Emits, moves and draws particles from a description, in a sequence that repeats exactly after
 * each reset. While the node is in the tree a timer calls step(), which ages and moves the living
 * particles and then emits new ones; draw() turns each into a quad. Particles are kept in the
 * parent's space, so moving the emitter does not drag along those already out.
 */
#include <engine/ParticleSystem.h>

#include <engine/Engine.h>
#include <engine/Log.h>
#include <engine/ParticleFile.h>
#include <engine/RenderQueue.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr std::uint32_t kSeed = 0x2545f491u;

// Rounds to nearest, so 0.5 becomes 128.
std::uint8_t toByte(float unit) { return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255)); }

} // namespace

ParticleSystem::ParticleSystem(ParticleDescription description)
    : description_(std::move(description)), seed_(kSeed) {
    // A negative count would turn into a huge size in the reserve below.
    description_.totalParticles = std::max(0, description_.totalParticles);
    particles_.reserve(static_cast<std::size_t>(description_.totalParticles));
    if (!description_.texture.empty()) texture_ = Engine::current().textureCache().texture(description_.texture);
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(ParticleDescription description) {
    return make<ParticleSystem>(std::move(description));
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& fileName) {
    ParticleDescription description;
    if (auto file = Engine::current().assets().resolve(fileName)) {
        std::string error;
        // On failure the description keeps its defaults, and the caller still gets a valid node.
        if (auto loaded = loadParticleFile(*file, error))
            description = std::move(*loaded);
        else
            log("particle file \"%s\": %s; it emits nothing", fileName.c_str(), error.c_str());
    } else {
        log("particle file \"%s\": missing; it emits nothing", fileName.c_str());
    }
    auto system = create(std::move(description));
    system->fileName_ = fileName;
    return system;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    // Starting from the same seed makes every run of the effect alike.
    seed_ = kSeed;
}

// Ends emission only; living particles go on moving and fade out in their own time.
void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Here rather than at birth: leaving the tree for good drops a node's timers.
    schedule(TimerKey("ParticleSystem.step"), [this](float dt) { step(dt); }, 0);
}

float ParticleSystem::random() {
    // xorshift32: the same sequence on every platform and standard library.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // Maps the full range of seed values to about -1..1. The seed starts above 0 and these shifts
    // never bring it to 0, where it would stick.
    return static_cast<float>(seed_) / 2147483647.5f - 1.0f;
}

ColorF ParticleSystem::vary(ColorF base, ColorF variance) {
    // A braced list draws in order, left to right.
    return {base.r + variance.r * random(), base.g + variance.g * random(), base.b + variance.b * random(),
            base.a + variance.a * random()};
}

void ParticleSystem::step(float dt) {
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, and i stays put so that this one is stepped too. It
            // makes removal cheap but does not keep the particles in order.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity = p.velocity + p.gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.color = {p.color.r + p.colorStep.r * dt, p.color.g + p.colorStep.g * dt, p.color.b + p.colorStep.b * dt,
                   p.color.a + p.colorStep.a * dt};
        p.size = std::max(0.0f, p.size + p.sizeStep * dt);
        ++i;
    }
    if (!active_) return;
    const float rate = description_.effectiveEmissionRate();
    const auto capacity = static_cast<std::size_t>(description_.totalParticles);
    if (rate > 0) {
        const float interval = 1 / rate;
        // Time is not saved up while the system is full, so a freed place does not set off a
        // burst.
        if (particles_.size() < capacity) emitCounter_ += dt;
        // What is left over carries to the next step: at a rate of 10 and a dt of 0.25, two
        // particles come out and 0.05 remains. New ones are first moved in the next step.
        while (particles_.size() < capacity && emitCounter_ > interval) {
            emit();
            emitCounter_ -= interval;
        }
    }
    elapsed_ += dt;
    // A duration of -1 emits without end.
    if (description_.duration != -1 && elapsed_ > description_.duration) stopSystem();
}

// Draws all the random values in a fixed order, then builds the particle in the parent's space.
// Adding or reordering a draw changes the look of every effect.
void ParticleSystem::emit() {
    const ParticleDescription& d = description_;
    const float life = d.life + d.lifeVariance * random();
    const Point birth{d.positionVariance.x * random(), d.positionVariance.y * random()};
    const float angle = (d.angle + d.angleVariance * random()) * std::numbers::pi_v<float> / 180;
    const float speed = d.speed + d.speedVariance * random();
    const ColorF start = vary(d.startColor, d.startColorVariance);
    const ColorF end = vary(d.endColor, d.endColorVariance);
    const float startSize = std::max(0.0f, d.startSize + d.startSizeVariance * random());
    // A negative end size means the particle keeps its start size.
    const float endSize = d.endSize < 0 ? startSize : d.endSize;
    // Protects the divisions by life below. It comes after the draws, so a skipped particle uses
    // up as many random numbers as any other.
    if (life <= 0) return;

    // From the emitter's frame into the parent's, as things stand at birth.
    const AffineTransform toParent = nodeToParentTransform();
    // Leaves out tx and ty, because a velocity or gravity is turned and scaled but has no place.
    auto direction = [&](Point v) { return Point{toParent.a * v.x + toParent.c * v.y, toParent.b * v.x + toParent.d * v.y}; };
    // One factor for both axes, from the change in area: scales of 2 and 8 give 4.
    const float sizeScale = std::sqrt(std::abs(toParent.a * toParent.d - toParent.b * toParent.c));

    Particle p;
    p.position = toParent.apply(birth);
    p.velocity = direction({std::cos(angle) * speed, std::sin(angle) * speed});
    p.gravity = direction(d.gravity);
    p.color = start;
    // Change per second, so that the colour reaches its end value just as the life runs out.
    p.colorStep = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life, (end.a - start.a) / life};
    p.size = startSize * sizeScale;
    p.sizeStep = (endSize - startSize) * sizeScale / life;
    p.timeToLive = life;
    particles_.push_back(p);
}

void ParticleSystem::draw(RenderQueue& queue, const AffineTransform&) {
    if (particles_.empty() || opacity() == 0) return;
    // The transform passed in includes this node's own, which emit() has already applied, so only
    // the parent's is used here.
    const AffineTransform parentToWorld = parent() ? parent()->nodeToWorldTransform() : AffineTransform::identity();
    const float opacity = this->opacity() / 255.0f;
    const Texture* source = texture_ ? &texture_->pixelSource() : nullptr;
    // Without a texture the quad takes the plain 0..1 range.
    const float left = texture_ ? texture_->sourceU(0) : 0, right = texture_ ? texture_->sourceU(1) : 1;
    const float top = texture_ ? texture_->sourceV(0) : 0, bottom = texture_ ? texture_->sourceV(1) : 1;
    for (const Particle& p : particles_) {
        const float half = p.size / 2;
        const Point at = p.position;
        Quad quad;
        quad.texture = source;
        // The corners run round the square from the lower left, and the lower edge takes the
        // bottom of the image.
        quad.corners = {Vertex{parentToWorld.apply(at + Point{-half, -half}), left, bottom},
                        Vertex{parentToWorld.apply(at + Point{half, -half}), right, bottom},
                        Vertex{parentToWorld.apply(at + Point{half, half}), right, top},
                        Vertex{parentToWorld.apply(at + Point{-half, half}), left, top}};
        // The node's opacity scales alpha alone; the colour channels stay as they are.
        quad.color = {toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), toByte(p.color.a * opacity)};
        queue.push(quad);
    }
}

} // namespace engine
