#pragma once

#include <engine/Director.h>
#include <engine/Engine.h>
#include <engine/Layer.h>
#include <engine/headless/HeadlessPlatform.h>

#include <layout/Canvas.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace harness {

using engine::Point;
using engine::Size;

// The game's design canvas: positions are written on it, origin bottom-left.
inline constexpr Size kCanvas{layout::kCanvasWidth, layout::kCanvasHeight};

// Swaps backends in before the engine starts (real pixels, say).
using PlatformAdjustment = std::function<void(engine::Platform&)>;

// A headless engine at a chosen window size, driven frame by frame on a virtual clock of
// 1/60 s steps. Every input call queues the input and runs one frame, so its effects (and
// any scene change it asks for) have happened when the call returns.
class Harness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit Harness(Size windowPixels = {640, 960}, std::filesystem::path assets = defaultAssets(),
                     std::unique_ptr<engine::headless::MemoryUserDefaults> store = nullptr,
                     const PlatformAdjustment& adjust = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The asset build's output folder of this build tree.
    static std::filesystem::path defaultAssets();

    engine::Engine& engine() { return *engine_; }
    engine::Director& director() { return engine_->director(); }
    engine::Scene* runningScene() { return director().runningScene(); }
    void run(engine::ScenePtr scene);

    // Clock.
    void advanceFrames(int frames);
    // Whole frames covering the given time.
    void advanceSeconds(double seconds);
    double time() { return director().time(); }

    // Input on the design canvas.
    void touchDown(Point canvas, int finger = 0);
    void touchMove(Point canvas, int finger = 0);
    void touchUp(Point canvas, int finger = 0);
    // Down, one frame, up.
    void tap(Point canvas, int finger = 0);
    // Down, `steps` moves one frame apart, up at the end point.
    void drag(Point from, Point to, int steps, int finger = 0);
    // Input in window pixels (origin top-left).
    void touchView(engine::TouchPhase phase, Point view, int finger = 0);
    void pressBack();

    Point canvasToView(Point canvas);
    Point canvasToWorld(Point canvas) const;
    // The centre of a node's drawn rectangle, on the design canvas: where to touch it.
    Point canvasCentreOf(const engine::Node& node) const;
    void tapNode(const engine::Node& node) { tap(canvasCentreOf(node)); }

    // Nodes of the running scene.
    engine::Node* findNode(const std::function<bool(engine::Node&)>& match);
    engine::Node* findByTag(int tag);
    engine::Node* findByTexture(const std::string& fileName);

    // What the recording backends saw.
    engine::headless::RecordingAudio& audio() { return *platform_.audio; }
    engine::headless::MemoryUserDefaults& userDefaults() { return *platform_.userDefaults; }
    engine::headless::RecordingAnalytics& analytics() { return *platform_.analytics; }
    engine::headless::CapturingLog& log() { return *platform_.log; }
    engine::headless::RecordingDevice& device() { return *platform_.device; }
    // The app's writable folder: a fresh temporary folder, removed with the harness.
    const std::filesystem::path& writablePath() const { return writable_; }

private:
    std::filesystem::path writable_;
    engine::headless::HeadlessPlatform platform_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace harness
