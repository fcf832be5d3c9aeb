#pragma once

#include <engine/Application.h>

#include <string>

// The game's answer to the platform's life-cycle calls.
class GameApplication : public engine::Application {
public:
    // The product's analytics tracking identifier.
    static constexpr const char* kTrackingId = "pellwick-desktop";

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};
