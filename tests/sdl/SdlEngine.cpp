/*
 * Fills a temporary folder with painted PNGs and silent WAVs, runs an engine on SDL's window,
 * textures and sound over it, and reads pixels back out of PNG files. Sounds have to be written
 * first, since each adds a line to the manifest that the catalog reads when the engine is
 * constructed. The constructor opens the window, puts the SDL parts into a headless platform and
 * only then moves that platform into the engine.
 */
#include "SdlEngine.h"

#include <engine/sdl/SdlHandles.h>
#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlTextureLoader.h>

#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

namespace sdltest {

using engine::sdl::SurfacePtr;

namespace {

// Sends the lowest byte first, whatever the machine's own order: 22050 (0x5622) in four bytes goes
// out as 22 56 00 00.
void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

} // namespace

Folder::Folder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("pellwick-sdl-" + std::to_string(seed()));
    // Creates the folder itself on the way to its subfolder, which must exist because opening a
    // stream in wav() creates no folders.
    std::filesystem::create_directories(path_ / "sounds");
}

Folder::~Folder() {
    // The overload taking an error code reports a failed removal there instead of throwing out of
    // a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void Folder::png(const std::string& name, int width, int height, const std::function<SDL_Color(int, int)>& paint) {
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const SDL_Color c = paint(x, y);
            // Rows are `pitch` bytes apart, which may be more than width * 4.
            auto* at = static_cast<Uint8*>(image->pixels) + y * image->pitch + x * 4;
            at[0] = c.r, at[1] = c.g, at[2] = c.b, at[3] = c.a;
        }
    if (IMG_SavePNG(image.get(), (path_ / name).c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

void Folder::solidPng(const std::string& name, int width, int height, SDL_Color colour) {
    png(name, width, height, [colour](int, int) { return colour; });
}

void Folder::wav(const std::string& name, double seconds) {
    const std::uint32_t rate = 22050;
    // Rounds down to whole samples: 0.5 s gives 11025.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const std::string file = "sounds/" + name + ".wav";
    std::ofstream out(path_ / file, std::ios::binary);
    out.write("RIFF", 4);
    // The size leaves out the eight bytes up to its own end: 0.5 s of sound gives 36 + 22050 =
    // 22086.
    putLittleEndian(out, 36 + samples * 2, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2); // PCM
    putLittleEndian(out, 1, 2); // mono
    putLittleEndian(out, rate, 4);
    putLittleEndian(out, rate * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out.write("data", 4);
    putLittleEndian(out, samples * 2, 4);
    const std::vector<char> silence(samples * 2, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
    // Appending keeps the lines of earlier sounds.
    std::ofstream(path_ / "manifest.tsv", std::ios::app) << name << '\t' << file << '\n';
}

SdlEngine::SdlEngine(const Folder& assets, engine::sdl::VideoOptions video,
                     std::shared_ptr<engine::sdl::DecodeWorkers> workers)
    : video_(engine::sdl::SdlVideo::open(video)),
      headless_(engine::headless::makeHeadlessPlatform(assets.path(), assets.path())) {
    if (!video_) throw std::runtime_error("no window on this machine's video driver");
    const engine::AssetCatalog catalog(assets.path());
    auto audio = std::make_unique<engine::sdl::SdlAudio>(catalog, workers);
    // Taken before the move below empties `audio`.
    audio_ = audio.get();
    headless_.platform.audio = std::move(audio);
    headless_.audio = nullptr;
    headless_.platform.textures = std::make_unique<engine::sdl::SdlTextureLoader>(video_->renderer(), catalog, workers);
    headless_.platform.renderer = std::make_unique<engine::sdl::SdlRenderer>(video_->renderer());
    engine_ = std::make_unique<engine::Engine>(std::move(headless_.platform));
    director().setFrameSize(video_->drawableSize());
}

// The engine holds textures of the window's renderer: it goes first.
SdlEngine::~SdlEngine() { engine_.reset(); }

SDL_Color SdlEngine::pixel(const std::filesystem::path& png, int x, int y) {
    SurfacePtr loaded(IMG_Load(png.c_str()));
    if (!loaded) throw std::runtime_error(SDL_GetError());
    // One fixed layout, so the four bytes read below are red, green, blue, alpha however the PNG
    // stores its colours.
    SurfacePtr image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (x < 0 || y < 0 || x >= image->w || y >= image->h) throw std::out_of_range("pixel outside the image");
    const auto* at = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
    return {at[0], at[1], at[2], at[3]};
}

} // namespace sdltest
