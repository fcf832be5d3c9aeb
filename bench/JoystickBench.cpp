// The joystick close-up while the zoomer is steered: `flying` every frame and the joystick's
// step on every finger move, with its triangle tests and log lines, must allocate nothing.
#include "BenchFrame.h"

#include "closeups/JoyStickView.h"

#include <engine/Touch.h>

#include <array>
#include <cmath>
#include <memory>

namespace {

using bench::kFrame;

// The close-up running with a finger down on its knob, moved straight to the scene's handler.
class SteeredJoystick {
public:
    SteeredJoystick() {
        engine::ScenePtr scene = JoyStickView::scene();
        view_ = dynamic_cast<JoyStickView*>(scene->children().front().get());
        director().runWithScene(std::move(scene));
        director().mainLoop(kFrame);
        const engine::Point centre = view_->joystick.joystickCenter;
        finger_ = std::make_unique<engine::Touch>(0, viewOf(centre), centre);
        touches_ = {finger_.get()};
        view_->touchesBegan(touches_);
        // Round the eight sides at two thirds of the radius.
        for (std::size_t i = 0; i < pushes_.size(); ++i) {
            const double angle = static_cast<double>(i) * M_PI / 4;
            const float reach = view_->joystick.joystickRadius * 2 / 3;
            pushes_[i] = centre + engine::Point{reach * static_cast<float>(std::cos(angle)),
                                                reach * static_cast<float>(std::sin(angle))};
        }
        push(0);
        for (int i = 0; i < 120; ++i) director().mainLoop(kFrame);
    }

    engine::Director& director() { return engine_->director(); }
    void push(std::size_t side) {
        const engine::Point to = pushes_[side % pushes_.size()];
        finger_->moveTo(viewOf(to), to);
        view_->touchesMoved(touches_);
    }

private:
    engine::Point viewOf(engine::Point world) { return director().convertToView(world); }

    std::unique_ptr<engine::Engine> engine_ = bench::headlessEngine(PELLWICK_ASSET_DIR);
    JoyStickView* view_ = nullptr;
    std::unique_ptr<engine::Touch> finger_;
    engine::TouchSet touches_;
    std::array<engine::Point, 8> pushes_{};
};

// The finger held on one side: the zoomer flies (or is held at the window's edge) every frame.
void joystickHeldFrame(benchmark::State& state) {
    SteeredJoystick joystick;
    bench::measureFrames(state, joystick.director(), [&] { joystick.director().mainLoop(kFrame); });
}

// The finger swinging round the joystick, one move per frame, a new side every ten frames.
void joystickSteeringFrame(benchmark::State& state) {
    SteeredJoystick joystick;
    std::size_t frame = 0;
    bench::measureFrames(state, joystick.director(), [&] {
        joystick.push(frame++ / 10);
        joystick.director().mainLoop(kFrame);
    });
}

} // namespace

BENCHMARK(joystickHeldFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(joystickSteeringFrame)->Unit(benchmark::kMicrosecond);
