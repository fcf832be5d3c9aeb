// What a child and a parent feel of the shipped program, in one run, each figure against its goal:
// the shipped program in a real window (Xvfb) on the GL and the software renderer, watched from
// outside by the frame recorder: the longest frame at each scene change of a whole treatment, the
// draw calls and allocations of its frames, the CPU an idle window burns on the home screen, the
// chooser and phase one; the engine's drawing CPU on GL against the same calls replayed in plain
// SDL (render_bench); the heap allocations of the treatment's frames through the desktop host's
// own audio, log and services in this process; the bytes of the assets; and the cold start to a
// first presented frame against a bare SDL program.
#include "AllocationCounter.h"
#include "WindowRuns.h"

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
constexpr double kIdleCpuGoal = 0.08;
// GL idle on a screen that moves, against GL idle on the home screen.
constexpr double kIdleGlGoal = 1.5;
constexpr double kColdStartGoal = 1.5;
constexpr std::uintmax_t kAssetBytesGoal = 4'000'000;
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

// The two renderers a window has, by SDL's name and ours.
constexpr std::pair<const char*, const char*> kRenderers[] = {{"software", "software"}, {"opengl", "GL"}};

std::string folderFor(const std::string& name) { return freshFolder(name).string(); }

struct WindowSummary {
    double presentsPerFrame = 0, drawCallsPerPresent = 0, allocationsPerFrame = 0;
    long worstAllocations = 0;
};

// Over the recorded frames [from, to) that `counted` accepts.
template <typename Counted>
WindowSummary summarise(const std::vector<bench::RecordedFrame>& frames, std::size_t from, std::size_t to, Counted counted) {
    WindowSummary summary;
    std::size_t count = 0, presents = 0;
    long draws = 0, allocations = 0;
    for (std::size_t i = from; i < std::min(to, frames.size()); ++i) {
        if (!counted(i)) continue;
        ++count;
        presents += frames[i].presented ? 1 : 0;
        draws += frames[i].drawCalls;
        allocations += frames[i].allocations;
        summary.worstAllocations = std::max(summary.worstAllocations, frames[i].allocations);
    }
    if (count == 0) return summary;
    summary.presentsPerFrame = static_cast<double>(presents) / static_cast<double>(count);
    summary.drawCallsPerPresent = presents ? static_cast<double>(draws) / static_cast<double>(presents) : 0;
    summary.allocationsPerFrame = static_cast<double>(allocations) / static_cast<double>(count);
    return summary;
}

void reportIdle(std::vector<bench::VirtualDisplay>& displays) {
    constexpr auto kSettle = std::chrono::seconds(10);
    constexpr auto kIdle = std::chrono::seconds(30);
    const std::string home = "wait 2\ntap 398 157\nwait 100000\n";
    const std::string chooser = home.substr(0, home.rfind("wait")) + "wait 3\ntap 406 385\nwait 100000\n";
    const std::string phaseOne = chooser.substr(0, chooser.rfind("wait")) + "wait 3\ntap 607 651\nwait 2\ntap 300 600\nwait 100000\n";
    const std::pair<const char*, const std::string*> screens[] = {{"home", &home}, {"chooser", &chooser}, {"phase one", &phaseOne}};
    struct Idle {
        const char* renderer;
        const char* screen;
        std::unique_ptr<bench::WindowRun> run;
        double before = 0, after = 0;
        std::string last;
    };
    std::vector<Idle> runs;
    std::size_t display = 0;
    for (const auto& [sdlName, renderer] : kRenderers)
        for (const auto& [screen, script] : screens)
            runs.push_back({renderer, screen,
                            std::make_unique<bench::WindowRun>(displays[display++], sdlName,
                                                               folderFor(std::string("idle-") + sdlName + "-" + std::to_string(display)),
                                                               *script)});
    std::this_thread::sleep_for(kSettle);
    const auto start = Clock::now();
    for (Idle& idle : runs) idle.before = idle.run->cpuSeconds();
    std::this_thread::sleep_for(kIdle);
    const double wall = msSince(start) / 1000;
    for (Idle& idle : runs) idle.after = idle.run->cpuSeconds();
    const auto end = Clock::now();
    const auto ns = [](Clock::time_point t) { return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count(); };
    std::printf("Idle in a window (Xvfb) for %.0f s, CPU-seconds a second, every thread (goal at most %.2f on software, "
                "on GL at most %.1f x home's), presents a second, draw calls a present and allocations a frame of the main thread:\n",
                wall, kIdleCpuGoal, kIdleGlGoal);
    double glHome = 0;
    for (Idle& idle : runs) {
        idle.run->finish(true);
        const double rate = (idle.after - idle.before) / wall;
        const auto frames = idle.run->frames();
        const auto scenes = idle.run->scenes();
        const WindowSummary summary = summarise(frames, 0, frames.size(), [&](std::size_t i) {
            return frames[i].startNs >= ns(start) && frames[i].startNs < ns(end);
        });
        const bool software = std::string(idle.renderer) == "software";
        if (!software && std::string(idle.screen) == "home") glHome = rate;
        std::string verdictText;
        if (software) verdictText = verdict(rate <= kIdleCpuGoal);
        else if (std::string(idle.screen) != "home")
            verdictText = std::string(verdict(rate <= kIdleGlGoal * glHome)) + " (" + std::to_string(rate / glHome).substr(0, 4) + " x home)";
        std::printf("  %-8s %-9s %.3f %-22s %5.1f presents/s, %4.1f draw calls a present, %5.1f allocations a frame "
                    "(worst %ld), on %s\n",
                    idle.renderer, idle.screen, rate, verdictText.c_str(), summary.presentsPerFrame * 60.0,
                    summary.drawCallsPerPresent, summary.allocationsPerFrame, summary.worstAllocations,
                    scenes.empty() ? "no scene" : scenes.back().scene.c_str());
    }
}

// The whole treatment as a script for a window: taken at the pace of the wall clock, with the
// first scene given time to come, and no screenshots or dumps (the player's program takes none).
std::string treatmentForAWindow() {
    std::ifstream in(PELLWICK_SCRIPT);
    std::string script, line;
    bool first = true;
    while (std::getline(in, line)) {
        if (line.starts_with("screenshot") || line.starts_with("dump")) continue;
        if (first && line.starts_with("frames")) line = "wait 2";
        if (line.starts_with("frames") || line.starts_with("wait") || line.starts_with("tap")) first = false;
        script += line + "\n";
    }
    return script;
}

void reportTreatmentInWindows(std::vector<bench::VirtualDisplay>& displays) {
    const std::string script = treatmentForAWindow();
    std::vector<std::unique_ptr<bench::WindowRun>> runs;
    for (std::size_t i = 0; i < std::size(kRenderers); ++i)
        runs.push_back(std::make_unique<bench::WindowRun>(displays[i], kRenderers[i].first,
                                                          folderFor(std::string("treatment-") + kRenderers[i].first), script));
    for (auto& run : runs) run->finish(false);
    std::printf("Scene changes of a whole treatment in a window (Xvfb), both renderers at once, the program as shipped: "
                "the longest frame (start to start) from %zu frames before each change to %zu after (goal at most %.1f ms):\n",
                kFramesBeforeChange, kFramesAfterChange, kLongestChangeFrameMs);
    std::vector<std::vector<bench::RecordedFrame>> frames;
    std::vector<std::vector<bench::SceneEntry>> scenes;
    for (auto& run : runs) {
        frames.push_back(run->frames());
        scenes.push_back(run->scenes());
    }
    if (scenes[0].size() != scenes[1].size()) std::printf("  the two runs saw different scenes: %zu and %zu changes\n", scenes[0].size(), scenes[1].size());
    std::printf("  %-24s %12s %12s\n", "", kRenderers[0].second, kRenderers[1].second);
    std::vector<double> worst(runs.size(), 0);
    std::vector<int> over(runs.size(), 0);
    std::vector<std::vector<bool>> nearChange;
    for (std::size_t r = 0; r < runs.size(); ++r) nearChange.emplace_back(frames[r].size(), false);
    const auto longestAround = [&](std::size_t r, std::size_t change) {
        const auto& f = frames[r];
        double longest = 0;
        if (scenes[r].size() <= change || scenes[r][change].frame == 0) return longest;
        const std::size_t at = scenes[r][change].frame - 1;
        const std::size_t from = at > kFramesBeforeChange ? at - kFramesBeforeChange : 0;
        for (std::size_t i = from; i + 1 < f.size() && i <= at + kFramesAfterChange; ++i) {
            longest = std::max(longest, static_cast<double>(f[i + 1].startNs - f[i].startNs) / 1e6);
            nearChange[r][i] = true;
        }
        return longest;
    };
    for (std::size_t change = 0; change < std::max(scenes[0].size(), scenes[1].size()); ++change) {
        const std::string name = change < scenes[0].size() ? scenes[0][change].scene : scenes[1][change].scene;
        std::printf("  %-24s", name.c_str());
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const double longest = longestAround(r, change);
            worst[r] = std::max(worst[r], longest);
            over[r] += longest > kLongestChangeFrameMs ? 1 : 0;
            std::printf(" %9.1f ms", longest);
        }
        std::printf("\n");
    }
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const auto& f = frames[r];
        const WindowSummary steady = summarise(f, 0, f.size(), [&](std::size_t i) { return !nearChange[r][i]; });
        std::printf("  %-8s longest %.1f ms, %d of %zu changes over the goal, %s the goal; frames that change no scene: "
                    "%.0f%% presented, %.1f draw calls a present, %.1f allocations a frame (worst %ld)\n",
                    kRenderers[r].second, worst[r], over[r], scenes[r].size(), verdict(over[r] == 0),
                    steady.presentsPerFrame * 100, steady.drawCallsPerPresent, steady.allocationsPerFrame,
                    steady.worstAllocations);
    }
}

// The engine's drawing on GL against the same picture replayed in plain SDL (render_bench, which
// interleaves the two frame by frame).
void reportGlAgainstReplay() {
    constexpr double kGoal = 1.15;
    std::printf("GL main-thread CPU of a frame against the same calls replayed in plain SDL (goal at most %.2f):\n", kGoal);
    std::fflush(stdout);
    FILE* run = popen("'" RENDER_BENCH_PROGRAM "' --cpu-against-replay offscreen", "r");
    if (!run) return;
    char line[1024];
    while (std::fgets(line, sizeof line, run)) std::printf("  %s", line);
    pclose(run);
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
    std::vector<bench::VirtualDisplay> displays;
    for (int i = 0; i < 6; ++i)
        if (auto display = bench::VirtualDisplay::start()) displays.push_back(std::move(*display));
    if (displays.size() == 6) {
        reportIdle(displays);
        reportTreatmentInWindows(displays);
    } else {
        std::printf("In a window: not measured, Xvfb could not be started (scripts/setup installs it)\n");
    }
    displays.clear();
    reportGlAgainstReplay();
    reportTreatment(false);
    fs::remove_all(fs::temp_directory_path() / ("pellwick-play-bench-" + std::to_string(getpid())));
    return 0;
}
