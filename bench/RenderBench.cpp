// What drawing costs through the engine against a plain SDL program that draws the same visible
// picture in the fewest calls, and against one call per quad (the way before atlases and
// batches), on the GL renderer (the offscreen driver) and the software one (dummy), in one run.
// Also each scene's build time against decoding and uploading every file it decoded, and
// the peak texture memory of a whole treatment played by the game program.
#include "closeups/JoyStickView.h"
#include "front/SplashActivity.h"
#include "patient/CharacterSelection.h"
#include "phase1/Playarea1.h"

#include "app/Layout.h"

#include <engine/Engine.h>
#include <engine/headless/HeadlessPlatform.h>
#include <engine/Log.h>
#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlTexture.h>
#include <engine/sdl/SdlTextureLoader.h>
#include <engine/sdl/SdlVideo.h>

#include <layout/Playarea1.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrames = 240;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class DroppedLog : public engine::LogSink {
public:
    void write(std::string_view) override {}
};

// The SDL loader, noting every file it decodes: a scene's build decodes the images of parts it
// keeps hidden or parked (the chooser's other three patients, tools waiting off screen), which
// its first frame never draws.
class NotingLoader : public engine::TextureLoader {
public:
    NotingLoader(SDL_Renderer* renderer, std::vector<std::string>& decoded)
        : loader_(renderer, engine::AssetCatalog(PELLWICK_ASSET_DIR)), decoded_(decoded) {}
    std::shared_ptr<engine::Texture> load(const std::string& name) override {
        decoded_.push_back(name);
        return loader_.load(name);
    }
    bool lists(const std::string& name) const override { return loader_.lists(name); }
    const engine::AtlasRegion* region(const std::string& name) const override { return loader_.region(name); }
    std::shared_ptr<engine::Texture> placeholder(const std::string& name, engine::Size size) override {
        return loader_.placeholder(name, size);
    }

private:
    engine::sdl::SdlTextureLoader loader_;
    std::vector<std::string>& decoded_;
};

// An engine drawing with SDL into a 640 x 960 window nobody sees.
struct SdlGame {
    std::unique_ptr<engine::sdl::SdlVideo> video;
    engine::sdl::SdlRenderer* renderer = nullptr;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> decoded;

    explicit SdlGame(engine::sdl::SdlVideo& window) {
        auto headless = engine::headless::makeHeadlessPlatform(PELLWICK_ASSET_DIR, std::filesystem::temp_directory_path());
        headless.platform.log = std::make_unique<DroppedLog>();
        headless.platform.textures = std::make_unique<NotingLoader>(window.renderer(), decoded);
        auto drawing = std::make_unique<engine::sdl::SdlRenderer>(window.renderer());
        renderer = drawing.get();
        headless.platform.renderer = std::move(drawing);
        engine = std::make_unique<engine::Engine>(std::move(headless.platform));
        engine->director().setFrameSize(window.drawableSize());
    }
    engine::Director& director() { return engine->director(); }
    void touch(engine::TouchPhase phase, engine::Point canvas) {
        director().queueTouches(phase, {{0, director().convertToView(layout::toPoints(canvas))}});
    }
};

// One scene as the benchmark drives it: built, then a frame's input before every frame.
struct SceneCase {
    const char* name;
    std::function<engine::ScenePtr()> build;
    std::function<void(SdlGame&, int frame)> input;
};

const SceneCase kScenes[] = {
    {"chooser", [] { return CharacterSelection::scene(); }, [](SdlGame&, int) {}},
    {"phase one, brush in hand", [] { return Playarea1::scene(); },
     [](SdlGame& game, int frame) {
         const layout::Spot brush = layout::playarea1::tool(4).shelfAt;
         const layout::Spot foam = layout::playarea1::kBubbles[0];
         if (frame == 0) game.touch(engine::TouchPhase::Began, brush);
         else game.touch(engine::TouchPhase::Moved, {foam.x + 40 + static_cast<float>(frame % 40), foam.y});
     }},
    {"joystick close-up, steering", [] { return JoyStickView::scene(); },
     [](SdlGame& game, int frame) {
         auto* view = dynamic_cast<JoyStickView*>(game.director().runningScene()->children().front().get());
         const engine::Point centre = view->joystick.joystickCenter;
         const float reach = view->joystick.joystickRadius * 2 / 3;
         const double angle = static_cast<double>(frame / 10) * 3.14159265358979 / 4;
         const engine::Point at = centre + engine::Point{reach * static_cast<float>(std::cos(angle)),
                                                         reach * static_cast<float>(std::sin(angle))};
         game.director().queueTouches(frame == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Moved,
                                      {{0, game.director().convertToView(frame == 0 ? centre : at)}});
     }},
};

SDL_Texture* handleOf(const engine::Texture* texture) {
    const auto* ours = dynamic_cast<const engine::sdl::SdlTexture*>(texture);
    return ours ? ours->handle() : nullptr;
}

// A frame's picture as plain SDL calls: the window-pixel triangles of each run of quads that
// share a texture (or of every quad, one call each), made once, replayed every frame; from the
// first quad the picture clips on, the same clip rectangle the engine sets.
struct PlainPicture {
    struct Call {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        bool clipped;
    };
    std::vector<Call> calls;
    SDL_Rect clip{};

    PlainPicture(const engine::RenderQueue& queue, const engine::Viewport& v, bool callPerQuad) {
        const auto toPixels = [&](engine::Point p) {
            return SDL_FPoint{v.originPixels.x + p.x * v.pixelsPerPoint, v.framePixels.height - (v.originPixels.y + p.y * v.pixelsPerPoint)};
        };
        if (const auto area = queue.clip()) {
            const SDL_FPoint topLeft = toPixels({area->minX(), area->maxY()}), bottomRight = toPixels({area->maxX(), area->minY()});
            clip = {static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                    static_cast<int>(std::lround(bottomRight.x - topLeft.x)), static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
        }
        std::size_t index = 0;
        for (const engine::Quad& quad : queue.quads()) {
            const bool clipped = queue.clip() && index++ >= queue.unclipped();
            SDL_Texture* texture = handleOf(quad.texture);
            if (calls.empty() || callPerQuad || calls.back().texture != texture || calls.back().clipped != clipped)
                calls.push_back({texture, {}, {}, clipped});
            Call& call = calls.back();
            const int first = static_cast<int>(call.vertices.size());
            for (const engine::Vertex& corner : quad.corners)
                call.vertices.push_back({toPixels(corner.position), {quad.color.r, quad.color.g, quad.color.b, quad.color.a}, {corner.u, corner.v}});
            for (int i : {0, 1, 2, 0, 2, 3}) call.indices.push_back(first + i);
        }
    }
    void draw(SDL_Renderer* renderer) const {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        bool clipping = false;
        for (const Call& call : calls) {
            if (call.clipped && !clipping) SDL_RenderSetClipRect(renderer, &clip);
            clipping = call.clipped;
            SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                               call.indices.data(), static_cast<int>(call.indices.size()));
        }
        if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderPresent(renderer);
    }
};

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A way of drawing the frame, timed frame by frame: wall time, and the CPU time of this (the
// main) thread, which on llvmpipe leaves out the rasteriser's own threads.
struct TimedWay {
    std::function<void(int)> frame;
    std::vector<double> wallMs, cpuMs;

    // Reading a pixel back waits until the GPU has drawn everything asked of it, so a frame's
    // time includes its drawing and not only the queuing of it.
    void run(SDL_Renderer* renderer, int i) {
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        const auto start = Clock::now();
        const double cpuStart = threadCpuMs();
        frame(i);
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        wallMs.push_back(msSince(start));
        cpuMs.push_back(threadCpuMs() - cpuStart);
    }
};

// In the game every scene here follows the splash, so none is built by a renderer that has
// drawn nothing yet (its first frame sets up what every later one reuses).
void showSplash(engine::sdl::SdlVideo& window) {
    SdlGame game(window);
    game.director().runWithScene(SplashActivity::scene());
    game.director().mainLoop(kFrame);
}

// With `cpuOnly`, one line a scene: the main thread's CPU against the replay's.
void benchScene(engine::sdl::SdlVideo& window, const SceneCase& scene, bool cpuOnly) {
    SdlGame game(window);
    const auto buildStart = Clock::now();
    game.director().runWithScene(scene.build());
    const double buildMs = msSince(buildStart);
    const std::vector<std::string> builtFrom = game.decoded;
    const auto firstFrameStart = Clock::now();
    game.director().mainLoop(kFrame);
    const double firstFrameMs = msSince(firstFrameStart);
    // Anything decoded from here on was left for later: a hitch in play, which must not happen.
    const std::size_t decodedLate = game.decoded.size() - builtFrom.size();
    for (int i = 0; i < 30; ++i) {
        scene.input(game, i);
        game.director().mainLoop(kFrame);
    }
    const int drawCalls = game.renderer->drawCalls();
    const engine::Viewport viewport = game.director().viewport();
    // Everything the scene holds, culled or not, out to where scenes park what waits (the patients
    // the chooser does not show): what drawing it cost before culling.
    const float far = 1e8f;
    game.director().drawScene({{2 * far, 2 * far}, viewport.pixelsPerPoint, {far, far}});
    engine::RenderQueue everything;
    for (const engine::Quad& quad : game.director().renderQueue().quads()) everything.push(quad);
    const PlainPicture perQuad(everything, viewport, true);
    // The plain program replays the very picture the engine's frame just drew, made into SDL
    // calls between the two (outside the times).
    std::optional<PlainPicture> fewest;
    // Interleaved frame by frame, so that whatever else the machine does weighs on all three alike.
    TimedWay engineWay{[&](int i) {
        scene.input(game, 30 + i);
        game.director().mainLoop(kFrame);
    }};
    TimedWay plainWay{[&](int) { fewest->draw(window.renderer()); }};
    TimedWay perQuadWay{[&](int) { perQuad.draw(window.renderer()); }};
    for (int i = 0; i < kFrames; ++i) {
        engineWay.run(window.renderer(), i);
        fewest.emplace(game.director().renderQueue(), viewport, false);
        plainWay.run(window.renderer(), i);
        perQuadWay.run(window.renderer(), i);
    }
    const double engineMs = median(engineWay.wallMs), plainMs = median(plainWay.wallMs), perQuadMs = median(perQuadWay.wallMs);
    const double engineCpuMs = median(engineWay.cpuMs), plainCpuMs = median(plainWay.cpuMs);

    // The build against decoding and uploading, alone, every file it decoded (the chooser's three
    // waiting patients and the parked tools, hint cards and particles included).
    engine::sdl::SdlTextureLoader loader(window.renderer(), engine::AssetCatalog(PELLWICK_ASSET_DIR));
    const auto decodeStart = Clock::now();
    std::vector<std::shared_ptr<engine::Texture>> textures;
    for (const std::string& name : builtFrom) textures.push_back(loader.load(name));
    const double decodeMs = msSince(decodeStart);

    if (cpuOnly) {
        std::printf("%-28s engine %6.3f ms, plain SDL %6.3f ms of main-thread CPU: %.2f\n", scene.name, engineCpuMs,
                    plainCpuMs, engineCpuMs / plainCpuMs);
        return;
    }
    std::printf("  %-28s engine %6.3f ms  plain %6.3f ms  ratio %.2f  main-thread CPU %6.3f / %6.3f ms (%.2f)  "
                "vs one call a quad %6.3f ms (%.2f)  draw calls %2d (was %zu)  build %6.1f ms  decode %6.1f ms of "
                "the %zu files it decoded (%.2f)  first frame %5.1f ms, %zu files decoded late\n",
                scene.name, engineMs, plainMs, engineMs / plainMs, engineCpuMs, plainCpuMs, engineCpuMs / plainCpuMs,
                perQuadMs, engineMs / perQuadMs, drawCalls, everything.quads().size(), buildMs, decodeMs, builtFrom.size(),
                buildMs / decodeMs, firstFrameMs, decodedLate);
}

void peakTextureMemory() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pellwick-render-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string command = "cd '" + folder.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                PELLWICK_PROGRAM + "' --headless --data-dir data --script '" + PELLWICK_SCRIPT + "' 2>&1";
    std::string peak = "not reported";
    if (FILE* run = popen(command.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, run))
            if (std::string text = line; text.starts_with("peak texture memory")) peak = text.substr(20);
        pclose(run);
    }
    std::filesystem::remove_all(folder);
    std::printf("peak texture memory through a whole treatment: %s", peak.c_str());
}

} // namespace

// `render_bench --cpu-against-replay DRIVER` gives only the main thread's CPU against the replay.
int main(int argc, char** argv) {
    const bool cpuOnly = argc == 3 && std::string(argv[1]) == "--cpu-against-replay";
    if (argc != 1 && !cpuOnly) {
        std::fprintf(stderr, "usage: render_bench [--cpu-against-replay DRIVER]\n");
        return 2;
    }
    std::vector<const char*> drivers{"offscreen", "dummy"};
    if (cpuOnly) drivers = {argv[2]};
    for (const char* driver : drivers) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        auto window = engine::sdl::SdlVideo::open({.headless = true, .vsync = false});
        if (!window) {
            std::printf("%s: no window\n", driver);
            continue;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(window->renderer(), &info);
        if (!cpuOnly)
            std::printf("%s (%s), 640 x 960, median of %d frames, the three ways interleaved frame by frame:\n", driver,
                        info.name, kFrames);
        showSplash(*window);
        for (const SceneCase& scene : kScenes) benchScene(*window, scene, cpuOnly);
    }
    if (!cpuOnly) peakTextureMemory();
    return 0;
}
