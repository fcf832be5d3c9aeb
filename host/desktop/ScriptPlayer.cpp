/*
 * Feeds a parsed script to the game, one call before each frame. A gesture under way comes first,
 * then a count of frames to let pass, then a wait; only when none of these holds the script back
 * does it take further commands. Those run one after another within the call until one uses up the
 * frame.
 */
#include "ScriptPlayer.h"

using Kind = ScriptCommand::Kind;
using engine::TouchPhase;

bool ScriptPlayer::beforeFrame(ScriptContext& context) {
    if (quit_) return false;
    if (gesture_) {
        Gesture& g = *gesture_;
        if (g.done < g.steps) {
            ++g.done;
            // Each point is worked out from the start, not from the previous one, so rounding does
            // not build up. From 0 to 100 in 4 steps gives 25, 50, 75 and 100; the lift follows on
            // the next frame.
            context.touch(TouchPhase::Moved,
                          g.from + (g.to - g.from) * (static_cast<float>(g.done) / static_cast<float>(g.steps)), 0);
        } else {
            context.touch(TouchPhase::Ended, g.to, 0);
            gesture_.reset();
        }
        return true;
    }
    if (framesLeft_ > 0) {
        --framesLeft_;
        return true;
    }
    if (waitUntil_ >= 0) {
        // The small tolerance keeps floating-point rounding from costing an extra frame. Once due,
        // control falls through and the next command runs in this same call.
        if (context.time() + 1e-6 < waitUntil_) return true;
        waitUntil_ = -1;
    }
    while (next_ < script_.size()) {
        const ScriptCommand& command = script_[next_];
        // Counted before running: with repeat 3 the position moves on at the third run. The
        // reference stays valid because the script itself is not changed.
        if (++timesRun_ >= command.repeat) {
            ++next_;
            timesRun_ = 0;
        }
        if (run(command, context)) return true;
        if (quit_) return false;
    }
    return false;
}

bool ScriptPlayer::run(const ScriptCommand& command, ScriptContext& context) {
    switch (command.kind) {
    case Kind::Wait:
        if (command.seconds <= 0) return false;
        waitUntil_ = context.time() + command.seconds;
        return true;
    case Kind::Frames:
        if (command.count <= 0) return false;
        // The coming frame is the first of the count, so "frames 3" leaves 2 to pass.
        framesLeft_ = command.count - 1;
        return true;
    case Kind::Down:
        context.touch(TouchPhase::Began, command.from, command.finger);
        return true;
    case Kind::Move:
        context.touch(TouchPhase::Moved, command.from, command.finger);
        return true;
    case Kind::Up:
        context.touch(TouchPhase::Ended, command.from, command.finger);
        return true;
    case Kind::Tap:
        context.touch(TouchPhase::Began, command.from, 0);
        // Zero steps, so the next call goes straight to the lift.
        gesture_ = Gesture{command.from, command.from, 0, 0};
        return true;
    case Kind::Drag:
        context.touch(TouchPhase::Began, command.from, 0);
        gesture_ = Gesture{command.from, command.to, command.count, 0};
        return true;
    case Kind::Back:
        context.back();
        return true;
    case Kind::Message:
        context.message(command.text);
        return false;
    case Kind::Host:
        context.entryPoint(command.name, command.text);
        return false;
    case Kind::Background:
        context.background();
        return false;
    case Kind::Foreground:
        context.foreground();
        return false;
    case Kind::Screenshot:
        context.screenshot(command.text);
        return false;
    case Kind::Dump:
        context.dump(command.text);
        return false;
    case Kind::Quit:
        quit_ = true;
        return false;
    }
    return false;
}
