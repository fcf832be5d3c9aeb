#pragma once

#include <engine/Analytics.h>
#include <engine/AssetCatalog.h>
#include <engine/AudioEngine.h>
#include <engine/Device.h>
#include <engine/Log.h>
#include <engine/Renderer.h>
#include <engine/Size.h>
#include <engine/Texture.h>
#include <engine/UserDefaults.h>

#include <memory>
#include <string>

namespace engine {

// What the game tells the engine about itself.
struct PlatformSettings {
    // The area every scene is laid out on, in points, whatever the window.
    Size designSize{320, 480};
    // Height over width of the tallest window that still shows the design area's full height;
    // a taller one is shown as this shape, with bands above and below. Never narrower than the
    // design area's own shape, which is also what 0 means: every window then shows all of it.
    float tallestAspect = 0;
    // The least a menu item takes touches over, in window points, each way about its centre,
    // however small it is drawn; 0: just its drawing.
    float minimumTouchSize = 0;
    // For platforms with windows.
    std::string windowTitle = "Pellwick";
};

// The services a platform gives the engine. A missing renderer draws nothing; every other
// service must be there.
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
    PlatformSettings settings;
};

} // namespace engine
