/*
 * Reads an input script into a list of commands, refusing the whole script at the first bad line.
 * Each line is stripped of its comment, split into words and looked up by its first word; a
 * trailing repeat count is then taken off, and what remains goes to the argument reader. The
 * helpers report failure as a text, empty on success, and the parser puts the line number and
 * command name in front of it.
 */
#include "Script.h"

#include "flow/HostEntryPoints.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

// The second-finger words map to the same kinds as the first finger's, so the kind alone does not
// tell the finger; readArguments gets it from the word itself.
const std::map<std::string, Kind>& commandNames() {
    static const std::map<std::string, Kind> names{
        {"wait", Kind::Wait},     {"frames", Kind::Frames},         {"down", Kind::Down},
        {"move", Kind::Move},     {"up", Kind::Up},                 {"tap", Kind::Tap},
        {"down2", Kind::Down},    {"move2", Kind::Move},            {"up2", Kind::Up},
        {"drag", Kind::Drag},     {"back", Kind::Back},             {"message", Kind::Message},
        {"host", Kind::Host},     {"background", Kind::Background}, {"foreground", Kind::Foreground},
        {"screenshot", Kind::Screenshot}, {"dump", Kind::Dump},     {"quit", Kind::Quit}};
    return names;
}

// "A, B, C or D", of every entry point's name.
std::string entryPointNames() {
    const auto points = entryPoints();
    std::string names;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) names += i + 1 == points.size() ? " or " : ", ";
        names += points[i].name;
    }
    return names;
}

// Carriage return counts as blank so that files with CRLF line ends read the same; getline has
// already taken the newline.
std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The whole word must be used up, so "12px" fails although it starts with a number. from_chars
// also accepts "inf" and "nan", which the last test turns away.
bool number(const std::string& word, double& out) {
    const auto result = std::from_chars(word.data(), word.data() + word.size(), out);
    return result.ec == std::errc() && result.ptr == word.data() + word.size() && std::isfinite(out);
}

// A last word "x" and a number is a repeat count, whatever the command.
bool isRepeatWord(const std::string& word) {
    // A sign or a dot after the x also counts, so "x-3" or "x.5" is reported as a bad repeat count
    // rather than as a stray argument.
    return word.size() >= 2 && word[0] == 'x' && (std::isdigit(static_cast<unsigned char>(word[1])) || word[1] == '-' ||
                                                  word[1] == '+' || word[1] == '.');
}

// Reads a repeat word; returns what is wrong, or "" when it reads.
std::string readRepeat(const std::string& word, int& repeat) {
    double n = 0;
    // The range is tested before the cast below, so the value fits an int. "x60" gives 60; "x2.5"
    // fails because its floor is 2.
    if (!number(word.substr(1), n) || n < 1 || n > kMostScriptRepeats || n != std::floor(n))
        return "repeat count takes a whole number from 1 to 100000";
    repeat = static_cast<int>(n);
    return {};
}

// Reads the command's words after its name; returns what is wrong, or "" when it reads.
std::string readArguments(ScriptCommand& command, const std::vector<std::string>& words, const std::string& rest) {
    // The first word is the command's name, hence the minus one here and the plus one when
    // indexing. On success the vector holds exactly the expected count, so callers index it
    // without checking.
    auto numbers = [&](std::size_t expected, std::vector<double>& out) -> std::string {
        if (words.size() - 1 != expected) return "takes " + std::to_string(expected) + " numbers";
        out.resize(expected);
        for (std::size_t i = 0; i < expected; ++i)
            if (!number(words[i + 1], out[i])) return "\"" + words[i + 1] + "\" is not a number";
        return {};
    };
    // The limit is tested on the doubles, before they are narrowed to float.
    auto point = [](double x, double y, engine::Point& out) -> std::string {
        if (std::fabs(x) > kFarthestScriptPoint || std::fabs(y) > kFarthestScriptPoint)
            return "takes points within a million units of the canvas";
        out = {static_cast<float>(x), static_cast<float>(y)};
        return {};
    };
    // Callers cast to int only after this passes, with bounds that an int can hold.
    auto whole = [](double value, double least, double most) {
        return value >= least && value <= most && value == std::floor(value);
    };
    std::vector<double> n;
    switch (command.kind) {
    case Kind::Wait:
        if (auto error = numbers(1, n); !error.empty()) return error;
        if (n[0] < 0 || n[0] > kLongestScriptWait) return "takes from 0 to a million seconds";
        command.seconds = n[0];
        return {};
    case Kind::Frames:
        if (auto error = numbers(1, n); !error.empty()) return error;
        if (!whole(n[0], 0, kMostScriptFrames)) return "takes a whole number of frames from 0 to 100000000";
        command.count = static_cast<int>(n[0]);
        return {};
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
    case Kind::Tap:
        if (auto error = numbers(2, n); !error.empty()) return error;
        // "move2" ends in 2 and gives finger 1; "move" and "tap" give finger 0.
        command.finger = words[0].ends_with('2') ? 1 : 0;
        return point(n[0], n[1], command.from);
    case Kind::Drag:
        if (auto error = numbers(5, n); !error.empty()) return error;
        // At least one step, so that a drag makes a move to its end point before the lift.
        if (!whole(n[4], 1, kMostDragSteps)) return "takes a whole number of steps from 1 to 100000";
        command.count = static_cast<int>(n[4]);
        if (auto error = point(n[0], n[1], command.from); !error.empty()) return error;
        return point(n[2], n[3], command.to);
    case Kind::Message:
        // Uses the rest of the line rather than the words, since splitting would lose the spacing
        // inside JSON strings. The parse is only a check; the text is kept as written.
        if (rest.empty() || nlohmann::json::parse(rest, nullptr, false).is_discarded()) return "takes a JSON object";
        command.text = rest;
        return {};
    case Kind::Host: {
        const EntryPoint* entry = words.size() < 2 ? nullptr : findEntryPoint(words[1]);
        if (!entry) return "takes an entry point: " + entryPointNames();
        command.name = words[1];
        // The rest begins with the entry point's name, so cutting that many characters leaves the
        // argument with its inner spaces: "NAME a  b" leaves "a  b". The argument may be empty
        // unless the entry point requires a text.
        command.text = trim(rest.substr(std::min(rest.size(), words[1].size())));
        if (entry->takesText && command.text.empty()) return command.name + " takes a text";
        return {};
    }
    case Kind::Screenshot:
    case Kind::Dump: {
        const std::string extension = command.kind == Kind::Screenshot ? ".png" : ".json";
        if (words.size() != 2 || !words[1].ends_with(extension)) return "takes one file name ending in " + extension;
        command.text = words[1];
        return {};
    }
    case Kind::Back:
    case Kind::Background:
    case Kind::Foreground:
    case Kind::Quit:
        if (words.size() != 1) return "takes nothing";
        return {};
    }
    return {};
}

} // namespace

std::variant<Script, std::string> parseScript(std::istream& in) {
    Script script;
    std::string raw;
    for (int lineNumber = 1; std::getline(in, raw); ++lineNumber) {
        std::string line = raw;
        // A comment starts at '#', except inside the JSON of a message.
        if (!trim(line).starts_with("message"))
            if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        // Blank and comment-only lines are skipped but still counted, so reported line numbers
        // match the file.
        line = trim(line);
        if (line.empty()) continue;
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;) words.push_back(word);
        auto kind = commandNames().find(words[0]);
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (kind == commandNames().end()) return where + "unknown command \"" + words[0] + "\": " + raw;
        ScriptCommand command;
        command.kind = kind->second;
        command.line = lineNumber;
        if (words.size() >= 2 && isRepeatWord(words.back())) {
            if (std::string error = readRepeat(words.back(), command.repeat); !error.empty())
                return where + words[0] + " " + error + ": " + raw;
            // The line is already trimmed, so the repeat word is its very end and cutting its
            // length removes just that. "tap 10 20 x3" becomes "tap 10 20" with repeat 3, and the
            // argument count then sees two numbers.
            line = trim(line.substr(0, line.size() - words.back().size()));
            words.pop_back();
        }
        const std::string rest = trim(line.substr(words[0].size()));
        if (std::string error = readArguments(command, words, rest); !error.empty())
            return where + words[0] + " " + error + ": " + raw;
        script.push_back(std::move(command));
    }
    return script;
}
