#include "BenchFrame.h"

#include <engine/Animate.h>
#include <engine/CompositeActions.h>
#include <engine/Ease.h>
#include <engine/Engine.h>
#include <engine/IntervalActions.h>
#include <engine/Layer.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/Sprite.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kGroups = 20;
constexpr int kSpritesPerGroup = 25;
constexpr int kFrames = 4;

using bench::kFrame;
using engine::ActionPtr;

ActionPtr busyAction(int index, engine::Point home) {
    using namespace engine;
    switch (index % 5) {
    case 0:
        return RepeatForever::create(Sequence::create(MoveTo::create(0.4f, home + Point{30, 0}), MoveTo::create(0.4f, home)));
    case 1:
        return RepeatForever::create(Sequence::create(ScaleTo::create(0.3f, 1.5f, 0.5f), ScaleTo::create(0.3f, 1)));
    case 2:
        return RepeatForever::create(Sequence::create(RotateBy::create(0.5f, 90), RotateTo::create(0.5f, 0)));
    case 3:
        return RepeatForever::create(Sequence::create(
            EaseAction::create(EaseAction::Curve::BackInOut, JumpTo::create(0.6f, home + Point{0, 20}, 10, 2)),
            EaseAction::create(EaseAction::Curve::Bounce, MoveTo::create(0.3f, home))));
    default: {
        Animation blink;
        blink.delayPerFrame = 0.05f;
        for (int i = 0; i < kFrames; ++i) blink.frames.push_back("frame_" + std::to_string(i) + ".png");
        return RepeatForever::create(Animate::create(std::move(blink)));
    }
    }
}

// A scene of 500 sprites in 20 groups, all moving, with repeating timers on every group, and a
// touch-taking layer with a standard menu of five buttons, as on a treatment screen.
engine::ScenePtr busyScene(int& ticks) {
    auto scene = engine::Scene::create();
    auto layer = engine::Layer::create();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    auto shelf = engine::Menu::create();
    for (int i = 0; i < 5; ++i) {
        auto button = engine::MenuItemImage::create("button.png", "button.png", [](engine::MenuItem*) {});
        button->setPosition(static_cast<float>(-120 + 60 * i), -200);
        shelf->addChild(button);
    }
    layer->addChild(shelf);
    for (int g = 0; g < kGroups; ++g) {
        auto group = engine::Node::create();
        group->setPosition(static_cast<float>(16 * g), static_cast<float>(24 * g));
        for (int s = 0; s < kSpritesPerGroup; ++s) {
            const int index = g * kSpritesPerGroup + s;
            auto sprite = engine::Sprite::create("frame_" + std::to_string(index % kFrames) + ".png");
            const engine::Point home{static_cast<float>(12 * s), static_cast<float>(18 * (s % 5))};
            sprite->setPosition(home);
            sprite->runAction(busyAction(index, home));
            group->addChild(sprite, s % 3);
        }
        engine::Node* self = group.get();
        group->schedule(engine::TimerKey("everyFrame"), [&ticks](float) { ++ticks; }, 0);
        group->schedule(engine::TimerKey("fade"), [self](float) { self->setOpacity(self->opacity() == 255 ? 200 : 255); },
                        0.25f + 0.05f * static_cast<float>(g % 4));
        group->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 360)));
        layer->addChild(group);
    }
    return scene;
}

// Runs the busy scene past the first rounds of every action, so containers have their sizes,
// and one frame of `frame`'s own (a drag's touch down), then times `frame` and counts what it
// allocates.
template <class Frame>
void measure(benchmark::State& state, Frame frame) {
    auto engine = bench::headlessEngine();
    int ticks = 0;
    engine::Director& director = engine->director();
    director.runWithScene(busyScene(ticks));
    for (int i = 0; i < 120; ++i) director.mainLoop(kFrame);
    for (int i = 0; i < 2; ++i) frame(director);
    bench::measureFrames(state, director, [&] { frame(director); });
    benchmark::DoNotOptimize(ticks);
}

// Nothing but time passing: timers, actions, drawing. The goal is no allocation at all.
void steadyFrame(benchmark::State& state) {
    measure(state, [](engine::Director& director) { director.mainLoop(kFrame); });
}

// A finger dragging across the scene (a tool being moved), one move per frame.
void dragFrame(benchmark::State& state) {
    bool down = false;
    float x = 0;
    measure(state, [&](engine::Director& director) {
        x = x >= 600 ? 0 : x + 1;
        director.queueTouches(down ? engine::TouchPhase::Moved : engine::TouchPhase::Began, {{0, {x, 300}}});
        down = true;
        director.mainLoop(kFrame);
    });
}

} // namespace

BENCHMARK(steadyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(dragFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
