/*
 * Gives SDL and SDL_mixer resources one owner each, freed by the matching library call when the
 * handle is reset or destroyed; an empty handle frees nothing.
 */
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

namespace engine::sdl {

// Frees whichever SDL resource it is given, so every handle is a unique_ptr.
struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    // Destroying a renderer also frees its textures, so texture handles must go before their
    // renderer's handle.
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    // A channel still playing the chunk is halted first.
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, SdlDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, SdlDeleter>;

} // namespace engine::sdl
