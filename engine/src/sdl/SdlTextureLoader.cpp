#include <engine/sdl/SdlTextureLoader.h>

#include <engine/Log.h>
#include <engine/TextureCache.h>
#include <engine/sdl/SdlTexture.h>

#include <SDL_image.h>

#include <algorithm>

namespace engine::sdl {

namespace {

constexpr int kCheckerCell = 16;

SDL_Surface* decodePng(const std::filesystem::path& file) {
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (!in) return nullptr;
    SDL_Surface* surface = IMG_LoadPNG_RW(in);
    SDL_RWclose(in);
    return surface;
}

} // namespace

std::shared_ptr<Texture> SdlTextureLoader::load(const std::string& name) {
    const auto path = catalog_.resolve(name);
    if (!path) return nullptr;
    const auto header = readPngSize(*path);
    if (header && (header->width > kLargestTextureSide || header->height > kLargestTextureSide)) {
        log("image \"%s\" (%s) claims %d x %d pixels, beyond %d on a side; drawing a placeholder", name.c_str(),
            path->c_str(), header->width, header->height, kLargestTextureSide);
        return placeholder(name, TextureCache::kPlaceholderSize);
    }
    // Only PNG is decoded, its size checked above: other formats' headers go unread, and the
    // assets use nothing else.
    if (!header) SDL_SetError("not a PNG file");
    SurfacePtr surface(header ? decodePng(*path) : nullptr);
    std::shared_ptr<Texture> texture = surface ? fromSurface(name, *surface, false) : nullptr;
    if (texture) return texture;
    log("image \"%s\" (%s) could not be loaded: %s; drawing a placeholder", name.c_str(), path->c_str(), SDL_GetError());
    return placeholder(name, header ? Size(static_cast<float>(header->width), static_cast<float>(header->height))
                                    : TextureCache::kPlaceholderSize);
}

std::shared_ptr<Texture> SdlTextureLoader::placeholder(const std::string& name, Size size) {
    const int w = std::max(1, static_cast<int>(size.width)), h = std::max(1, static_cast<int>(size.height));
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return std::make_shared<Texture>(name, size, true);
    const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    const Uint32 white = SDL_MapRGBA(surface->format, 255, 255, 255, 255);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) row[x] = ((x / kCheckerCell + y / kCheckerCell) % 2) ? white : magenta;
    }
    auto texture = fromSurface(name, *surface, true);
    return texture ? texture : std::make_shared<Texture>(name, size, true);
}

std::shared_ptr<Texture> SdlTextureLoader::fromSurface(const std::string& name, SDL_Surface& surface, bool placeholder) {
    TexturePtr handle(SDL_CreateTextureFromSurface(renderer_, &surface));
    if (!handle) return nullptr;
    SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(name, Size(static_cast<float>(surface.w), static_cast<float>(surface.h)),
                                        placeholder, std::move(handle));
}

} // namespace engine::sdl
