#pragma once

#include <engine/Size.h>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

// How the desktop host was asked to run.
struct Options {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> language;
    engine::Size window{640, 960};
    bool headless = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> trace;
    std::optional<std::filesystem::path> assets;
    bool help = false;
};

// Options, or the message that explains what is wrong with the arguments.
std::variant<Options, std::string> parseCommandLine(int argc, const char* const argv[]);
std::string usage();
