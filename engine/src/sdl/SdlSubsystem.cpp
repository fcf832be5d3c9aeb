/*
 * Opens SDL subsystems for an object's lifetime and quits SDL once none is left initialised.
 */
#include <engine/sdl/SdlSubsystem.h>

namespace engine::sdl {

SdlSubsystem::SdlSubsystem(Uint32 flags) : flags_(flags), open_(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (!open_) return;
    SDL_QuitSubSystem(flags_);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

} // namespace engine::sdl
