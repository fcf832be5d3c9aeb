#pragma once

#include "Harness.h"
#include "RecordingHost.h"

#include "flow/GameApplication.h"

#include <engine/headless/MemoryUserDefaults.h>

#include <memory>
#include <string>

namespace harness {

// The whole game, headless: fresh globals, a recording host, the real asset sizes, and the
// launch as the platform does it. A test fails at the harness's end if the game asked for an
// image, sound or particle file the asset catalog lacks.
class GameHarness : public Harness {
public:
    explicit GameHarness(Size windowPixels = {640, 960},
                         std::unique_ptr<engine::headless::MemoryUserDefaults> store = nullptr,
                         const PlatformAdjustment& adjust = {}, std::filesystem::path assets = defaultAssets());
    ~GameHarness();

    // The device's language before launch(); "en" unless set.
    void setLanguage(const std::string& code) { device().setLanguageCode(code); }
    // Runs the launch handler; the splash screen is then running.
    void launch();
    void enterBackground() { app_.didEnterBackground(); }
    void enterForeground() { app_.willEnterForeground(); }

    RecordingHost& host() { return host_; }
    // The game layer of the running scene (its only child), as the given screen class.
    template <class Screen>
    Screen* screen() {
        engine::Scene* scene = runningScene();
        if (!scene || scene->children().empty()) return nullptr;
        return dynamic_cast<Screen*>(scene->children().front().get());
    }
    // Class name of the running screen, "" when none.
    std::string screenName();

private:
    RecordingHost host_;
    GameApplication app_;
};

} // namespace harness
