#pragma once

#include <engine/Point.h>

#include <istream>
#include <string>
#include <variant>
#include <vector>

// One line of an input script. Coordinates are on the 768 x 1024 design canvas, origin
// bottom-left. down2, move2 and up2 are the down, move and up of a second finger. A last word
// "xN" runs the line N times in a row ("move 300 300 x60").
struct ScriptCommand {
    enum class Kind { Wait, Frames, Down, Move, Up, Tap, Drag, Back, Message, Host, Background, Foreground,
                      Screenshot, Dump, Quit };
    Kind kind = Kind::Quit;
    int line = 0;
    int repeat = 1;              // times in a row it runs: a last word "xN"
    double seconds = 0;          // wait
    int count = 0;               // frames; drag steps
    int finger = 0;              // down, move, up: 0, or 1 for the second finger
    engine::Point from, to;      // down, move, up, tap: from; drag: from and to
    std::string name;            // host: the entry point
    std::string text;            // message: the JSON; host: its argument; screenshot, dump: the file
};

using Script = std::vector<ScriptCommand>;

// The largest numbers a script may give; anything beyond is refused like other unreadable lines.
inline constexpr double kLongestScriptWait = 1e6;     // seconds
inline constexpr int kMostScriptFrames = 100'000'000;
inline constexpr int kMostDragSteps = 100'000;
inline constexpr int kMostScriptRepeats = 100'000;
inline constexpr double kFarthestScriptPoint = 1e6;   // canvas units either side of the origin

// The commands, or "line N: what is wrong" for the first line that cannot be read.
std::variant<Script, std::string> parseScript(std::istream& in);
