#pragma once

#include <SDL.h>

namespace engine::sdl {

// Holds SDL subsystems open for its lifetime; SDL shuts down fully with the last holder.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    // False when SDL could not start them (SDL_GetError says why).
    bool isOpen() const { return open_; }

private:
    Uint32 flags_;
    bool open_;
};

} // namespace engine::sdl
