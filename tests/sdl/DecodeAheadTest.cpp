// In a window the next scene's images and sounds decode on the workers and nothing waits for
// them: the running scene runs on until they are there, then the change is made in one frame.
// The workers are held back on purpose, so the test sees what the loop does meanwhile.
#include "SdlEngine.h"

#include <engine/Layer.h>
#include <engine/Sprite.h>
#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlTexture.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using engine::EffectState;

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
// Frames a hold lasts: longer than a one-shot may wait for its sound.
constexpr int kHeldFrames = static_cast<int>(engine::sdl::SdlAudio::kLatestStart) + 5;

// Counts the touches that reach it, and may answer one.
class TouchCounter : public engine::Layer {
public:
    TouchCounter() { setTouchEnabled(true); }
    void touchesEnded(const engine::TouchSet&) override {
        ++taps;
        if (onTap) onTap();
    }
    int taps = 0;
    std::function<void()> onTap;
};

struct DecodeAheadTest : ::testing::Test {
    sdltest::Folder assets;
    std::shared_ptr<engine::sdl::DecodeWorkers> workers = std::make_shared<engine::sdl::DecodeWorkers>(2);
    std::unique_ptr<sdltest::SdlEngine> sdl;
    std::vector<std::string> entered;

    DecodeAheadTest() {
        assets.solidPng("old.png", 20, 20, kRed);
        // Tall enough to go to the renderer in several bands.
        assets.solidPng("new.png", 20, 200, kBlue);
        assets.solidPng("last.png", 20, 20, kGreen);
        assets.wav("Hum.mp3", 1);
        assets.wav("Ding.mp3", 0.05);
        assets.wav("Loop.mp3", 1);
        sdl = std::make_unique<sdltest::SdlEngine>(assets, engine::sdl::VideoOptions{}, workers);
        director().setSceneObserver([this](engine::SceneChange, engine::Scene& running) { entered.push_back(imageOf(running)); });
    }
    ~DecodeAheadTest() override { sdl.reset(); }
    engine::Director& director() { return sdl->director(); }
    engine::sdl::SdlAudio& audio() { return sdl->audio(); }

    // A scene of one sprite at the centre.
    static engine::ScenePtr sceneShowing(const std::string& image) {
        auto scene = engine::Scene::create();
        auto sprite = engine::Sprite::create(image);
        sprite->setPosition(160, 240);
        scene->addChild(sprite);
        return scene;
    }
    static std::string imageOf(engine::Scene& scene) {
        auto* sprite = dynamic_cast<engine::Sprite*>(scene.children().front().get());
        return sprite && sprite->texture() ? sprite->texture()->name() : "";
    }
    // What the last frame drew, and whether its pixels had come.
    std::string drawn() {
        const auto& quads = director().renderQueue().quads();
        return quads.empty() || !quads.front().texture ? "" : quads.front().texture->name();
    }
    bool drawnHasPixels() {
        const auto& quads = director().renderQueue().quads();
        const auto* texture = quads.empty() ? nullptr : dynamic_cast<const engine::sdl::SdlTexture*>(quads.front().texture);
        return texture && texture->handle();
    }
    std::uint64_t presented() { return dynamic_cast<engine::sdl::SdlRenderer&>(*sdl->engine().renderer()).presentedFrames(); }
    // Runs frames until `done`, giving the workers real time between them; false if it never is.
    bool frameUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 3000; ++frame) {
            if (done()) return true;
            sdl->frame();
            SDL_Delay(1);
        }
        return done();
    }
    bool shows(const std::string& image) { return director().runningScene() && imageOf(*director().runningScene()) == image; }
    // The colour of a point of the window, as the renderer draws it: by default its centre.
    SDL_Color colourAt(engine::Point world = {160, 240}) {
        const auto shot = assets.path() / "shot.png";
        EXPECT_TRUE(director().saveScreenshot(shot));
        const engine::Point view = director().convertToView(world);
        return sdltest::SdlEngine::pixel(shot, static_cast<int>(view.x), static_cast<int>(view.y));
    }
    static bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
};

TEST_F(DecodeAheadTest, WhileTheWorkersAreHeldTheRunningSceneRunsOnAndTheScenesComeInOrderOnceReleased) {
    auto old = sceneShowing("old.png");
    auto counter = engine::Node::make<TouchCounter>();
    old->addChild(counter);
    int ticks = 0;
    old->schedule(engine::TimerKey("tick"), [&ticks](float) { ++ticks; }, 0);
    director().runWithScene(old);
    ASSERT_TRUE(frameUntil([&] { return director().runningScene() == old.get(); }));
    ASSERT_TRUE(same(colourAt(), kRed));

    workers->holdBack();
    unsigned humId = 0;
    director().replaceScene([&humId, this] {
        auto next = sceneShowing("new.png");
        audio().preloadEffect("Hum.mp3");
        next->schedule(engine::TimerKey("hum"), [&humId, this](float) {
            if (!humId) humId = audio().playEffect("Hum.mp3", true);
        }, 0);
        return next;
    });
    // A tap on the old scene, while the change waits, asks for the scene after.
    counter->onTap = [this] { director().replaceScene([] { return sceneShowing("last.png"); }); };
    const std::uint64_t presentedBefore = presented();
    const int ticksBefore = ticks;
    unsigned ding = 0, loop = 0;
    for (int frame = 0; frame < kHeldFrames; ++frame) {
        if (frame == 2) {
            director().queueTouches(engine::TouchPhase::Began, {{1, director().convertToView({40, 40})}});
            director().queueTouches(engine::TouchPhase::Ended, {{1, director().convertToView({40, 40})}});
            // First plays of sounds nobody got ready: nothing waits for them either.
            ding = audio().playEffect("Ding.mp3", false);
            loop = audio().playEffect("Loop.mp3", true);
        }
        sdl->frame();
        ASSERT_EQ(director().runningScene(), old.get()) << "frame " << frame;
        ASSERT_EQ(drawn(), "old.png") << "frame " << frame;
    }
    EXPECT_EQ(presented() - presentedBefore, static_cast<std::uint64_t>(kHeldFrames));
    EXPECT_EQ(counter->taps, 1) << "the scene on screen takes touches";
    EXPECT_EQ(ticks - ticksBefore, kHeldFrames) << "its timers run";
    EXPECT_EQ(audio().effectState(loop), EffectState::Playing) << "a play waiting for its sound counts as started";
    EXPECT_EQ(Mix_Playing(-1), 0) << "but nothing is heard yet";
    EXPECT_EQ(entered, (std::vector<std::string>{"old.png"}));

    workers->release();
    ASSERT_TRUE(frameUntil([&] { return !shows("old.png"); }));
    EXPECT_TRUE(shows("new.png"));
    EXPECT_EQ(drawn(), "new.png") << "the change is made and drawn in one frame";
    EXPECT_EQ(audio().decodesPending(), 0u) << "once the sound its build got ready is there too";
    EXPECT_TRUE(drawnHasPixels()) << "with the pixels the workers decoded";
    for (float y : {145.0f, 240.0f, 335.0f}) EXPECT_TRUE(same(colourAt({160, y}), kBlue)) << "at " << y;
    ASSERT_TRUE(frameUntil([&] { return humId != 0; }));
    EXPECT_EQ(audio().effectState(humId), EffectState::Playing) << "a sound got ready with its scene is there as it enters";
    EXPECT_EQ(audio().effectState(loop), EffectState::Playing) << "a loop starts when its sound comes";
    EXPECT_EQ(audio().effectState(ding), EffectState::Stopped);
    EXPECT_EQ(Mix_Playing(-1), 2) << "the two loops are heard";
    const auto& lines = sdl->log().lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("sound \"Ding.mp3\"") != std::string::npos && line.find("skipped") != std::string::npos;
    })) << "a one-shot whose sound came too late is skipped, and says so";

    ASSERT_TRUE(frameUntil([&] { return shows("last.png"); }));
    EXPECT_TRUE(same(colourAt(), kGreen));
    EXPECT_EQ(entered, (std::vector<std::string>{"old.png", "new.png", "last.png"}));
}

TEST_F(DecodeAheadTest, TheFirstSceneComesOnWhenItsImagesAreThereAndAFileThatWillNotDecodeGivesAPlaceholder) {
    // A header that says 20 x 20, and nothing a decoder can use after it.
    const char header[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x14\0\0\0\x14\x08\x06\0\0\0";
    std::ofstream(assets.path() / "broken.png", std::ios::binary).write(header, sizeof header - 1) << "not pixels";
    workers->holdBack();
    director().runWithScene(sceneShowing("old.png"));
    for (int frame = 0; frame < 3; ++frame) sdl->frame();
    EXPECT_EQ(director().runningScene(), nullptr) << "nothing runs before its images are there";
    workers->release();
    ASSERT_TRUE(frameUntil([&] { return shows("old.png"); }));
    EXPECT_TRUE(same(colourAt(), kRed));

    director().replaceScene(sceneShowing("broken.png"));
    ASSERT_TRUE(frameUntil([&] { return shows("broken.png"); }));
    EXPECT_TRUE(drawnHasPixels()) << "a checkerboard";
    const auto& lines = sdl->log().lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("\"broken.png\"") != std::string::npos; }));
}

// A worker stuck in a file (a pipe whose writer never writes) keeps its thread, not the
// program: stopping gives up on it after its patience, and the thread ends once the read does.
// The catalog listed a picture; before a worker opens it, it is swapped for something else. The
// worker refuses it at once, from what it opened itself, and nothing waits on it.
TEST(DecodeWorkersTest, AFileSwappedAfterItWasListedIsRefusedAndNothingWaitsOnIt) {
    const struct {
        const char* name;
        std::function<void(sdltest::Folder&, const std::filesystem::path&)> swap;
        const char* refusal;
    } swaps[] = {
        {"a FIFO", [](sdltest::Folder&, const std::filesystem::path& file) { mkfifo(file.c_str(), 0600); },
         "is not a regular file"},
        {"a link", [](sdltest::Folder& folder, const std::filesystem::path& file) {
             folder.solidPng("elsewhere.png", 20, 20, kRed);
             std::filesystem::create_symlink(folder.path() / "elsewhere.png", file);
         },
         "cannot be opened"},
        {"a picture of another size",
         [](sdltest::Folder& folder, const std::filesystem::path&) { folder.solidPng("listed.png", 40, 30, kRed); },
         "changed since it was listed (20 x 20, now 40 x 30)"},
    };
    for (const auto& [name, swap, refusal] : swaps) {
        SCOPED_TRACE(name);
        sdltest::Folder folder;
        folder.solidPng("listed.png", 20, 20, kRed);
        const auto file = folder.path() / "listed.png";
        ASSERT_TRUE(std::filesystem::is_regular_file(file));
        engine::sdl::DecodeWorkers workers(1);
        workers.holdBack();
        workers.decode(engine::sdl::FileKind::Image, file, engine::PngSize{20, 20});
        if (std::string(name) != "a picture of another size") std::filesystem::remove(file);
        swap(folder, file);
        workers.release();
        engine::sdl::DecodedFile decoded;
        for (int tries = 0; tries < 5000 && !workers.takeDecoded(engine::sdl::FileKind::Image, decoded); ++tries) SDL_Delay(1);
        EXPECT_FALSE(decoded.image);
        EXPECT_NE(decoded.error.find(refusal), std::string::npos) << decoded.error;
        workers.stop();
        EXPECT_EQ(workers.threads(), 0);
    }
}

} // namespace
