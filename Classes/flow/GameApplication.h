#pragma once

#include <engine/Application.h>
#include <engine/Platform.h>

#include <string>

// The game's answer to the platform's life-cycle calls.
class GameApplication : public engine::Application {
public:
    // The product's analytics tracking identifier.
    static constexpr const char* kTrackingId = "pellwick-desktop";
    // What every platform tells the engine about the game: its window and its name.
    static engine::PlatformSettings platformSettings();

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};
