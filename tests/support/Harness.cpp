/*
 * Builds a headless engine around a fresh temporary folder and drives it by whole frames. Touches
 * given on the design canvas are scaled to world points, converted to window pixels by the
 * director, queued, and handled by one main-loop step. Node searches walk the running scene's
 * tree, and canvasCentreOf turns a found node back into a point that can be tapped.
 */
#include "Harness.h"

#include <engine/Sprite.h>

#include <cmath>
#include <string>

#include <unistd.h>

namespace harness {

using engine::TouchPhase;

namespace {
// The process id keeps test processes running side by side apart, and the counter does the same
// for harnesses within one process.
std::filesystem::path freshFolder() {
    static int made = 0;
    auto folder = std::filesystem::temp_directory_path() /
                  ("pellwick-data-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    // Process ids are reused, so a folder left by a crashed run could otherwise hand its files to
    // this test.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Depth first, parent before children: the first match in child order wins, and null means that no
// node matched.
engine::Node* search(engine::Node& node, const std::function<bool(engine::Node&)>& match) {
    if (match(node)) return &node;
    for (const auto& child : node.children())
        if (engine::Node* found = search(*child, match)) return found;
    return nullptr;
}
} // namespace

Harness::Harness(Size windowPixels, std::filesystem::path assets,
                 std::unique_ptr<engine::headless::MemoryUserDefaults> store, const PlatformAdjustment& adjust)
    : writable_(freshFolder()), platform_(engine::headless::makeHeadlessPlatform(assets, writable_, std::move(store))) {
    // Must come before the move below: the engine takes the platform as it is then, and later
    // changes to this one would not reach it.
    if (adjust) adjust(platform_.platform);
    engine_ = std::make_unique<engine::Engine>(std::move(platform_.platform));
    director().setFrameSize(windowPixels);
}

Harness::~Harness() {
    // Without this reset the engine would outlive the body, and so the removal of its writable
    // folder.
    engine_.reset();
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(writable_, ignored);
}

std::filesystem::path Harness::defaultAssets() {
#ifdef PELLWICK_ASSET_DIR
    return PELLWICK_ASSET_DIR;
#else
    return {};
#endif
}

void Harness::run(engine::ScenePtr scene) { director().runWithScene(std::move(scene)); }

void Harness::advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) director().mainLoop(kFrame);
}

void Harness::advanceSeconds(double seconds) {
    // Rounds up to whole frames, with a small slack so that floating-point error adds no extra
    // one: 0.5 s gives 30 frames, while 0.51 s comes to 30.6 and gives 31.
    advanceFrames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6)));
}

Point Harness::canvasToWorld(Point canvas) const {
    const Size win = engine_->director().winSize();
    return {canvas.x * win.width / kCanvas.width, canvas.y * win.height / kCanvas.height};
}

// The inverse of canvasToWorld, applied to the middle of the node's world box; each axis has its
// own scale.
Point Harness::canvasCentreOf(const engine::Node& node) const {
    const engine::Rect box = node.worldBoundingBox();
    const Size win = engine_->director().winSize();
    return {box.midX() * kCanvas.width / win.width, box.midY() * kCanvas.height / win.height};
}

Point Harness::canvasToView(Point canvas) { return director().convertToView(canvasToWorld(canvas)); }

void Harness::touchView(TouchPhase phase, Point view, int finger) {
    director().queueTouches(phase, {{finger, view}});
    advanceFrames(1);
}

void Harness::touchDown(Point canvas, int finger) { touchView(TouchPhase::Began, canvasToView(canvas), finger); }
void Harness::touchMove(Point canvas, int finger) { touchView(TouchPhase::Moved, canvasToView(canvas), finger); }
void Harness::touchUp(Point canvas, int finger) { touchView(TouchPhase::Ended, canvasToView(canvas), finger); }

void Harness::tap(Point canvas, int finger) {
    touchDown(canvas, finger);
    touchUp(canvas, finger);
}

void Harness::drag(Point from, Point to, int steps, int finger) {
    touchDown(from, finger);
    // With 4 steps the moves land at 1/4, 2/4, 3/4 and 4/4 of the way, so the lift happens where
    // the last move ended. With 0 steps there is no move, just down and up.
    for (int i = 1; i <= steps; ++i) touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), finger);
    touchUp(to, finger);
}

void Harness::pressBack() {
    director().queueBackKey();
    advanceFrames(1);
}

engine::Node* Harness::findNode(const std::function<bool(engine::Node&)>& match) {
    engine::Scene* scene = runningScene();
    return scene ? search(*scene, match) : nullptr;
}

engine::Node* Harness::findByTag(int tag) {
    return findNode([tag](engine::Node& n) { return n.tag() == tag; });
}

engine::Node* Harness::findByTexture(const std::string& fileName) {
    return findNode([&](engine::Node& n) {
        auto* sprite = dynamic_cast<engine::Sprite*>(&n);
        return sprite && sprite->textureName() == fileName;
    });
}

} // namespace harness
