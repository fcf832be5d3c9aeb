#pragma once

#include <engine/ActionManager.h>
#include <engine/Application.h>
#include <engine/Director.h>
#include <engine/KeypadDispatcher.h>
#include <engine/MessageCenter.h>
#include <engine/Platform.h>
#include <engine/SceneAudio.h>
#include <engine/Scheduler.h>
#include <engine/TextureCache.h>
#include <engine/TouchDispatcher.h>

namespace engine {

// The engine of one run: the platform's services and the engine's own parts. Exactly one is
// current at a time; nodes find their scheduler and caches through it.
class Engine {
public:
    explicit Engine(Platform platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    // Runs the game's launch handler, the store's writes held until it returns: the flushes it
    // asks for become one write and one sync as it returns. Its result: false aborts the start.
    bool launch(Application& app);

    Director& director() { return director_; }
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    TouchDispatcher& touchDispatcher() { return touches_; }
    KeypadDispatcher& keypadDispatcher() { return keypad_; }
    TextureCache& textureCache() { return textures_; }
    MessageCenter& messageCenter() { return messages_; }
    // The platform's audio, through the scenes' bookkeeping of their loops.
    AudioEngine& audio() { return audio_; }
    SceneAudio& sceneAudio() { return audio_; }
    UserDefaults& userDefaults() { return *platform_.userDefaults; }
    Analytics& analytics() { return *platform_.analytics; }
    LogSink& logSink() { return *platform_.log; }
    Device& device() { return *platform_.device; }
    Renderer* renderer() { return platform_.renderer.get(); }
    const AssetCatalog& assets() const { return platform_.assets; }
    const PlatformSettings& settings() const { return platform_.settings; }

private:
    Platform platform_;
    // Before the director, which tells it of scenes leaving as long as it lives.
    SceneAudio audio_;
    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
    KeypadDispatcher keypad_;
    MessageCenter messages_;
    TextureCache textures_;
    Director director_;
};

} // namespace engine
