// What persisting the store costs the frame: the end-of-frame write of the game's keys with the
// sync handed to the background, and the same with the sync inline (what a platform without
// threads pays). The sync leaves the frame path because it costs more than a millisecond.
#include <engine/desktop/FileUserDefaults.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <random>
#include <string>

namespace {

using engine::desktop::FileUserDefaults;
using engine::desktop::SyncMode;

// A folder beside the build tree's other files, on the disk the game would use.
struct Folder {
    std::filesystem::path path;
    Folder() {
        std::random_device seed;
        const char* where = std::getenv("PELLWICK_BENCH_DIR");
        path = std::filesystem::path(where ? where : std::filesystem::current_path().string()) /
               ("pellwick-store-bench-" + std::to_string(seed()));
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

// The game's progress keys and a few more, as the chooser leaves them.
void fill(FileUserDefaults& store) {
    for (int i = 0; i < 12; ++i)
        for (const char* prefix : {"Injury_", "Joystick_Injury_", "PlayArea2_", "PlayArea1_"})
            store.setBool(prefix + std::to_string(i) + "_Cleared", false);
    store.setFloat("Scale_Ratio", 1.0f);
    store.setInt("Emoji", 0);
    store.endFrame();
}

// One write per frame, a frame apart (the rest of the frame untimed), as a drag that treats
// something on every frame would write; the slowest frame is reported beside the mean.
void endOfFrameWrite(benchmark::State& state, SyncMode mode) {
    Folder folder;
    FileUserDefaults store(folder.path / "userdefaults.json", mode);
    fill(store);
    bool value = false;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store.setBool("isDoneBrush", value = !value);
        store.endFrame();
        slowest = std::max(slowest, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::microseconds(16'667));
        state.ResumeTiming();
    }
    state.counters["slowest_us"] = slowest;
}

void BM_FrameWriteSyncInBackground(benchmark::State& state) { endOfFrameWrite(state, SyncMode::Background); }
void BM_FrameWriteSyncInline(benchmark::State& state) { endOfFrameWrite(state, SyncMode::Inline); }

BENCHMARK(BM_FrameWriteSyncInBackground)->Unit(benchmark::kMicrosecond)->Iterations(300)->UseRealTime();
BENCHMARK(BM_FrameWriteSyncInline)->Unit(benchmark::kMicrosecond)->Iterations(300)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
