#include "toolkit/VekFrameAnimation.h"

#include <engine/Animate.h>
#include <engine/Engine.h>

std::unique_ptr<engine::Action> VekFrameAnimation::applyFrame(float delay, const VekArray& names) {
    engine::Animation animation;
    animation.delayPerFrame = delay;
    animation.frames.reserve(names.count());
    animation.loaded.reserve(names.count());
    engine::TextureCache& textures = engine::Engine::current().textureCache();
    for (const VekString& name : names) {
        // Loading up front keeps disk reads (and missing-image log lines) out of the animation.
        animation.loaded.push_back(textures.texture(name.fetchstring()));
        animation.frames.push_back(name.fetchstring());
    }
    return engine::Animate::create(std::move(animation));
}
