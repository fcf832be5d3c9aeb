#pragma once

#include "Script.h"

#include <engine/Touch.h>

#include <filesystem>
#include <optional>
#include <string>

// What a script can do to the running game.
class ScriptContext {
public:
    virtual ~ScriptContext() = default;
    // A finger (0 the first, 1 the second) at a point of the design canvas.
    virtual void touch(engine::TouchPhase phase, engine::Point canvas, int finger) = 0;
    virtual void back() = 0;
    virtual void message(const std::string& json) = 0;
    virtual void entryPoint(const std::string& name, const std::string& text) = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    virtual void screenshot(const std::filesystem::path& file) = 0;
    virtual void dump(const std::filesystem::path& file) = 0;
    // Game time in seconds.
    virtual double time() const = 0;
};

// Plays a script against the game, frame by frame. Each input (a touch phase or the back key)
// takes a frame of its own; tap and drag spread their phases over consecutive frames.
class ScriptPlayer {
public:
    explicit ScriptPlayer(Script script) : script_(std::move(script)) {}

    // Runs what is due before the coming frame; false once the script has ended or quit.
    bool beforeFrame(ScriptContext& context);

private:
    // A tap or drag under way: `steps` moves from `from` to `to`, then the lift at `to`. Its
    // phases are made one frame at a time, so a long drag costs nothing up front.
    struct Gesture {
        engine::Point from, to;
        int steps = 0;
        int done = 0;
    };
    // Runs one command; true when it used up the coming frame.
    bool run(const ScriptCommand& command, ScriptContext& context);

    Script script_;
    std::size_t next_ = 0;
    int timesRun_ = 0; // of the command at next_, when it repeats
    std::optional<Gesture> gesture_;
    int framesLeft_ = 0;
    double waitUntil_ = -1;
    bool quit_ = false;
};
