#include <engine/Director.h>

#include "BackdropBands.h"

#include <engine/CallerMistake.h>
#include <engine/Engine.h>
#include <engine/Log.h>

#include <algorithm>

namespace engine {

namespace {

// Less than this of a pixel is rounding, not a band.
constexpr float kBandSlack = 0.5f;
// Handing decoded images to the renderer costs the frame a copy of their pixels: so much a frame.
constexpr double kUploadBudgetMs = 6;

} // namespace

Director::Director(Engine& engine)
    : engine_(engine), design_(engine.settings().designSize), frame_(design_),
      tallestAspect_(std::max(engine.settings().tallestAspect, design_.height / design_.width)) {}

Director::~Director() { end(); }

void Director::setFrameSize(Size pixels, float pixelsPerWindowPoint) {
    if (pixels.width > 0 && pixels.height > 0) frame_ = pixels;
    if (pixelsPerWindowPoint > 0) density_ = pixelsPerWindowPoint;
}

Viewport Director::viewport() const {
    // As large as the safe width (the design height over the tallest aspect) and the full
    // height both fit; whatever else of the window is left shows the design area's sides, or
    // bands of the backdrop's edges beyond it (drawScene).
    const float scale = std::min(frame_.height, frame_.width * tallestAspect_) / design_.height;
    return {frame_, scale,
            {(frame_.width - design_.width * scale) / 2, (frame_.height - design_.height * scale) / 2}};
}

bool Director::showsDesignArea(Point view) const {
    const Viewport v = viewport();
    const float x = view.x - v.originPixels.x, y = frame_.height - view.y - v.originPixels.y;
    const float slack = kBandSlack;
    return x >= -slack && y >= -slack && x <= design_.width * v.pixelsPerPoint + slack &&
           y <= design_.height * v.pixelsPerPoint + slack;
}

Point Director::convertToGL(Point view) const {
    const Viewport v = viewport();
    return {(view.x - v.originPixels.x) / v.pixelsPerPoint,
            (frame_.height - view.y - v.originPixels.y) / v.pixelsPerPoint};
}

Point Director::convertToView(Point world) const {
    const Viewport v = viewport();
    return {v.originPixels.x + world.x * v.pixelsPerPoint,
            frame_.height - (v.originPixels.y + world.y * v.pixelsPerPoint)};
}

void Director::runWithScene(ScenePtr scene) {
    if (!scene) return;
    // Decoding ahead, even the first scene comes on when its files are there, at a frame's end.
    if (!stack_.empty() || engine_.textureCache().decodesAhead()) {
        replaceScene(std::move(scene));
        return;
    }
    stack_.push_back(scene);
    scene->onEnter();
    notify(SceneChange::Entered);
}

void Director::notify(SceneChange change) {
    if (observer_ && !stack_.empty()) observer_(change, *stack_.back());
}

void Director::replaceScene(ScenePtr scene) {
    if (scene) pending_.push_back({ChangeKind::Replace, std::move(scene)});
}

void Director::replaceSceneStack(ScenePtr scene) {
    if (scene) pending_.push_back({ChangeKind::ReplaceStack, std::move(scene)});
}

void Director::replaceScene(SceneBuilder build) {
    if (build) pending_.push_back({ChangeKind::Replace, nullptr, std::move(build)});
}

void Director::replaceSceneStack(SceneBuilder build) {
    if (build) pending_.push_back({ChangeKind::ReplaceStack, nullptr, std::move(build)});
}

void Director::pushScene(ScenePtr scene) {
    if (scene) pending_.push_back({ChangeKind::Push, std::move(scene)});
}

void Director::popScene() {
    std::size_t depth = stack_.size();
    const auto count = [&depth](const Change& change) {
        if (change.kind == ChangeKind::Push || (change.kind == ChangeKind::Replace && depth == 0)) ++depth;
        if (change.kind == ChangeKind::ReplaceStack) depth = 1;
        if (change.kind == ChangeKind::Pop) --depth;
    };
    if (incoming_) count(*incoming_);
    for (const Change& change : pending_) count(change);
    if (depth < 2) return callerMistake("popScene: called with no scene below the running one to return to");
    pending_.push_back({ChangeKind::Pop, nullptr});
}

Scene* Director::runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

void Director::end() {
    pending_.clear();
    incoming_.reset();
    while (!stack_.empty()) {
        ScenePtr top = stack_.back();
        stack_.pop_back();
        if (top->isRunning()) leave(*top);
    }
    owner_.reset();
    input_.events.clear();
    input_.fingers.clear();
}

void Director::applyChange(Change change) {
    switch (change.kind) {
    case ChangeKind::ReplaceStack:
        // Covered scenes are not running (a push exited them), so dropping them is all it takes.
        if (stack_.size() > 1) stack_.erase(stack_.begin(), stack_.end() - 1);
        [[fallthrough]];
    case ChangeKind::Replace: {
        if (change.build) return replaceWithBuilt(change.build);
        if (stack_.empty()) {
            stack_.push_back(change.scene);
            change.scene->onEnter();
            notify(SceneChange::Entered);
            return;
        }
        ScenePtr old = stack_.back();
        leave(*old);
        change.scene->replacing(old);
        stack_.back() = change.scene;
        change.scene->onEnter();
        notify(SceneChange::Replaced);
        return;
    }
    case ChangeKind::Push:
        if (!stack_.empty()) leave(*stack_.back());
        stack_.push_back(change.scene);
        change.scene->onEnter();
        notify(SceneChange::Pushed);
        return;
    case ChangeKind::Pop:
        leave(*stack_.back());
        stack_.pop_back();
        stack_.back()->onEnter();
        notify(SceneChange::Popped);
        return;
    }
}

void Director::leave(Scene& scene) {
    scene.onExit();
    engine_.sceneAudio().sceneLeft();
}

void Director::replaceWithBuilt(const SceneBuilder& build) {
    const bool replacing = !stack_.empty();
    if (replacing) {
        leave(*stack_.back());
        stack_.pop_back();
    }
    engine_.textureCache().removeAllTextures();
    ScenePtr scene = build();
    if (!scene) return callerMistake("replaceScene: the scene builder made no scene");
    stack_.push_back(scene);
    scene->onEnter();
    notify(replacing ? SceneChange::Replaced : SceneChange::Entered);
}

void Director::queueTouches(TouchPhase phase, std::span<const TouchInput> touches) {
    input_.events.push_back({false, phase, input_.fingers.size(), touches.size()});
    input_.fingers.insert(input_.fingers.end(), touches.begin(), touches.end());
}

void Director::queueBackKey() { input_.events.push_back({true, TouchPhase::Began, input_.fingers.size(), 0}); }

void Director::deliver(const InputEvent& event, std::span<const TouchInput> fingers) {
    if (event.back) {
        engine_.keypadDispatcher().dispatchBack();
        return;
    }
    for (const TouchInput& input : fingers.subspan(event.first, event.count)) {
        // One finger per gesture: the first down owns the handlers until it lifts.
        if (owner_ && owner_->id() != input.id) continue;
        const Point world = convertToGL(input.locationInView);
        if (event.phase == TouchPhase::Began) {
            // Down again without its up: the old gesture is cancelled, not left hanging.
            if (owner_) dispatchOwner(TouchPhase::Cancelled);
            // A band only shows the backdrop's edge: there is nothing there to touch.
            if (!showsDesignArea(input.locationInView)) continue;
            owner_.emplace(input.id, input.locationInView, world);
            dispatchOwner(TouchPhase::Began);
        } else if (owner_) {
            owner_->moveTo(input.locationInView, world);
            dispatchOwner(event.phase);
        }
    }
}

void Director::dispatchOwner(TouchPhase phase) {
    touchSet_.assign(1, &*owner_);
    engine_.touchDispatcher().dispatch(phase, touchSet_);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) owner_.reset();
}

void Director::mainLoop(double dt) {
    if (animating_) runFrame(dt);
    // The frame's writes (and those made between frames, by the host) reach the store together.
    engine_.userDefaults().endFrame();
}

void Director::runFrame(double dt) {
    ++frames_;
    time_ += dt;
    engine_.scheduler().beginFrame();
    engine_.actionManager().beginFrame();
    if (!input_.events.empty()) {
        // Swapped with a kept buffer: handlers may queue input for the next frame meanwhile.
        std::swap(delivering_, input_);
        for (const InputEvent& event : delivering_.events) deliver(event, delivering_.fingers);
        delivering_.events.clear();
        delivering_.fingers.clear();
    }
    engine_.scheduler().update(dt);
    engine_.actionManager().update(dt);
    changeScenes();
    const Viewport shown = viewport();
    drawScene(shown);
    if (Renderer* renderer = engine_.renderer()) renderer->render(queue_, shown);
}

std::size_t Director::decodesPending() const {
    return engine_.textureCache().decodesPending() + engine_.sceneAudio().decodesPending();
}

void Director::changeScenes() {
    TextureCache& textures = engine_.textureCache();
    textures.finishDecoding(kUploadBudgetMs);
    engine_.sceneAudio().finishDecoding();
    bool sceneLeft = false;
    // In the order asked, each change once the files of its scene are there; those its scene
    // asks for as it enters come in the same frame when they need nothing decoded.
    for (;;) {
        if (!incoming_) {
            if (pending_.empty()) break;
            incoming_ = std::move(pending_.front());
            pending_.erase(pending_.begin());
            if (!prepare(*incoming_)) {
                incoming_.reset();
                continue;
            }
        }
        if (decodesPending() > 0) break;
        Change ready = std::move(*incoming_);
        incoming_.reset();
        sceneLeft = sceneLeft || ready.kind != ChangeKind::Push;
        applyChange(std::move(ready));
    }
    // What only the scene that left used goes with it.
    if (sceneLeft) textures.removeAllTextures();
}

bool Director::prepare(Change& change) {
    // Without decoding ahead a builder's scene is built as the change is made, once the old
    // scene's images have gone; decoding ahead, now, so that its files decode while the old one
    // still runs.
    if (!change.build || !engine_.textureCache().decodesAhead()) return true;
    engine_.textureCache().removeAllTextures();
    change.scene = change.build();
    change.build = nullptr;
    if (change.scene) return true;
    callerMistake("replaceScene: the scene builder made no scene");
    return false;
}

void Director::drawScene() { drawScene(viewport()); }

void Director::drawScene(const Viewport& framing) {
    // What the framing shows of the design area: what lies beyond it (parked, or waiting to
    // slide in) stays hidden in the bands, as it is beyond a 2:3 screen's edge.
    const float ppp = framing.pixelsPerPoint;
    const float left = std::max(0.0f, -framing.originPixels.x / ppp), bottom = std::max(0.0f, -framing.originPixels.y / ppp);
    const float right = std::min(design_.width, (framing.framePixels.width - framing.originPixels.x) / ppp);
    const float top = std::min(design_.height, (framing.framePixels.height - framing.originPixels.y) / ppp);
    queue_.setVisibleArea({left, bottom, right - left, top - bottom});
    queue_.clear();
    if (Scene* scene = runningScene()) scene->visit(queue_, AffineTransform::identity());
    fillBackdropBands(queue_, viewport(), design_);
}

} // namespace engine

namespace engine {

bool Director::saveScreenshot(const std::filesystem::path& file, std::optional<Viewport> framing) {
    if (!framing) {
        const float density = viewport().pixelsPerPoint;
        framing = Viewport{{design_.width * density, design_.height * density}, density, {0, 0}};
    }
    drawScene(*framing);
    Renderer* renderer = engine_.renderer();
    if (!renderer) {
        log("screenshot %s: no renderer", file.string().c_str());
        return false;
    }
    if (renderer->savePng(queue_, *framing, file)) return true;
    log("screenshot %s: could not be written", file.string().c_str());
    return false;
}

} // namespace engine
