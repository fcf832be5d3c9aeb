// The game's own scenes frame by frame, long enough to take in their blinks: the chooser at
// rest, phase one with the brush dragged back and forth, the joystick close-up at rest. Each
// reports what its frames allocate on average; the goal is nothing, blinks included.
#include "BenchFrame.h"

#include "app/Layout.h"
#include "closeups/JoyStickView.h"
#include "patient/CharacterSelection.h"
#include "phase1/Playarea1.h"

#include <functional>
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
    game.touch(engine::TouchPhase::Began, {528, 187});
    game.director().mainLoop(kFrame);
    int frame = 0;
    auto drag = [&] {
        game.touch(engine::TouchPhase::Moved, {520.0f + static_cast<float>(frame++ % 120), 560});
        game.director().mainLoop(kFrame);
    };
    for (int i = 0; i < 2; ++i) drag();
    bench::measureFrames(state, game.director(), drag);
}

void joystickRestFrame(benchmark::State& state) {
    RunningGame game(&JoyStickView::scene);
    bench::measureFrames(state, game.director(), [&] { game.director().mainLoop(kFrame); });
}

} // namespace

// Enough frames for several five-second blinks.
BENCHMARK(chooserFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);
BENCHMARK(phaseOneDragFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);
BENCHMARK(joystickRestFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);
