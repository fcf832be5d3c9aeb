#pragma once

#include <engine/Director.h>
#include <engine/sdl/SdlVideo.h>

#include <SDL.h>

#include <functional>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

// What the game does when the app leaves the screen and comes back.
struct LifecycleHandlers {
    std::function<void()> enterBackground;
    std::function<void()> enterForeground;
};

// Turns SDL's events into the director's input. The left mouse button is finger 0; touch-screen
// fingers get ids from 1 up, and fingers that move, land or lift together go to the director as
// one set, which gives the gesture to the first finger (or mouse) down. Escape, Backspace and the Android back key are the back key; F11 toggles fullscreen.
// Losing focus or being minimised sends the app to the background, coming back to the
// foreground (each once). The director's frame follows the window's drawable size.
class SdlInput {
public:
    SdlInput(SdlVideo& video, Director& director, LifecycleHandlers handlers = {});

    // Handles every pending event, including those pushed with SDL_PushEvent. False once the
    // user has asked to quit.
    bool pumpEvents();
    bool quitRequested() const { return quit_; }
    bool isInBackground() const { return background_; }

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void mouse(TouchPhase phase, int x, int y);
    void flushFingers();
    void enterBackground();
    void enterForeground();

    SdlVideo& video_;
    Director& director_;
    LifecycleHandlers handlers_;
    bool quit_ = false;
    bool background_ = false;
    bool mouseDown_ = false;
    std::unordered_map<SDL_FingerID, int> fingers_;
    // Finger events of one phase waiting to go to the director together.
    TouchPhase pendingPhase_ = TouchPhase::Began;
    std::vector<TouchInput> pending_;
};

} // namespace engine::sdl
