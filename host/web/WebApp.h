#pragma once

#include <engine/Engine.h>

#include <memory>
#include <string>

namespace engine::sdl {
class SdlVideo;
class SdlInput;
} // namespace engine::sdl
class GameApplication;
class MusicOnArrival;
class WebHost;

// The game in a browser page: the canvas, Web Audio, the kept folder, and one frame for each
// animation frame the browser gives. Host messages and entry points come from the page.
class WebApp {
public:
    // Where the user defaults and the shared picture live; kept in IndexedDB.
    static constexpr const char* kDataFolder = "/pellwick";
    // Where the page's preloaded data file puts the asset build.
    static constexpr const char* kAssets = "/assets";

    WebApp();
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // Opens the canvas and sound and launches the game; false (logged) when that fails.
    bool start();
    void frame();
    void message(const std::string& json);
    void entryPoint(const std::string& name, const std::string& text);
    // The tab was hidden or shown: the game goes to the background or comes back at once, as
    // no frame runs while a tab is hidden.
    void lifecycle(bool hidden);
    // The browser's back button: the game's back key. After the frame that answers it the page
    // hears whether the game left (Pellwick.backAnswered).
    void back();
    // While the page covers the game (the parents' gate, the turn-your-phone cover, a hidden
    // tab) no frame runs; the game's time resumes where it stopped.
    void rest(bool resting);

private:
    engine::Platform makePlatform();

    std::unique_ptr<engine::sdl::SdlVideo> video_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<WebHost> host_;
    std::unique_ptr<GameApplication> app_;
    std::unique_ptr<engine::sdl::SdlInput> input_;
    MusicOnArrival* music_ = nullptr;
    double last_ = 0;
    bool drewFirstFrame_ = false;
    bool backAsked_ = false;
    bool resting_ = false;
};
