#pragma once

#include <engine/Texture.h>
#include <engine/sdl/SdlHandles.h>

namespace engine::sdl {

// An image held by the renderer, with straight alpha, drawn blended and filtered.
class SdlTexture : public Texture {
public:
    SdlTexture(std::string name, Size size, bool placeholder, TexturePtr handle)
        : Texture(std::move(name), size, placeholder), handle_(std::move(handle)) {}
    SDL_Texture* handle() const { return handle_.get(); }
    // The pixels of an image decoded ahead, once they are there.
    void setHandle(TexturePtr handle) { handle_ = std::move(handle); }

private:
    TexturePtr handle_;
};

} // namespace engine::sdl
