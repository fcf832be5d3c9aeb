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

namespace engine::sdl {

class SdlTexture;

// Loads the asset build's PNG files into textures of one renderer (SdlVideo::renderer()). With
// the decoding workers, a file is decoded on one of them and its texture (of the size its header
// gives, drawing nothing meanwhile) gets its pixels when finishDecoding hands them over; without,
// it is decoded at once.
class SdlTextureLoader : public TextureLoader {
public:
    SdlTextureLoader(SDL_Renderer* renderer, AssetCatalog catalog, std::shared_ptr<DecodeWorkers> workers = nullptr);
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

    SDL_Renderer* renderer_;
    AssetCatalog catalog_;
    std::shared_ptr<DecodeWorkers> workers_;
    std::unordered_map<std::uint64_t, Waiting> waiting_;
    std::optional<Upload> uploading_;
};

} // namespace engine::sdl
