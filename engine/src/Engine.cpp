#include <engine/Engine.h>

#include <cassert>

namespace engine {

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine(Platform platform)
    : platform_(std::move(platform)), textures_(*platform_.textures), director_(*this) {
    assert(platform_.textures && platform_.audio && platform_.userDefaults && platform_.analytics && platform_.log &&
           platform_.device);
    assert(!currentEngine && "one engine at a time");
    currentEngine = this;
}

Engine::~Engine() {
    // Scenes go while the scheduler and caches they use are still here.
    director_.end();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    assert(currentEngine && "no engine");
    return *currentEngine;
}

Engine* Engine::currentOrNull() { return currentEngine; }

} // namespace engine
