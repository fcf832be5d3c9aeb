/*
 * Spaces frames by a running deadline: a small delay is made up by shorter waits, while falling
 * over one period behind restarts the schedule from now.
 */
#include "FramePacer.h"

#include <algorithm>
#include <thread>

FramePacer::FramePacer(int framesPerSecond)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / std::max(framesPerSecond, 1)))),
      due_(Clock::now()) {}

void FramePacer::waitForNextFrame() {
    const auto now = Clock::now();
    due_ += period_;
    if (due_ + period_ < now)
        due_ = now;
    else if (due_ > now)
        std::this_thread::sleep_until(due_);
}
