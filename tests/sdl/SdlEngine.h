#pragma once

#include <engine/Engine.h>
#include <engine/headless/HeadlessPlatform.h>
#include <engine/sdl/DecodeWorkers.h>
#include <engine/sdl/SdlAudio.h>
#include <engine/sdl/SdlVideo.h>

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace sdltest {

// A temporary folder for asset files and the app's data, removed with the object.
class Folder {
public:
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::filesystem::path& path() const { return path_; }

    // A PNG whose pixel (x, y), from the top-left, has the colour `paint` gives.
    void png(const std::string& name, int width, int height, const std::function<SDL_Color(int x, int y)>& paint);
    void solidPng(const std::string& name, int width, int height, SDL_Color colour);
    // A mono 16-bit WAV of silence, written under sounds/ and listed in the manifest under `name`,
    // the way the asset build lists its sounds.
    void wav(const std::string& name, double seconds);

private:
    std::filesystem::path path_;
};

// The real engine with SDL's window, renderer, textures and sound (on whatever drivers the
// environment picks; the tests pick the dummy ones) and the headless store, log and device.
class SdlEngine {
public:
    // The asset catalog reads the folder's manifest now: write sounds before. With workers, the
    // images and sounds decode on them, as in the windowed program.
    explicit SdlEngine(const Folder& assets, engine::sdl::VideoOptions video = {},
                       std::shared_ptr<engine::sdl::DecodeWorkers> workers = nullptr);
    ~SdlEngine();

    engine::Engine& engine() { return *engine_; }
    engine::Director& director() { return engine_->director(); }
    engine::sdl::SdlVideo& video() { return *video_; }
    engine::sdl::SdlAudio& audio() { return *audio_; }
    engine::headless::CapturingLog& log() { return *headless_.log; }
    // One frame of 1/60 s.
    void frame() { director().mainLoop(1.0 / 60); }
    // The pixel (x, y), from the top-left, of a PNG file: red, green, blue, alpha.
    static SDL_Color pixel(const std::filesystem::path& png, int x, int y);

private:
    std::unique_ptr<engine::sdl::SdlVideo> video_;
    engine::headless::HeadlessPlatform headless_;
    engine::sdl::SdlAudio* audio_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace sdltest
