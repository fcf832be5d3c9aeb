/*
 * Sets up a headless engine and measures how many heap allocations a frame makes. The engine's log
 * lines are dropped, and the figures are differences of the program-wide allocation counter, so
 * whatever else allocates during a frame is counted with it.
 */
#include "BenchFrame.h"

#include "AllocationCounter.h"

#include <engine/Log.h>
#include <engine/headless/HeadlessPlatform.h>
#include <engine/headless/RecordingAudio.h>

#include <algorithm>

namespace bench {

namespace {
class DroppedLog : public engine::LogSink {
public:
    void write(std::string_view) override {}
};
} // namespace

std::unique_ptr<engine::Engine> headlessEngine(const std::filesystem::path& assets) {
    auto headless = engine::headless::makeHeadlessPlatform(assets, std::filesystem::temp_directory_path());
    headless.platform.log = std::make_unique<DroppedLog>();
    auto made = std::make_unique<engine::Engine>(std::move(headless.platform));
    made->director().setFrameSize({640, 960});
    return made;
}

void measureFrames(benchmark::State& state, engine::Director& director, const std::function<void()>& frame) {
    const std::uint64_t before = allocationCount();
    // Building the engine already goes through operator new, so a count still at 0 means nothing
    // is counting.
    if (before == 0) {
        state.SkipWithError("the allocation counter is not linked in");
        return;
    }
    // The headless audio remembers every call for the tests; emptied each frame, its list keeps
    // its room, so its growing history is not counted as the game's.
    auto* recording = dynamic_cast<engine::headless::RecordingAudio*>(&engine::Engine::current().audio());
    if (recording) recording->clearCalls();
    std::uint64_t worst = 0;
    for (auto _ : state) {
        const std::uint64_t start = allocationCount();
        frame();
        if (recording) recording->clearCalls();
        // The difference is taken for each frame, so one heavy frame shows here even when the
        // average hides it.
        worst = std::max(worst, allocationCount() - start);
    }
    const std::uint64_t allocations = allocationCount() - before;
    // kAvgIterations divides by the number of frames run: 300 allocations over 100 frames are
    // reported as 3.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["worst_frame_allocs"] = static_cast<double>(worst);
    state.counters["quads"] = static_cast<double>(director.renderQueue().quads().size());
}

} // namespace bench
