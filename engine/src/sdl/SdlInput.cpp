/*
 * Drains SDL's event queue and passes it on as touches, back keys, frame sizes and background
 * changes. Finger events collect in pending_ and leave as a batch of one phase; a change of phase,
 * a finger already in the batch, an event of another kind or the end of the queue sends the batch
 * off. Touches thus keep their place among the other events. The mouse acts as one more finger,
 * with an id of its own.
 */
#include <engine/sdl/SdlInput.h>

#include <algorithm>

namespace engine::sdl {

namespace {

constexpr int kMouseFinger = 0;

bool isBackKey(const SDL_Keysym& key) {
    return key.sym == SDLK_ESCAPE || key.sym == SDLK_BACKSPACE || key.scancode == SDL_SCANCODE_AC_BACK;
}

} // namespace

SdlInput::SdlInput(SdlVideo& video, Director& director, LifecycleHandlers handlers)
    : video_(video), director_(director), handlers_(std::move(handlers)) {
    // Touches arrive as fingers; SDL's mouse copies of them would be a second finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    director_.setFrameSize(video_.drawableSize(), video_.pixelsPerWindowUnit());
}

bool SdlInput::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    // No later event may come to push out the last batch, so it leaves here rather than wait for
    // the next call.
    flushFingers();
    return !quit_;
}

void SdlInput::handle(const SDL_Event& event) {
    const bool finger = event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP;
    // Touches that came before a back key or a resize must reach the director before it.
    if (!finger) flushFingers();
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        enterBackground();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        enterForeground();
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_KEYDOWN:
        if (event.key.repeat) break;
        if (isBackKey(event.key.keysym)) director_.queueBackKey();
        if (event.key.keysym.sym == SDLK_F11) video_.toggleFullscreen();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
        mouseDown_ = true;
        mouse(TouchPhase::Began, event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        // A release without an accepted press is dropped, so the mouse never ends a touch it did
        // not begin.
        if (event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        mouse(TouchPhase::Ended, event.button.x, event.button.y);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger);
        break;
    default:
        break;
    }
}

void SdlInput::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        enterBackground();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        enterForeground();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        director_.setFrameSize(video_.drawableSize(), video_.pixelsPerWindowUnit());
        break;
    case SDL_WINDOWEVENT_CLOSE:
        quit_ = true;
        break;
    default:
        break;
    }
}

void SdlInput::mouse(TouchPhase phase, int x, int y) {
    director_.queueTouches(phase, {{kMouseFinger, video_.windowToDrawable({static_cast<float>(x), static_cast<float>(y)})}});
}

// Gives each finger a small id for as long as it is down: with 1 and 2 held, lifting 1 frees that
// id and the next finger gets 1 again.
void SdlInput::handleFinger(const SDL_TouchFingerEvent& event) {
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    auto known = fingers_.find(event.fingerId);
    if (phase == TouchPhase::Began && known == fingers_.end()) {
        // The lowest id no other finger holds; 0 is the mouse's.
        int id = kMouseFinger + 1;
        while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
        known = fingers_.emplace(event.fingerId, id).first;
    }
    // A move or lift of a finger whose press was not seen has no id and is ignored.
    if (known == fingers_.end()) return;
    const int id = known->second;
    if (phase == TouchPhase::Ended) fingers_.erase(known);

    const bool sameFingerTwice =
        std::any_of(pending_.begin(), pending_.end(), [id](const TouchInput& t) { return t.id == id; });
    // A batch holds one phase and each id once: moves of 1 and 2 share a batch, a second move of 1
    // starts another.
    if (phase != pendingPhase_ || sameFingerTwice) flushFingers();
    pendingPhase_ = phase;
    const Size drawable = video_.drawableSize();
    // Finger positions run from 0 to 1 across the window: 0.5 on a drawable 1920 wide is 960.
    pending_.push_back({id, {event.x * drawable.width, event.y * drawable.height}});
}

void SdlInput::flushFingers() {
    if (pending_.empty()) return;
    director_.queueTouches(pendingPhase_, pending_);
    pending_.clear();
}

void SdlInput::enterBackground() {
    // Minimising can also lose the focus; the flag lets only the first of the two reach the
    // handler.
    if (background_) return;
    background_ = true;
    if (handlers_.enterBackground) handlers_.enterBackground();
}

void SdlInput::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (handlers_.enterForeground) handlers_.enterForeground();
}

} // namespace engine::sdl
