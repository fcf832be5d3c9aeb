/*
 * Turns image names into textures for the SDL renderer. load reads the PNG header first, so a
 * texture has its size at once; with workers it is returned without pixels and its decode is
 * queued under a ticket in waiting_. finishDecoding, called again and again with a time budget,
 * takes decoded images one at a time, copies them to the renderer in bands and gives the texture
 * its handle when the last band is in. Textures are held weakly here, so dropping one cancels its
 * upload and frees its share of the pixel budget. Images that fail or are too big become
 * checkerboards.
 */
#include <engine/sdl/SdlTextureLoader.h>

#include <engine/Log.h>
#include <engine/TextureCache.h>
#include <engine/sdl/SdlTexture.h>

#include <algorithm>
#include <chrono>

namespace engine::sdl {

namespace {

constexpr int kCheckerCell = 16;
// Rows of a decoded image handed to the renderer at a time: a large page is a few milliseconds
// of copying, so it goes over several frames, each within the director's budget.
constexpr int kUploadRows = 64;
using Clock = std::chrono::steady_clock;

// A magenta and white checkerboard of the given size.
SurfacePtr checkerboard(Size size) {
    // A size under one pixel, such as 0.5, truncates to 0 and is raised to 1, so the surface
    // always has a pixel.
    const int w = std::max(1, static_cast<int>(size.width)), h = std::max(1, static_cast<int>(size.height));
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    const Uint32 white = SDL_MapRGBA(surface->format, 255, 255, 255, 255);
    for (int y = 0; y < h; ++y) {
        // Pitch counts bytes and may exceed four per pixel of width, so the row is found in bytes
        // before the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        // At x 20, y 5 the cells are 1 and 0, an odd sum, so white; at x 20, y 20 they are 1 and
        // 1, so magenta.
        for (int x = 0; x < w; ++x) row[x] = ((x / kCheckerCell + y / kCheckerCell) % 2) ? white : magenta;
    }
    return surface;
}
} // namespace

SdlTextureLoader::SdlTextureLoader(SDL_Renderer* renderer, AssetCatalog catalog, std::shared_ptr<DecodeWorkers> workers,
                                   std::size_t pixelBudget)
    : renderer_(renderer), catalog_(std::move(catalog)), workers_(std::move(workers)), pixelBudget_(pixelBudget) {}

SdlTextureLoader::~SdlTextureLoader() = default;

// Returns nullptr only for a name the catalog cannot resolve; any other trouble gives a
// placeholder texture.
std::shared_ptr<Texture> SdlTextureLoader::load(const std::string& name) {
    const auto path = catalog_.resolve(name);
    if (!path) return nullptr;
    const auto header = readPngSize(*path);
    // Judged from the header alone, before memory is taken for the pixels.
    if (header && (header->width > kLargestTextureSide || header->height > kLargestTextureSide)) {
        log("image \"%s\" (%s) claims %d x %d pixels, beyond %d on a side; drawing a placeholder", name.c_str(),
            path->c_str(), header->width, header->height, kLargestTextureSide);
        return placeholder(name, TextureCache::kPlaceholderSize);
    }
    // Sets the text that the decode result below picks up and the failure message prints.
    if (!header) SDL_SetError("not a PNG file");
    // Four bytes a pixel, so 1024 x 1024 costs 4 MiB. Widened before multiplying, so that the
    // product is not worked out in int.
    const std::size_t cost = header ? static_cast<std::size_t>(header->width) * static_cast<std::size_t>(header->height) * 4 : 0;
    if (header && pixelsHeld() + cost > pixelBudget_) {
        log("image \"%s\" (%s) of %d x %d pixels would take the images held past their budget of %zu MiB; drawing a "
            "placeholder",
            name.c_str(), path->c_str(), header->width, header->height, pixelBudget_ >> 20);
        // The texture lists the image's own size but holds only a small board: a board of full
        // size would take as many pixels as the image just refused.
        const Size listed(static_cast<float>(header->width), static_cast<float>(header->height));
        SurfacePtr board = checkerboard(TextureCache::kPlaceholderSize);
        return std::make_shared<SdlTexture>(name, listed, true, board ? handleOf(*board) : nullptr);
    }
    // Without a header there is no size to give the texture in advance, so that case goes on to
    // the failure path below.
    if (workers_ && header) {
        auto waiting = std::make_shared<SdlTexture>(
            name, Size(static_cast<float>(header->width), static_cast<float>(header->height)), false, nullptr);
        waiting_.emplace(workers_->decode(FileKind::Image, *path, header), Waiting{waiting, path->string()});
        // Charged in full before any pixel is decoded, so that several loads in a row count
        // against one another.
        charged_.emplace_back(waiting, cost);
        return waiting;
    }
    DecodedFile decoded = header ? decodeFile(FileKind::Image, *path, header) : DecodedFile{0, nullptr, nullptr, SDL_GetError()};
    std::shared_ptr<Texture> texture = decoded.image ? fromSurface(name, *decoded.image, false) : nullptr;
    if (texture) {
        charged_.emplace_back(texture, cost);
        return texture;
    }
    // An image that was decoded but gave no texture failed in SDL, so SDL's error is the one to
    // print; otherwise the decoder's is.
    log("image \"%s\" (%s) could not be loaded: %s; drawing a placeholder", name.c_str(), path->c_str(),
        decoded.image ? SDL_GetError() : decoded.error.c_str());
    return placeholder(name, header ? Size(static_cast<float>(header->width), static_cast<float>(header->height))
                                    : TextureCache::kPlaceholderSize);
}

std::shared_ptr<Texture> SdlTextureLoader::placeholder(const std::string& name, Size size) {
    SurfacePtr surface = checkerboard(size);
    // A plain Texture has the name and size but no SDL handle, so SdlRenderer skips its quads.
    if (!surface) return std::make_shared<Texture>(name, size, true);
    auto texture = fromSurface(name, *surface, true);
    return texture ? texture : std::make_shared<Texture>(name, size, true);
}

void SdlTextureLoader::finishDecoding(double budgetMs) {
    if (!workers_) return;
    const auto start = Clock::now();
    // At least one band a frame, so that every image comes in the end.
    do {
        // An upload begun in an earlier frame is carried on before another image is taken.
        if (!uploading_ && !startUpload()) return;
        uploadBand();
    } while (std::chrono::duration<double, std::milli>(Clock::now() - start).count() < budgetMs);
}

// Takes decoded images until one can be uploaded, and returns true with uploading_ set, or false
// when none is left. The image's waiting_ entry stays, as uploadBand needs it; entries of failed
// or dropped images are erased on the way.
bool SdlTextureLoader::startUpload() {
    DecodedFile decoded;
    while (workers_->takeDecoded(FileKind::Image, decoded)) {
        const auto found = waiting_.find(decoded.ticket);
        if (found == waiting_.end()) continue;
        // Null when everyone has let go of the texture; the image is then discarded without a
        // message.
        const std::shared_ptr<SdlTexture> texture = found->second.texture.lock();
        if (texture && decoded.image) {
            SDL_Surface& image = *decoded.image;
            // Known, so not read from the surface: SDL shares a format's description between the
            // surfaces of every thread, under a lock of its own.
            TexturePtr handle(SDL_CreateTexture(renderer_, kDecodedImageFormat, SDL_TEXTUREACCESS_STATIC, image.w, image.h));
            if (handle) {
                prepare(*handle);
                uploading_ = Upload{decoded.ticket, std::move(decoded.image), std::move(handle)};
                return true;
            }
        }
        if (texture) {
            // The image is moved away only on success, so one still here means that SDL could not
            // make the texture.
            log("image \"%s\" (%s) could not be loaded: %s; drawing a placeholder", texture->name().c_str(),
                found->second.path.c_str(), decoded.image ? SDL_GetError() : decoded.error.c_str());
            if (SurfacePtr board = checkerboard(texture->size())) texture->setHandle(handleOf(*board));
        }
        waiting_.erase(found);
    }
    return false;
}

// Needs uploading_ set. Copies one band, and on the last one hands the texture over and clears the
// upload.
void SdlTextureLoader::uploadBand() {
    Upload& upload = *uploading_;
    const auto found = waiting_.find(upload.ticket);
    // The texture was dropped between bands, so the remaining rows are not worth copying.
    if (found->second.texture.expired()) {
        waiting_.erase(found);
        uploading_.reset();
        return;
    }
    SDL_Surface& image = *upload.image;
    // The last band is cut to the rows left: 1000 rows go as 15 bands of 64 and one of 40.
    const SDL_Rect band{0, upload.row, image.w, std::min(kUploadRows, image.h - upload.row)};
    SDL_UpdateTexture(upload.handle.get(), &band, static_cast<const Uint8*>(image.pixels) + band.y * image.pitch,
                      image.pitch);
    upload.row += band.h;
    if (upload.row < image.h) return;
    // Whole: only now does the texture draw, so no frame shows part of it.
    if (const std::shared_ptr<SdlTexture> texture = found->second.texture.lock()) texture->setHandle(std::move(upload.handle));
    waiting_.erase(found);
    // upload and image refer into uploading_, so this comes last.
    uploading_.reset();
}

// Used for handles filled in bands and for those made whole, so that both blend and scale alike.
void SdlTextureLoader::prepare(SDL_Texture& handle) {
    SDL_SetTextureBlendMode(&handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(&handle, SDL_ScaleModeLinear);
}

std::size_t SdlTextureLoader::pixelsHeld() {
    // Charges of textures no longer in use are dropped first, so letting images go makes room for
    // new ones.
    std::erase_if(charged_, [](const auto& charge) { return charge.first.expired(); });
    std::size_t held = 0;
    for (const auto& charge : charged_) held += charge.second;
    return held;
}

// Copies the whole surface at once, unlike uploadBand. On failure the handle is null and SDL's
// error is left for the caller to log.
TexturePtr SdlTextureLoader::handleOf(SDL_Surface& surface) {
    TexturePtr handle(SDL_CreateTextureFromSurface(renderer_, &surface));
    if (handle) prepare(*handle);
    return handle;
}

std::shared_ptr<Texture> SdlTextureLoader::fromSurface(const std::string& name, SDL_Surface& surface, bool placeholder) {
    TexturePtr handle = handleOf(surface);
    // Left to the caller, as load logs and falls back to a board while placeholder falls back to a
    // plain Texture.
    if (!handle) return nullptr;
    return std::make_shared<SdlTexture>(name, Size(static_cast<float>(surface.w), static_cast<float>(surface.h)),
                                        placeholder, std::move(handle));
}

} // namespace engine::sdl
