#pragma once

#include "CommandLine.h"
#include "FramePacer.h"
#include "ScriptPlayer.h"
#include "Trace.h"

#include <engine/Engine.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine::sdl {
class SdlVideo;
class SdlInput;
} // namespace engine::sdl
class GameApplication;
class DesktopHost;
class StandardInputLines;
class DataFolderLock;

// The game on a computer: a window (or none, headless), sound, the data folder, host messages
// on standard input, and an optional script that drives the game.
class DesktopApp : public ScriptContext {
public:
    explicit DesktopApp(Options options);
    ~DesktopApp() override;

    // Runs until the window closes, the game asks to quit, the script ends or SIGINT or SIGTERM
    // comes, and writes what the store holds before it returns; the exit status.
    int run();

    // What a script does to the game.
    void touch(engine::TouchPhase phase, engine::Point canvas, int finger) override;
    void back() override;
    void message(const std::string& json) override;
    void entryPoint(const std::string& name, const std::string& text) override;
    void background() override;
    void foreground() override;
    void screenshot(const std::filesystem::path& file) override;
    void dump(const std::filesystem::path& file) override;
    double time() const override { return clock_; }

private:
    // 0, or the exit status of a start that failed: 2 for a bad script, else 1.
    int start();
    engine::Platform makePlatform();
    void traceScenes();
    void frame(double dt);
    // The store's pending writes go first, then the game is told.
    void enterBackground();

    Options options_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<DataFolderLock> lock_;
    std::filesystem::path assets_;
    Trace trace_;
    std::unique_ptr<ScriptPlayer> script_;
    std::unique_ptr<engine::sdl::SdlVideo> video_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<GameApplication> app_;
    std::unique_ptr<engine::sdl::SdlInput> input_;
    std::unique_ptr<StandardInputLines> stdin_;
    std::optional<FramePacer> pacer_;
    double clock_ = 0;
    bool quit_ = false;
};
