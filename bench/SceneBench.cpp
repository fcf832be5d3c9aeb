// The game's own scenes frame by frame, long enough to take in their blinks: the chooser at
// rest, phase one with the brush dragged back and forth and with its patient pulling every face,
// the joystick close-up at rest. Each reports what its frames allocate, on average and at worst;
// the goal is nothing, blinks and faces included.
#include "BenchFrame.h"

#include "app/Layout.h"
#include "closeups/JoyStickView.h"
#include "patient/CharacterSelection.h"
#include "phase1/Playarea1.h"

#include <layout/Playarea1.h>

#include <functional>
#include <iterator>
#include <memory>

namespace {

using bench::kFrame;

struct RunningGame {
    std::unique_ptr<engine::Engine> engine = bench::headlessEngine(PELLWICK_ASSET_DIR);
    engine::Director& director() { return engine->director(); }

    explicit RunningGame(engine::ScenePtr (*build)()) {
        director().runWithScene(build());
        // Past the first blink, so every container has grown to its size.
        for (int i = 0; i < 400; ++i) director().mainLoop(kFrame);
    }
    void touch(engine::TouchPhase phase, engine::Point canvas) {
        director().queueTouches(phase, {{0, director().convertToView(layout::toPoints(canvas))}});
    }
};

void chooserFrame(benchmark::State& state) {
    RunningGame game(&CharacterSelection::scene);
    bench::measureFrames(state, game.director(), [&] { game.director().mainLoop(kFrame); });
}

// The brush picked up and dragged back and forth, one move a frame; the first moves, before
// measuring, give the input buffers their room.
void phaseOneDragFrame(benchmark::State& state) {
    RunningGame game(&Playarea1::scene);
    game.touch(engine::TouchPhase::Began, layout::playarea1::tool(4).shelfAt);
    game.director().mainLoop(kFrame);
    const layout::Spot foam = layout::playarea1::kBubbles[0];
    int frame = 0;
    auto drag = [&] {
        game.touch(engine::TouchPhase::Moved, {foam.x + static_cast<float>(frame++ % 120), foam.y});
        game.director().mainLoop(kFrame);
    };
    for (int i = 0; i < 2; ++i) drag();
    bench::measureFrames(state, game.director(), drag);
}

// Phase one's patient pulling every face in turn, one every 70 frames, a blink with the eyes sent
// home last; one round before measuring.
void phaseOneExpressionsFrame(benchmark::State& state) {
    RunningGame game(&Playarea1::scene);
    auto* scene = dynamic_cast<Playarea1*>(game.director().runningScene()->children().front().get());
    if (!scene) {
        state.SkipWithError("phase one's scene is not its first child");
        return;
    }
    using Expression = void (Playarea1::*)(float);
    const Expression round[] = {&Playarea1::HappyExpression,       &Playarea1::SadExpression,
                                &Playarea1::ConfusedExpression,    &Playarea1::LeftEyeCloseAnimation,
                                &Playarea1::RightEyeCloseAnimation, &Playarea1::EyeBlinkingExpression};
    constexpr int kApart = 70;
    constexpr int kRound = static_cast<int>(std::size(round)) * kApart;
    int frame = 0;
    auto step = [&] {
        if (frame % kApart == 0) {
            (scene->*round[frame / kApart])(0);
            if (round[frame / kApart] == &Playarea1::EyeBlinkingExpression) scene->NormalEyeRotation();
        }
        frame = (frame + 1) % kRound;
        game.director().mainLoop(kFrame);
    };
    for (int i = 0; i < kRound; ++i) step();
    bench::measureFrames(state, game.director(), step);
}

void joystickRestFrame(benchmark::State& state) {
    RunningGame game(&JoyStickView::scene);
    bench::measureFrames(state, game.director(), [&] { game.director().mainLoop(kFrame); });
}

} // namespace

// Enough frames for several five-second blinks.
BENCHMARK(chooserFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);
BENCHMARK(phaseOneDragFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);
BENCHMARK(phaseOneExpressionsFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);
BENCHMARK(joystickRestFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);
