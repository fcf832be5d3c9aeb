/*
 * Runs the game on a desktop: run() has start() check the options and build everything, then loops
 * over window events, standard input lines, the script and one engine frame until something asks
 * it to stop. start() builds in order of need, with the folder's lock before the store that
 * consults it and the window before the engine that draws in it. A script acts through the
 * ScriptContext methods, on the same director and message center as real input. trace_ is shared
 * by the log, audio, analytics, device and host, so it has to outlive them.
 */
#include "DesktopApp.h"

#include "DataFolderLock.h"
#include "DesktopHost.h"
#include "DesktopServices.h"
#include "Environment.h"
#include "NodeDump.h"
#include "PrivateFolder.h"
#include "QuitSignals.h"
#include "StandardInputLines.h"
#include "TracingAudio.h"

#include "app/GameScene.h"
#include "app/Layout.h"
#include "flow/GameApplication.h"
#include "flow/HostEntryPoints.h"
#include "shared/HostMessages.h"

#include <engine/Log.h>
#include <engine/desktop/FileUserDefaults.h>
#include <engine/sdl/DecodeWorkers.h>
#include <engine/sdl/SdlAudio.h>
#include <engine/sdl/SdlInput.h>
#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlTextureLoader.h>
#include <engine/sdl/SdlVideo.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>

#include <sys/stat.h>

namespace {

// The step of a headless frame, however long it really took: 60 frames make one second of game
// time.
constexpr double kFixedStep = 1.0 / 60.0;
// A real frame longer than this (a stall, a debugger) counts as this much game time.
constexpr double kLongestStep = 0.1;

std::filesystem::path defaultAssets() {
#ifdef PELLWICK_DEFAULT_ASSETS
    return PELLWICK_DEFAULT_ASSETS;
#else
    return "assets";
#endif
}

const char* sceneChangeName(engine::SceneChange change) {
    // With no default case, a compiler can warn when an enumerator is added; the return after the
    // switch covers a value outside the list.
    switch (change) {
    case engine::SceneChange::Entered: return "entered";
    case engine::SceneChange::Replaced: return "replaced";
    case engine::SceneChange::Pushed: return "pushed";
    case engine::SceneChange::Popped: return "popped";
    }
    return "changed";
}

nlohmann::json userDefaultFields(const std::string& key, const engine::KeyValueUserDefaults::Value& value) {
    nlohmann::json fields{{"key", key}};
    std::visit(
        [&](auto v) {
            using T = decltype(v);
            // JSON has a single number type, so the stored type is written beside the value.
            // Whatever is neither bool nor int is labelled float.
            fields["type"] = std::is_same_v<T, bool> ? "bool" : std::is_same_v<T, int> ? "int" : "float";
            fields["value"] = v;
        },
        value);
    return fields;
}

} // namespace

// Reports no failure itself: an empty data folder or a trace that did not open stays in its member
// until start() turns it into a message and an exit status. The other members read options_, which
// is declared first, because the parameter has been moved from by then.
DesktopApp::DesktopApp(Options options)
    : options_(std::move(options)), dataFolder_(dataFolder(options_.dataDir).value_or("")),
      assets_(options_.assets.value_or(defaultAssets())) {
    if (options_.trace) trace_ = Trace(*options_.trace);
}

// Users go before what they use. The input handlers call app_, and the engine draws with video_'s
// renderer while its store consults lock_ and writes to trace_, so these resets come before the
// members are destroyed. The host stays installed until the game and the engine are gone, so a
// call they make while closing still finds it, and it is uninstalled before host_ dies. After a
// start that failed early, the resets find null pointers and do nothing.
DesktopApp::~DesktopApp() {
    input_.reset();
    app_.reset();
    engine_.reset();
    Host::install(nullptr);
}

// Needs lock_ and video_, so start() calls it after both are set. The services it returns hold
// references to trace_ and callbacks on this, so the engine that receives them must not outlive
// the app.
engine::Platform DesktopApp::makePlatform() {
    // What the catalog and the store say while they start goes where the game's lines go.
    auto log = std::make_unique<DesktopLog>(trace_);
    const engine::LogBeforeEngine startLog(*log);
    const engine::AssetCatalog catalog(assets_);
    // Done before the store is built on this folder. A folder that cannot be written keeps the
    // modes it has.
    if (lock_->folderWritable()) makePrivate(dataFolder_);
    using engine::desktop::Access;
    auto store = std::make_unique<engine::desktop::FileUserDefaults>(
        dataFolder_ / "userdefaults.json", engine::desktop::SyncMode::Background,
        lock_->folderWritable() ? Access::ReadWrite : Access::ReadOnly);
    // The folder can be deleted while the game runs, so the store gets stillHeld() to ask.
    // Capturing this holds because the destructor resets engine_, the store's owner, while lock_
    // still exists.
    if (lock_->folderWritable()) store->setWriteGuard([this] { return lock_->stillHeld(); });
    store->setWriteObserver([this](const std::string& key, const engine::KeyValueUserDefaults::Value& value) {
        if (trace_.isOpen()) trace_.write("userdefault", userDefaultFields(key, value));
    });
    engine::Platform platform;
    // A window decodes the next scene's images and sounds on one pool of threads while the last
    // scene runs on; headless decodes in place, so every run is the same.
    std::shared_ptr<engine::sdl::DecodeWorkers> workers;
    if (!options_.headless) workers = std::make_shared<engine::sdl::DecodeWorkers>();
    platform.textures = std::make_unique<engine::sdl::SdlTextureLoader>(video_->renderer(), catalog, workers);
    platform.audio = std::make_unique<TracingAudio>(std::make_unique<engine::sdl::SdlAudio>(catalog, workers), trace_);
    platform.userDefaults = std::move(store);
    platform.analytics = std::make_unique<DesktopAnalytics>(trace_);
    // Moving the pointer leaves the DesktopLog at its address, so startLog, which was made from
    // it, is not disturbed.
    platform.log = std::move(log);
    platform.device = std::make_unique<DesktopDevice>(options_.language.value_or(systemLanguage()), dataFolder_, trace_);
    platform.renderer = std::make_unique<engine::sdl::SdlRenderer>(
        video_->renderer(), options_.headless ? engine::sdl::SdlRenderer::Presenting::Never
                                              : engine::sdl::SdlRenderer::Presenting::WhenChanged);
    platform.assets = catalog;
    platform.settings = GameApplication::platformSettings();
    return platform;
}

// The trace, the script and the data folder are checked before a window opens, so a bad argument
// fails without one flashing up. A trace or script that cannot be used, or no data folder to name,
// gives 2; a folder, lock, window or launch that fails gives 1. Whatever was built before a
// failure stays in the members for the destructor.
int DesktopApp::start() {
    if (options_.trace && !trace_.isOpen()) {
        std::fprintf(stderr, "pellwick: cannot write the trace %s\n", options_.trace->string().c_str());
        return 2;
    }
    if (options_.script) {
        std::error_code unreadable;
        std::ifstream in(*options_.script);
        // A folder opens like a file and reads as an empty script.
        if (!in || std::filesystem::is_directory(*options_.script, unreadable)) {
            std::fprintf(stderr, "pellwick: cannot read the script %s\n", options_.script->string().c_str());
            return 2;
        }
        auto parsed = parseScript(in);
        if (auto* error = std::get_if<std::string>(&parsed)) {
            std::fprintf(stderr, "pellwick: script %s, %s\n", options_.script->string().c_str(), error->c_str());
            return 2;
        }
        script_ = std::make_unique<ScriptPlayer>(std::move(std::get<Script>(parsed)));
    }
    if (dataFolder_.empty()) {
        std::fprintf(stderr, "pellwick: neither XDG_DATA_HOME nor HOME names a folder; give one with --data-dir DIR\n");
        return 2;
    }
    // create_directories takes no mode, so it makes only the parents; mkdir then creates the
    // folder itself with 0700 from the start.
    std::error_code error;
    // The folder holds the child's progress and picture: private to the user.
    std::filesystem::create_directories(dataFolder_.parent_path(), error);
    ::mkdir(dataFolder_.c_str(), 0700);
    // This test alone decides: mkdir also fails when the folder already exists, so its result
    // would say little.
    if (!std::filesystem::is_directory(dataFolder_, error)) {
        std::fprintf(stderr, "pellwick: cannot make the data folder %s\n", dataFolder_.string().c_str());
        return 1;
    }
    auto lock = DataFolderLock::take(dataFolder_);
    if (auto* why = std::get_if<std::string>(&lock)) {
        std::fprintf(stderr, "pellwick: %s\n", why->c_str());
        return 1;
    }
    lock_ = std::move(std::get<std::unique_ptr<DataFolderLock>>(lock));
    catchQuitSignals();
    // No sound device is wanted headless, even where one exists.
    if (options_.headless) setenv("SDL_AUDIODRIVER", "dummy", 1);
    video_ = engine::sdl::SdlVideo::open({.width = static_cast<int>(options_.window.width),
                                          .height = static_cast<int>(options_.window.height),
                                          .title = GameApplication::platformSettings().windowTitle,
                                          .headless = options_.headless,
                                          .vsync = !options_.headless});
    if (!video_) {
        std::fprintf(stderr, "pellwick: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    if (!options_.headless) pacer_.emplace(video_->refreshRate());
    engine_ = std::make_unique<engine::Engine>(makePlatform());
    engine_->director().setFrameSize(video_->drawableSize(), video_->pixelsPerWindowUnit());
    // Observed before launch(), so that the first scene is traced as well.
    traceScenes();
    // Quitting only sets a flag. The game may ask for it in the middle of a frame, and run() lets
    // that frame return before it leaves the loop.
    host_ = std::make_unique<DesktopHost>(trace_, dataFolder_, [this] { quit_ = true; });
    // Installed before the game is made, so that anything the game asks of its host finds one from
    // the start.
    Host::install(host_.get());
    app_ = std::make_unique<GameApplication>();
    input_ = std::make_unique<engine::sdl::SdlInput>(
        *video_, engine_->director(),
        engine::sdl::LifecycleHandlers{[this] { enterBackground(); }, [this] { app_->willEnterForeground(); }});
    stdin_ = std::make_unique<StandardInputLines>();
    return engine_->launch(*app_) ? 0 : 1;
}

void DesktopApp::traceScenes() {
    engine_->director().setSceneObserver([this](engine::SceneChange change, engine::Scene& running) {
        trace_.write("scene", {{"change", sceneChangeName(change)}, {"class", screenClassName(running)}});
    });
}

// Passes on the status of a failed start. Every way out of the loop leads to the flush, even a
// failed trace, which then gives 2 instead of 0.
int DesktopApp::run() {
    if (const int failed = start()) return failed;
    auto last = std::chrono::steady_clock::now();
    while (!quit_ && !quitSignalled() && !trace_.failed()) {
        if (!input_->pumpEvents()) break;
        stdin_->startFrame();
        // Lines are delivered one by one in the order they are read, and a quit signal ends the
        // draining, so a flood of input cannot put off the exit.
        for (auto line = stdin_->next(); line && !quitSignalled(); line = stdin_->next())
            deliverHostMessage(*line, engine_->messageCenter());
        // A child cannot touch a scene before it shows: while a change waits for its files, so does
        // the script, and its clock (only a window decodes on the workers, so headless never waits).
        if (script_ && !engine_->director().changeWaiting() && !script_->beforeFrame(*this)) break;
        // A message or a script step may just have set quit_; no further frame runs then.
        if (quit_) break;
        double dt = kFixedStep;
        if (!options_.headless) {
            const auto now = std::chrono::steady_clock::now();
            // A stall of 0.35 s moves the game on by 0.1 s; the rest is dropped, not caught up,
            // because last is set to now.
            dt = std::min(std::chrono::duration<double>(now - last).count(), kLongestStep);
            last = now;
        }
        frame(dt);
    }
    engine_->userDefaults().flush();
    if (trace_.failed()) {
        std::fprintf(stderr, "pellwick: cannot write the trace %s\n", options_.trace->string().c_str());
        return 2;
    }
    constexpr double kMiB = 1024.0 * 1024.0;
    engine::log("peak texture memory %.1f MiB",
                static_cast<double>(engine_->textureCache().peakResidentBytes()) / kMiB);
    return 0;
}

void DesktopApp::frame(double dt) {
    // clock_ is the time a script sees. It stands still while a scene change waits, though
    // mainLoop() still gets the full dt. Headless, 90 frames without a wait bring it to about 1.5
    // s.
    if (!engine_->director().changeWaiting()) clock_ += dt;
    engine_->director().mainLoop(dt);
    // Headless runs as fast as it can; a window gets no more frames than its display shows.
    if (pacer_) pacer_->waitForNextFrame();
}

// Takes a design-canvas position and converts it twice, to points and then to view coordinates.
// The touch is queued under its finger number, not handled inside this call.
void DesktopApp::touch(engine::TouchPhase phase, engine::Point canvas, int finger) {
    auto& director = engine_->director();
    director.queueTouches(phase, {{finger, director.convertToView(layout::toPoints(canvas))}});
}

void DesktopApp::back() { engine_->director().queueBackKey(); }

void DesktopApp::message(const std::string& json) { deliverHostMessage(json, engine_->messageCenter()); }

void DesktopApp::entryPoint(const std::string& name, const std::string& text) {
    // Written before the call, so that this record precedes anything the entry point itself
    // traces.
    trace_.write("entrypoint", {{"name", name}, {"text", text}});
    callEntryPoint(name, text);
}

void DesktopApp::background() { enterBackground(); }

// Reached from the window's lifecycle handler and from a script alike, so both leave the store and
// the game in the same state.
void DesktopApp::enterBackground() {
    engine_->userDefaults().flush();
    app_->didEnterBackground();
}

void DesktopApp::foreground() { app_->willEnterForeground(); }

namespace {

// Makes the folder a script's output goes into; false (and a log line) when it cannot.
bool makeParent(const std::filesystem::path& file, const char* what) {
    // A bare name such as "shot.png" has no parent part and lands in the working folder, which
    // needs no making.
    if (!file.has_parent_path()) return true;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (!error) return true;
    engine::log("%s %s: could not make its folder (%s)", what, file.string().c_str(), error.message().c_str());
    return false;
}

} // namespace

void DesktopApp::screenshot(const std::filesystem::path& file) {
    if (!makeParent(file, "screenshot")) return;
    if (engine_->director().saveScreenshot(file, engine_->director().viewport())) engine::log("screenshot %s", file.string().c_str());
}

void DesktopApp::dump(const std::filesystem::path& file) {
    if (!makeParent(file, "dump")) return;
    std::ofstream out(file);
    if (!out) {
        engine::log("dump %s: could not be written (%s)", file.string().c_str(), std::strerror(errno));
        return;
    }
    out << dumpDirector(engine_->director()).dump(2) << '\n';
    if (!out) engine::log("dump %s: could not be written", file.string().c_str());
}
