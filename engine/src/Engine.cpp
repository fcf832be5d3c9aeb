#include <engine/Engine.h>

#include <engine/CallerMistake.h>

#include <cassert>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {
Engine* currentEngine = nullptr;

// Nothing can run without one of these, so a missing one stops the program in every build.
Platform checked(Platform platform) {
    const std::pair<bool, const char*> services[] = {
        {platform.textures != nullptr, "texture loader"}, {platform.audio != nullptr, "audio engine"},
        {platform.userDefaults != nullptr, "user-defaults store"}, {platform.analytics != nullptr, "analytics"},
        {platform.log != nullptr, "log sink"}, {platform.device != nullptr, "device"}};
    for (const auto& [present, service] : services) {
        if (present) continue;
        callerMistake("Engine: the platform gives no %s; every service but the renderer must be set", service);
        std::abort();
    }
    return platform;
}
} // namespace

Engine::Engine(Platform platform)
    : platform_(checked(std::move(platform))), audio_(*platform_.audio), textures_(*platform_.textures), director_(*this) {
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

bool Engine::launch(Application& app) {
    const HeldWrites held(userDefaults());
    return app.didFinishLaunching();
}

} // namespace engine
