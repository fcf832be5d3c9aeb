#pragma once

#include <chrono>

// Holds a frame loop to the display's rate. Presenting with vsync already waits for the display;
// where it does not (no vsync on the driver, a software renderer, a frame that had nothing new
// to present) the loop would otherwise spin through hundreds of frames a second.
class FramePacer {
public:
    explicit FramePacer(int framesPerSecond);

    // Sleeps until the next frame is due, one period after the last one was. A loop that fell
    // more than a period behind (a stall, a slow frame) starts counting again from now rather
    // than racing to catch up.
    void waitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration period_;
    Clock::time_point due_;
};
