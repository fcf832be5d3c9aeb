#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

// What the game did, one JSON object a line, each stamped with the frame number and the game
// time. Without a file it writes nothing.
class Trace {
public:
    Trace() = default;
    explicit Trace(const std::filesystem::path& file);

    bool isOpen() const { return out_.is_open(); }
    // A line could not be written (a full disk, a device that takes nothing).
    bool failed() const { return out_.is_open() && !out_; }
    void write(const std::string& event, nlohmann::json fields = nlohmann::json::object());

private:
    std::ofstream out_;
};
