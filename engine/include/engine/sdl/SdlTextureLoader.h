#pragma once

#include <engine/AssetCatalog.h>
#include <engine/Texture.h>
#include <engine/sdl/SdlHandles.h>

namespace engine::sdl {

// Loads the asset build's PNG files into textures of one renderer (SdlVideo::renderer()).
class SdlTextureLoader : public TextureLoader {
public:
    SdlTextureLoader(SDL_Renderer* renderer, AssetCatalog catalog) : renderer_(renderer), catalog_(std::move(catalog)) {}

    // A file that is there but cannot be decoded logs why and gives a placeholder of the size
    // its header gives, so that layout stays as it would be with the image.
    std::shared_ptr<Texture> load(const std::string& name) override;
    std::optional<AtlasRegion> region(const std::string& name) const override { return catalog_.region(name); }
    // A magenta and white checkerboard.
    std::shared_ptr<Texture> placeholder(const std::string& name, Size size) override;

private:
    std::shared_ptr<Texture> fromSurface(const std::string& name, SDL_Surface& surface, bool placeholder);

    SDL_Renderer* renderer_;
    AssetCatalog catalog_;
};

} // namespace engine::sdl
