#include <engine/sdl/SdlTextureLoader.h>

#include <engine/Log.h>
#include <engine/TextureCache.h>
#include <engine/sdl/SdlTexture.h>

#include <algorithm>
#include <chrono>

namespace engine::sdl {

namespace {

constexpr int kCheckerCell = 16;
using Clock = std::chrono::steady_clock;

// A magenta and white checkerboard of the given size.
SurfacePtr checkerboard(Size size) {
    const int w = std::max(1, static_cast<int>(size.width)), h = std::max(1, static_cast<int>(size.height));
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    const Uint32 white = SDL_MapRGBA(surface->format, 255, 255, 255, 255);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) row[x] = ((x / kCheckerCell + y / kCheckerCell) % 2) ? white : magenta;
    }
    return surface;
}
} // namespace

SdlTextureLoader::SdlTextureLoader(SDL_Renderer* renderer, AssetCatalog catalog, std::shared_ptr<DecodeWorkers> workers)
    : renderer_(renderer), catalog_(std::move(catalog)), workers_(std::move(workers)) {}

SdlTextureLoader::~SdlTextureLoader() = default;

std::shared_ptr<Texture> SdlTextureLoader::load(const std::string& name) {
    const auto path = catalog_.resolve(name);
    if (!path) return nullptr;
    const auto header = readPngSize(*path);
    if (header && (header->width > kLargestTextureSide || header->height > kLargestTextureSide)) {
        log("image \"%s\" (%s) claims %d x %d pixels, beyond %d on a side; drawing a placeholder", name.c_str(),
            path->c_str(), header->width, header->height, kLargestTextureSide);
        return placeholder(name, TextureCache::kPlaceholderSize);
    }
    if (!header) SDL_SetError("not a PNG file");
    if (workers_ && header) {
        auto waiting = std::make_shared<SdlTexture>(
            name, Size(static_cast<float>(header->width), static_cast<float>(header->height)), false, nullptr);
        waiting_.emplace(workers_->decode(FileKind::Image, *path), Waiting{waiting, path->string()});
        return waiting;
    }
    DecodedFile decoded = header ? decodeFile(FileKind::Image, *path) : DecodedFile{0, nullptr, nullptr, SDL_GetError()};
    std::shared_ptr<Texture> texture = decoded.image ? fromSurface(name, *decoded.image, false) : nullptr;
    if (texture) return texture;
    log("image \"%s\" (%s) could not be loaded: %s; drawing a placeholder", name.c_str(), path->c_str(),
        decoded.image ? SDL_GetError() : decoded.error.c_str());
    return placeholder(name, header ? Size(static_cast<float>(header->width), static_cast<float>(header->height))
                                    : TextureCache::kPlaceholderSize);
}

std::shared_ptr<Texture> SdlTextureLoader::placeholder(const std::string& name, Size size) {
    SurfacePtr surface = checkerboard(size);
    if (!surface) return std::make_shared<Texture>(name, size, true);
    auto texture = fromSurface(name, *surface, true);
    return texture ? texture : std::make_shared<Texture>(name, size, true);
}

void SdlTextureLoader::finishDecoding(double budgetMs) {
    if (!workers_) return;
    const auto start = Clock::now();
    DecodedFile decoded;
    bool first = true;
    while ((first || std::chrono::duration<double, std::milli>(Clock::now() - start).count() < budgetMs) &&
           workers_->takeDecoded(FileKind::Image, decoded)) {
        first = false;
        handOver(std::move(decoded));
    }
}

void SdlTextureLoader::handOver(DecodedFile decoded) {
    const auto found = waiting_.find(decoded.ticket);
    if (found == waiting_.end()) return;
    const Waiting waiting = std::move(found->second);
    waiting_.erase(found);
    const std::shared_ptr<SdlTexture> texture = waiting.texture.lock();
    if (!texture) return;
    if (decoded.image) texture->setHandle(handleOf(*decoded.image));
    if (texture->handle()) return;
    log("image \"%s\" (%s) could not be loaded: %s; drawing a placeholder", texture->name().c_str(), waiting.path.c_str(),
        decoded.image ? SDL_GetError() : decoded.error.c_str());
    if (SurfacePtr board = checkerboard(texture->size())) texture->setHandle(handleOf(*board));
}

TexturePtr SdlTextureLoader::handleOf(SDL_Surface& surface) {
    TexturePtr handle(SDL_CreateTextureFromSurface(renderer_, &surface));
    if (!handle) return nullptr;
    SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    return handle;
}

std::shared_ptr<Texture> SdlTextureLoader::fromSurface(const std::string& name, SDL_Surface& surface, bool placeholder) {
    TexturePtr handle = handleOf(surface);
    if (!handle) return nullptr;
    return std::make_shared<SdlTexture>(name, Size(static_cast<float>(surface.w), static_cast<float>(surface.h)),
                                        placeholder, std::move(handle));
}

} // namespace engine::sdl
