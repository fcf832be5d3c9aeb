/*
 * Builds the engine on SDL and the page's services, then drives it one browser frame at a time. A
 * successful start must come before frame, back and lifecycle, which use the objects it makes
 * without checking. Each frame takes the input, measures the time gone by, lets waiting music
 * begin and then runs the director. That time is counted from last_, which is set anew when the
 * game comes back from a rest or a hidden tab.
 */
#include "WebApp.h"

#include "MusicOnArrival.h"
#include "WebHost.h"
#include "WebServices.h"

#include "flow/GameApplication.h"
#include "flow/HostEntryPoints.h"
#include "shared/HostMessages.h"

#include <engine/sdl/SdlAudio.h>
#include <engine/sdl/SdlInput.h>
#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlTextureLoader.h>
#include <engine/sdl/SdlVideo.h>
#include <engine/web/BrowserUserDefaults.h>

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>

namespace {

// A longer gap (a hidden tab, a slow phone) counts as this much game time.
constexpr double kLongestStep = 0.1;

} // namespace

WebApp::WebApp() = default;

// input_ goes first because its handlers call app_, and app_ goes while the engine still stands.
// Members are freed after this body, so host_ still exists when it is uninstalled.
WebApp::~WebApp() {
    input_.reset();
    app_.reset();
    engine_.reset();
    Host::install(nullptr);
}

engine::Platform WebApp::makePlatform() {
    const engine::AssetCatalog catalog(kAssets);
    engine::Platform platform;
    platform.textures = std::make_unique<engine::sdl::SdlTextureLoader>(video_->renderer(), catalog);
    auto audio = std::make_unique<MusicOnArrival>(std::make_unique<engine::sdl::SdlAudio>(catalog), catalog);
    // The platform takes ownership below; this plain pointer is kept for poll and is good only as
    // long as that audio object lives.
    music_ = audio.get();
    platform.audio = std::move(audio);
    platform.userDefaults =
        std::make_unique<engine::web::BrowserUserDefaults>(std::filesystem::path(kDataFolder) / "userdefaults.json");
    platform.analytics = std::make_unique<WebAnalytics>();
    platform.log = std::make_unique<WebLog>();
    platform.device = std::make_unique<WebDevice>(kDataFolder);
    platform.renderer = std::make_unique<engine::sdl::SdlRenderer>(video_->renderer());
    platform.assets = catalog;
    platform.settings = GameApplication::platformSettings();
    return platform;
}

bool WebApp::start() {
    // The page sizes the canvas; SDL follows its size on the screen at the screen's density.
    video_ = engine::sdl::SdlVideo::open({.width = 390,
                                          .height = 844,
                                          .title = GameApplication::platformSettings().windowTitle,
                                          .sizeInPixels = false});
    if (!video_) return false;
    engine_ = std::make_unique<engine::Engine>(makePlatform());
    host_ = std::make_unique<WebHost>();
    Host::install(host_.get());
    app_ = std::make_unique<GameApplication>();
    input_ = std::make_unique<engine::sdl::SdlInput>(
        *video_, engine_->director(),
        engine::sdl::LifecycleHandlers{[this] { app_->didEnterBackground(); }, [this] { app_->willEnterForeground(); }});
    // The first frame's step is measured from here, so it includes the launch, up to kLongestStep.
    last_ = emscripten_get_now();
    return engine_->launch(*app_);
}

void WebApp::frame() {
    input_->pumpEvents();
    const double now = emscripten_get_now();
    // Milliseconds become seconds: a gap of 16 gives 0.016, one of 3000 is cut to 0.1, and a
    // negative one gives 0.
    const double dt = std::clamp((now - last_) / 1000.0, 0.0, kLongestStep);
    last_ = now;
    music_->poll();
    engine_->director().mainLoop(dt);
    if (!drewFirstFrame_ && engine_->director().isAnimating()) {
        drewFirstFrame_ = true;
        EM_ASM({ Pellwick.firstFrame(); });
    }
    // Several presses before one frame share a single answer.
    if (backAsked_) {
        backAsked_ = false;
        EM_ASM({ Pellwick.backAnswered(); });
    }
}

void WebApp::back() {
    engine_->director().queueBackKey();
    backAsked_ = true;
}

void WebApp::rest(bool resting) {
    // Repeating the same state must neither pause or resume the loop again nor move last_.
    if (resting == resting_) return;
    resting_ = resting;
    if (resting) {
        emscripten_pause_main_loop();
    } else {
        last_ = emscripten_get_now();
        emscripten_resume_main_loop();
    }
}

void WebApp::message(const std::string& json) {
    if (engine_) deliverHostMessage(json, engine_->messageCenter());
}

void WebApp::entryPoint(const std::string& name, const std::string& text) {
    if (engine_) callEntryPoint(name, text);
}

void WebApp::lifecycle(bool hidden) {
    SDL_Event event{};
    event.type = hidden ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&event);
    // Pumped here rather than in the next frame, and ahead of the flush, so that what the game
    // stores on its way to the background is flushed too.
    input_->pumpEvents();
    // A hidden tab may be closed without another word: everything written goes to IndexedDB now.
    if (hidden) engine_->userDefaults().flush();
    if (!hidden) last_ = emscripten_get_now();
}
