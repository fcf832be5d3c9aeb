#pragma once

#include <engine/Layer.h>
#include <engine/Point.h>
#include <engine/RenderQueue.h>
#include <engine/Renderer.h>
#include <engine/Size.h>
#include <engine/Touch.h>

#include <cstdint>
#include <functional>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Engine;

enum class SceneChange { Entered, Replaced, Pushed, Popped };
// Told of every change of the scene stack, with the scene now running.
using SceneObserver = std::function<void(SceneChange change, Scene& running)>;
// Makes the scene that comes next, when the director is ready for it.
using SceneBuilder = std::function<ScenePtr()>;

// A finger as the platform reports it: window pixels, origin top-left.
struct TouchInput {
    int id;
    Point locationInView;
};

// Runs frames and the scene stack, and maps the window onto the design area.
//
// The window always shows the design area's full height and, centred, at least the width that
// the platform settings' tallest aspect leaves (the safe width), as large as that fits:
// - wider than the design area: all of it at the window's full height, the bands left and
//   right filled with the backdrop's edge columns;
// - between the design area's shape and the tallest aspect: the full height, the sides cropped
//   equally (never into the safe width);
// - taller than the tallest aspect: mapped as that shape, the bands above and below filled
//   with the backdrop's edge rows.
// Nothing beyond the design area is drawn, and a touch that comes down in a band reaches
// nobody. Menu items take touches over at least the platform settings' minimum touch size.
// Scene changes asked for during a frame take effect at its end, never while the old scene's
// code is running; the looping effects a scene started stop as it stops running (SceneAudio).
class Director {
public:
    explicit Director(Engine& engine);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // The window's drawable size in pixels, and how many of them make one of the window's own
    // points (the screen's density: a CSS pixel in a browser, a point on a phone).
    void setFrameSize(Size pixels, float pixelsPerWindowPoint = 1);
    Size frameSize() const { return frame_; }
    float pixelsPerWindowPoint() const { return density_; }
    // Design points per window point at the present mapping.
    float pointsPerWindowPoint() const { return density_ / viewport().pixelsPerPoint; }
    // Always the design size, whatever the window.
    Size winSize() const { return design_; }
    Viewport viewport() const;
    Point convertToGL(Point locationInView) const;
    Point convertToView(Point world) const;
    // Whether a window pixel shows the design area rather than a band.
    bool showsDesignArea(Point locationInView) const;

    // The first scene, entered at once (decoding ahead, once its files are there: mainLoop).
    void runWithScene(ScenePtr scene);
    void replaceScene(ScenePtr scene);
    // As replaceScene, and every scene covered beneath the running one is released with it:
    // the stack then holds the new scene alone. A transition still hands over from the running
    // scene, which is what the player sees.
    void replaceSceneStack(ScenePtr scene);
    // As above, but the new scene is built only after the scenes it replaces have left and the
    // images nothing else uses have been let go, so a change never holds two scenes' images at
    // once (what a phone's memory allows is one scene's). Its building then runs at the end of
    // the frame, like the change itself. Decoding ahead (mainLoop), it is built when the change's
    // turn comes instead, while the old scene still runs and is shown: both scenes' images are
    // held until the change is made. A builder that makes no scene is the caller's mistake and
    // leaves no scene running (decoding ahead, the old one runs on).
    void replaceScene(SceneBuilder build);
    void replaceSceneStack(SceneBuilder build);
    void pushScene(ScenePtr scene);
    void popScene();
    Scene* runningScene() const;
    // A change asked for waits for its scene's files (decoding ahead: mainLoop).
    bool changeWaiting() const { return incoming_.has_value(); }
    void setSceneObserver(SceneObserver observer) { observer_ = std::move(observer); }
    const std::vector<ScenePtr>& sceneStack() const { return stack_; }
    // Drops every scene; nothing runs afterwards.
    void end();

    // Input, delivered at the start of the next frame in the order given. The first finger
    // down owns the gesture until it lifts: fingers that come down meanwhile reach nobody.
    // The fingers are copied into a kept buffer, so queueing allocates nothing once it has grown.
    void queueTouches(TouchPhase phase, std::span<const TouchInput> touches);
    void queueTouches(TouchPhase phase, std::initializer_list<TouchInput> touches) {
        queueTouches(phase, std::span<const TouchInput>(touches.begin(), touches.size()));
    }
    void queueBackKey();

    // One frame: input, timers, actions, scene change, draw; then the frame's writes to the
    // user defaults are persisted. Stopped (in the background), only the writes. Where images
    // and sounds decode ahead (a window's loader and audio), nothing waits for them: a scene
    // asked for comes on at the end of the first frame that finds nothing left decoding (its
    // files, and any the running scene asked for), in that one frame; until then the running
    // scene runs on as if nothing were asked (drawn, taking touches and the back key, its
    // timers and actions going on), and changes asked for meanwhile follow in order. The first
    // scene too comes on so, the frames before it showing nothing.
    void mainLoop(double dt);
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    std::uint64_t frameCount() const { return frames_; }
    // Seconds of game time so far (the sum of the frames' steps).
    double time() const { return time_; }
    const RenderQueue& renderQueue() const { return queue_; }
    // Draws the running scene into the queue without running a frame, leaving out quads that
    // the window (or the given framing) would not show.
    void drawScene();
    void drawScene(const Viewport& framing);
    // Renders the running scene as it stands now into a PNG file: by default exactly the
    // design area at the window's pixel density, else what the given viewport shows. False
    // (and a log line) when there is no renderer or the file cannot be written.
    bool saveScreenshot(const std::filesystem::path& file, std::optional<Viewport> framing = std::nullopt);

private:
    enum class ChangeKind { Replace, ReplaceStack, Push, Pop };
    struct Change {
        ChangeKind kind;
        ScenePtr scene;
        SceneBuilder build; // instead of a scene, for the replacing kinds
    };
    // Its fingers are `count` of the queue's fingers from `first`.
    struct InputEvent {
        bool back;
        TouchPhase phase;
        std::size_t first;
        std::size_t count;
    };
    struct InputQueue {
        std::vector<InputEvent> events;
        std::vector<TouchInput> fingers;
    };
    void runFrame(double dt);
    // Makes the scene changes that are due: each in its turn, once nothing is being decoded.
    void changeScenes();
    // Gets a change ready to be made; false when its builder made no scene.
    bool prepare(Change& change);
    std::size_t decodesPending() const;
    void applyChange(Change change);
    void replaceWithBuilt(const SceneBuilder& build);
    // The running scene stops running (it goes, or is covered): its looping sounds stop with it.
    void leave(Scene& scene);
    void deliver(const InputEvent& event, std::span<const TouchInput> fingers);
    void dispatchOwner(TouchPhase phase);

    void notify(SceneChange change);

    Engine& engine_;
    SceneObserver observer_;
    Size design_;
    Size frame_;
    float density_ = 1;
    // Height over width of the tallest window that still shows the design area's full height.
    float tallestAspect_;
    std::vector<ScenePtr> stack_;
    std::vector<Change> pending_;
    InputQueue input_;
    InputQueue delivering_;
    // The finger that owns the gesture; others that come down meanwhile reach nobody. Held in
    // place, so a touch allocates nothing.
    std::optional<Touch> owner_;
    TouchSet touchSet_;
    RenderQueue queue_;
    // The change on its way: its scene's images and sounds are decoding, and until they are
    // there the running scene runs on (changes asked for meanwhile wait behind it).
    std::optional<Change> incoming_;
    bool animating_ = true;
    std::uint64_t frames_ = 0;
    double time_ = 0;
};

} // namespace engine
