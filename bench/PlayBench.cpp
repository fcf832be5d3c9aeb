// What a child and a parent feel of the shipped program, in one run, each figure against its goal:
// the longest frame at each scene change of a whole treatment on the software renderer; the heap
// allocations of that treatment's other frames, played through the desktop host's own audio, log
// and services with no trace open; the CPU an idle window burns on the home screen and the chooser;
// the bytes of the assets; and the cold start to a first presented frame against a bare SDL program.
#include "AllocationCounter.h"

#include "DesktopHost.h"
#include "DesktopServices.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "Trace.h"
#include "TracingAudio.h"

#include "app/GameScene.h"
#include "app/Layout.h"
#include "flow/GameApplication.h"
#include "flow/HostEntryPoints.h"
#include "shared/HostMessages.h"

#include <engine/Engine.h>
#include <engine/desktop/FileUserDefaults.h>
#include <engine/sdl/DecodeWorkers.h>
#include <engine/sdl/SdlAudio.h>
#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlTextureLoader.h>
#include <engine/sdl/SdlVideo.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kLongestChangeFrameMs = 2 * 16.7;
constexpr double kIdleCpuGoal = 0.15;
constexpr double kColdStartGoal = 1.5;
constexpr std::uintmax_t kAssetBytesGoal = 5'000'000;
// Frames around a scene change that belong to it: decoding ahead may upload before the swap.
constexpr std::size_t kFramesBeforeChange = 90;
constexpr std::size_t kFramesAfterChange = 10;
constexpr int kReportedSites = 40;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const char* verdict(bool met) { return met ? "meets" : "MISSES"; }

fs::path freshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("pellwick-play-bench-" + std::to_string(getpid())) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Standard error goes nowhere while it lives: the game logs a line per move.
class QuietStderr {
public:
    QuietStderr() : saved_(dup(2)) {
        std::fflush(stderr);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

// The game on the platform the desktop program gives it (SDL textures, the SDL renderer, the
// tracing audio over SDL_mixer, the desktop log, device, analytics and host, the store on
// disk), with no trace open, images decoded ahead as in a window, in a window nobody sees on
// the software renderer, driven by a script with fixed 1/60 s steps.
class ScriptedGame : public ScriptContext {
public:
    explicit ScriptedGame(const fs::path& dataFolder) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        video_ = engine::sdl::SdlVideo::open({.width = 640, .height = 960, .headless = true, .vsync = false});
        if (!video_) return;
        const engine::AssetCatalog catalog(PELLWICK_ASSET_DIR);
        engine::Platform platform;
        // Decoding images and sounds on the pool of workers, as the windowed program does.
        const auto workers = std::make_shared<engine::sdl::DecodeWorkers>();
        platform.textures = std::make_unique<engine::sdl::SdlTextureLoader>(video_->renderer(), catalog, workers);
        platform.audio = std::make_unique<TracingAudio>(std::make_unique<engine::sdl::SdlAudio>(catalog, workers), trace_);
        platform.userDefaults = std::make_unique<engine::desktop::FileUserDefaults>(dataFolder / "userdefaults.json");
        platform.analytics = std::make_unique<DesktopAnalytics>(trace_);
        platform.log = std::make_unique<DesktopLog>(trace_);
        platform.device = std::make_unique<DesktopDevice>("en", dataFolder, trace_);
        platform.renderer = std::make_unique<engine::sdl::SdlRenderer>(video_->renderer());
        platform.assets = catalog;
        platform.settings = GameApplication::platformSettings();
        engine_ = std::make_unique<engine::Engine>(std::move(platform));
        engine_->director().setFrameSize(video_->drawableSize());
        host_ = std::make_unique<DesktopHost>(trace_, dataFolder, [this] { quit_ = true; });
        Host::install(host_.get());
        app_ = std::make_unique<GameApplication>();
    }
    ~ScriptedGame() override {
        app_.reset();
        engine_.reset();
        Host::install(nullptr);
    }
    ScriptedGame(const ScriptedGame&) = delete;
    ScriptedGame& operator=(const ScriptedGame&) = delete;

    bool launch() { return engine_ && engine_->launch(*app_); }
    engine::Director& director() { return engine_->director(); }
    bool quitAsked() const { return quit_; }
    void advance() { clock_ += kFrame; }

    void touch(engine::TouchPhase phase, engine::Point canvas, int finger) override {
        director().queueTouches(phase, {{finger, director().convertToView(layout::toPoints(canvas))}});
    }
    void back() override { director().queueBackKey(); }
    void message(const std::string& json) override { deliverHostMessage(json, engine_->messageCenter()); }
    void entryPoint(const std::string& name, const std::string& text) override { callEntryPoint(name, text); }
    void background() override { app_->didEnterBackground(); }
    void foreground() override { app_->willEnterForeground(); }
    // The player's program takes no pictures: what screenshots cost is no frame's.
    void screenshot(const fs::path&) override {}
    void dump(const fs::path&) override {}
    double time() const override { return clock_; }

private:
    Trace trace_;
    std::unique_ptr<engine::sdl::SdlVideo> video_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<GameApplication> app_;
    double clock_ = 0;
    bool quit_ = false;
};

struct FrameRecord {
    double ms;
    std::uint64_t allocations;
    // A change was on its way at the frame's end: its scene built, its files decoding.
    bool changing;
};
struct ChangeRecord {
    std::size_t frame;
    std::string scene;
};

// Allocations between frames (the script's own work) belong to no frame.
constexpr std::uint64_t kBetweenFrames = ~std::uint64_t{0};

// The whole treatment, every frame's time and allocations and each scene change.
bool playWholeTreatment(std::vector<FrameRecord>& frames, std::vector<ChangeRecord>& changes) {
    std::ifstream in(PELLWICK_SCRIPT);
    auto parsed = parseScript(in);
    if (!std::holds_alternative<Script>(parsed)) return false;
    ScriptPlayer script(std::move(std::get<Script>(parsed)));
    const QuietStderr quiet;
    ScriptedGame game(freshFolder("treatment"));
    game.director().setSceneObserver([&](engine::SceneChange, engine::Scene& running) {
        changes.push_back({frames.size(), screenClassName(running)});
    });
    if (!game.launch()) return false;
    frames.reserve(20000);
    // A window's frames take a display's frame: these do not, so while a change waits for its
    // files the script waits too, as a child would, and then plays on in step.
    while (!game.quitAsked()) {
        const bool waiting = game.director().changeWaiting();
        if (!waiting && !script.beforeFrame(game)) break;
        bench::setAllocationFrame(frames.size());
        const std::uint64_t allocationsBefore = bench::allocationCount();
        const auto start = Clock::now();
        game.director().mainLoop(kFrame);
        const double ms = msSince(start);
        bench::setAllocationFrame(kBetweenFrames);
        frames.push_back({ms, bench::allocationCount() - allocationsBefore, game.director().changeWaiting()});
        if (!waiting) game.advance();
    }
    return true;
}

// With `sites`, the call stack of every allocation is recorded and those of the frames that
// change no scene are named at the end (slow: for finding them, not for timing).
void reportTreatment(bool sites) {
    std::vector<FrameRecord> frames;
    std::vector<ChangeRecord> changes;
    bench::recordAllocationSites(sites);
    const bool played = playWholeTreatment(frames, changes);
    bench::recordAllocationSites(false);
    if (!played) {
        std::printf("whole treatment: could not be played (%s)\n", PELLWICK_SCRIPT);
        return;
    }
    std::printf("Scene changes of a whole treatment, software renderer, longest frame within %zu frames before "
                "and %zu after (goal at most %.1f ms):\n",
                kFramesBeforeChange, kFramesAfterChange, kLongestChangeFrameMs);
    // The frames of a change: from the one that built its scene to the one that made it.
    std::vector<bool> nearChange(frames.size(), false);
    for (std::size_t i = 0; i < frames.size(); ++i) nearChange[i] = frames[i].changing;
    double worstChange = 0;
    for (const ChangeRecord& change : changes) {
        const std::size_t from = change.frame > kFramesBeforeChange ? change.frame - kFramesBeforeChange : 0;
        const std::size_t to = std::min(frames.size(), change.frame + kFramesAfterChange + 1);
        double longest = 0;
        long at = 0;
        for (std::size_t i = from; i < to; ++i)
            if (frames[i].ms > longest) {
                longest = frames[i].ms;
                at = static_cast<long>(i) - static_cast<long>(change.frame);
            }
        if (change.frame < frames.size()) nearChange[change.frame] = true;
        worstChange = std::max(worstChange, longest);
        std::printf("  frame %6zu  %-20s %7.1f ms (frame %+ld)\n", change.frame, change.scene.c_str(), longest, at);
    }
    std::printf("  longest: %.1f ms, %s the goal\n", worstChange, verdict(worstChange <= kLongestChangeFrameMs));

    std::uint64_t steadyAllocations = 0, worst = 0, allocatingFrames = 0, steadyFrames = 0, changeAllocations = 0;
    std::vector<std::size_t> firstAllocating;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (nearChange[i]) {
            changeAllocations += frames[i].allocations;
            continue;
        }
        ++steadyFrames;
        steadyAllocations += frames[i].allocations;
        worst = std::max(worst, frames[i].allocations);
        if (frames[i].allocations == 0) continue;
        ++allocatingFrames;
        if (firstAllocating.size() < 8) firstAllocating.push_back(i);
    }
    std::vector<double> times;
    for (const FrameRecord& frame : frames) times.push_back(frame.ms);
    std::printf("Frames of the whole treatment: %zu, median %.2f ms on the software renderer\n", frames.size(),
                median(times));
    std::printf("Heap allocations, desktop host's audio, log and services, no trace (goal 0 a frame):\n"
                "  %.3f a frame over %llu frames that change no scene (worst %llu, %llu frames allocate), %s the goal\n"
                "  %llu in the %zu frames that change the scene\n",
                steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0,
                static_cast<unsigned long long>(steadyFrames), static_cast<unsigned long long>(worst),
                static_cast<unsigned long long>(allocatingFrames), verdict(steadyAllocations == 0),
                static_cast<unsigned long long>(changeAllocations),
                static_cast<std::size_t>(std::count(nearChange.begin(), nearChange.end(), true)));
    for (std::size_t i : firstAllocating)
        std::printf("  frame %zu: %llu allocations\n", i, static_cast<unsigned long long>(frames[i].allocations));
    if (!sites) return;
    std::fflush(stdout);
    bench::printAllocationSites(stdout, [&](std::uint64_t frame) { return frame < frames.size() && !nearChange[frame]; },
                                kReportedSites);
}

// The game program as a player starts it, in a window (on the given video driver), running
// the given script.
pid_t startProgram(const char* program, const char* driver, const std::string& name, const std::string& script) {
    const fs::path folder = freshFolder(name);
    const fs::path scriptFile = folder / "script.txt";
    std::ofstream(scriptFile) << script;
    const std::string data = (folder / "data").string(), scriptPath = scriptFile.string();
    const pid_t child = fork();
    if (child != 0) return child;
    setenv("SDL_VIDEODRIVER", driver, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    if (script.empty())
        execl(program, program, static_cast<char*>(nullptr));
    else
        execl(program, program, "--data-dir", data.c_str(), "--script", scriptPath.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// User and system CPU seconds the process has used, all its threads.
double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i)
        if (i >= 12) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void reportIdle() {
    constexpr auto kSettle = std::chrono::seconds(6);
    constexpr auto kIdle = std::chrono::seconds(30);
    const std::string home = "frames 2\ntap 398 157\nwait 100000\n";
    const std::string chooser = "frames 2\ntap 398 157\nwait 1.2\ntap 406 385\nwait 100000\n";
    struct Idle {
        const char* driver;
        const char* renderer;
        const char* screen;
        pid_t pid;
        double before = 0, after = 0;
    };
    std::vector<Idle> runs;
    for (const auto& [driver, renderer] : {std::pair{"dummy", "software"}, std::pair{"offscreen", "GL"}})
        for (const auto& [screen, script] : {std::pair{"home", &home}, std::pair{"chooser", &chooser}})
            runs.push_back({driver, renderer, screen,
                            startProgram(PELLWICK_PROGRAM, driver, std::string("idle-") + driver + screen, *script)});
    std::this_thread::sleep_for(kSettle);
    const auto start = Clock::now();
    for (Idle& run : runs) run.before = cpuSeconds(run.pid);
    std::this_thread::sleep_for(kIdle);
    const double wall = msSince(start) / 1000;
    for (Idle& run : runs) run.after = cpuSeconds(run.pid);
    for (Idle& run : runs) {
        kill(run.pid, SIGTERM);
        waitpid(run.pid, nullptr, 0);
    }
    std::printf("Idle in a window for %.0f s, CPU-seconds a second (goal at most %.2f on software; GL reported):\n", wall,
                kIdleCpuGoal);
    for (const Idle& run : runs) {
        const double rate = (run.after - run.before) / wall;
        std::printf("  %-8s %-7s %.3f%s\n", run.renderer, run.screen, rate,
                    std::string(run.driver) == "dummy" ? (rate <= kIdleCpuGoal ? "  meets" : "  MISSES") : "");
    }
}

double bareToExitMs(const char* driver) {
    const auto start = Clock::now();
    const pid_t child = startProgram(BARE_SDL_PROGRAM, driver, "bare", "");
    waitpid(child, nullptr, 0);
    return msSince(start);
}

// From starting the game program to the end of its first presented frame: its script dumps the
// scene right after that frame, and the run is cut short there (its exit, which writes the store
// to disk and joins its threads, is no part of starting).
double gameToFirstFrameMs(const char* driver) {
    const fs::path dump = fs::temp_directory_path() / ("pellwick-play-bench-" + std::to_string(getpid())) / "first-frame.json";
    fs::remove(dump);
    const auto start = Clock::now();
    const pid_t child = startProgram(PELLWICK_PROGRAM, driver, "cold", "frames 1\ndump " + dump.string() + "\nquit\n");
    while (!fs::exists(dump) && waitpid(child, nullptr, WNOHANG) == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    const double ms = msSince(start);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return ms;
}

void reportColdStart() {
    constexpr int kRounds = 7;
    std::printf("Cold start to the first presented frame (the bare program: to its exit), median of %d, interleaved "
                "(goal at most %.1f x bare SDL):\n",
                kRounds, kColdStartGoal);
    for (const auto& [driver, renderer] : {std::pair{"offscreen", "GL"}, std::pair{"dummy", "software"}}) {
        std::vector<double> bare, game;
        for (int round = 0; round < kRounds; ++round) {
            bare.push_back(bareToExitMs(driver));
            game.push_back(gameToFirstFrameMs(driver));
        }
        const double ratio = median(game) / median(bare);
        std::printf("  %-8s game %.0f ms, bare SDL %.0f ms: %.2f x, %s the goal\n", renderer, median(game), median(bare),
                    ratio, verdict(ratio <= kColdStartGoal));
    }
}

void reportAssetBytes() {
    std::map<std::string, std::pair<std::uintmax_t, int>> byKind;
    std::uintmax_t total = 0;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(PELLWICK_ASSET_DIR)) {
        if (!entry.is_regular_file()) continue;
        const std::uintmax_t bytes = entry.file_size();
        auto& kind = byKind[entry.path().extension().string()];
        kind.first += bytes;
        ++kind.second;
        total += bytes;
        ++files;
    }
    std::printf("Assets: %.2f MB in %d files (goal at most %.1f MB), %s the goal\n", static_cast<double>(total) / 1e6,
                files, static_cast<double>(kAssetBytesGoal) / 1e6, verdict(total <= kAssetBytesGoal));
    for (const auto& [extension, kind] : byKind)
        std::printf("  %-6s %8.2f MB in %d files\n", extension.c_str(), static_cast<double>(kind.first) / 1e6, kind.second);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--allocation-sites") {
        reportTreatment(true);
        return 0;
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: play_bench [--allocation-sites]\n");
        return 2;
    }
    reportAssetBytes();
    reportColdStart();
    reportIdle();
    reportTreatment(false);
    fs::remove_all(fs::temp_directory_path() / ("pellwick-play-bench-" + std::to_string(getpid())));
    return 0;
}
