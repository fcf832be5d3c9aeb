#pragma once

#include <engine/AssetCatalog.h>
#include <engine/Texture.h>
#include <engine/sdl/DecodeWorkers.h>
#include <engine/sdl/SdlHandles.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::sdl {

class SdlTexture;

// Loads the asset build's PNG files into textures of one renderer (SdlVideo::renderer()). With
// the decoding workers, a file is decoded on one of them and its texture (of the size its header
// gives, drawing nothing meanwhile) gets its pixels when finishDecoding hands them over; without,
// it is decoded at once.
//
// The decoded pixels of the textures it made that are still alive (the running scene's, a
// covered one's, the next one's being built) stay within a budget: an image that would pass it
// is a placeholder of its listed size, with a log line, so a folder of giant pages costs the
// game a log line each instead of its memory.
class SdlTextureLoader : public TextureLoader {
public:
    // Far above the game's own peak (about 50 MiB with two scenes held at a change), far below a
    // phone's memory; a single image the largest side allows (8192 x 8192, 256 MiB) does not fit
    // beside a scene.
    static constexpr std::size_t kPixelBudget = 256u << 20;

    SdlTextureLoader(SDL_Renderer* renderer, AssetCatalog catalog, std::shared_ptr<DecodeWorkers> workers = nullptr,
                     std::size_t pixelBudget = kPixelBudget);
    ~SdlTextureLoader() override;

    // A file that is there but cannot be decoded logs why and gives a placeholder of the size
    // its header gives, so that layout stays as it would be with the image.
    std::shared_ptr<Texture> load(const std::string& name) override;
    bool lists(const std::string& name) const override { return catalog_.lists(name); }
    const AtlasRegion* region(const std::string& name) const override { return catalog_.region(name); }
    // A magenta and white checkerboard.
    std::shared_ptr<Texture> placeholder(const std::string& name, Size size) override;
    bool decodesAhead() const override { return workers_ != nullptr; }
    std::size_t decodesPending() const override { return waiting_.size(); }
    void finishDecoding(double budgetMs) override;

private:
    // A texture whose file is being decoded; it may be gone by the time the pixels are.
    struct Waiting {
        std::weak_ptr<SdlTexture> texture;
        std::string path;
    };
    // A decoded image on its way to the renderer, a band of rows a frame.
    struct Upload {
        std::uint64_t ticket;
        SurfacePtr image;
        TexturePtr handle;
        int row = 0;
    };
    std::shared_ptr<Texture> fromSurface(const std::string& name, SDL_Surface& surface, bool placeholder);
    TexturePtr handleOf(SDL_Surface& surface);
    static void prepare(SDL_Texture& handle);
    // Takes the next decoded image whose texture still wants it and starts its upload; one that
    // could not be decoded gets a checkerboard, with a log line. False when none is waiting.
    bool startUpload();
    // Copies the next band; the last one gives the texture its pixels.
    void uploadBand();
    // The bytes of decoded pixels the living textures hold; the dead are forgotten on the way.
    std::size_t pixelsHeld();

    SDL_Renderer* renderer_;
    AssetCatalog catalog_;
    std::shared_ptr<DecodeWorkers> workers_;
    std::unordered_map<std::uint64_t, Waiting> waiting_;
    std::optional<Upload> uploading_;
    std::size_t pixelBudget_;
    // What each decoded texture costs, for as long as it lives.
    std::vector<std::pair<std::weak_ptr<Texture>, std::size_t>> charged_;
};

} // namespace engine::sdl
