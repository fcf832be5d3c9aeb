#pragma once

#include <engine/Analytics.h>
#include <engine/AssetCatalog.h>
#include <engine/AudioEngine.h>
#include <engine/Device.h>
#include <engine/Log.h>
#include <engine/Renderer.h>
#include <engine/Texture.h>
#include <engine/UserDefaults.h>

#include <memory>

namespace engine {

// The services a platform gives the engine. A missing renderer draws nothing.
struct Platform {
    std::unique_ptr<TextureLoader> textures;
    std::unique_ptr<AudioEngine> audio;
    std::unique_ptr<UserDefaults> userDefaults;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<LogSink> log;
    std::unique_ptr<Device> device;
    std::unique_ptr<Renderer> renderer;
    // Where files other than images and sounds (particle descriptions) are found.
    AssetCatalog assets;
};

} // namespace engine
