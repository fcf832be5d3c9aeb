#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Facts and services of the device the game runs on.
class Device {
public:
    virtual ~Device() = default;
    // Two-letter ISO 639-1 code of the device's language, for example "en".
    virtual std::string languageCode() const = 0;
    // The app's writable folder; exists.
    virtual std::filesystem::path writablePath() const = 0;
    virtual void messageBox(const std::string& title, const std::string& message) = 0;
    // How much of a stage's files the device holds, from 0 to 1. A stage is a scene's files,
    // named as in the site's stage list: a browser starts the game with the splash screen's
    // and fetches the others stage by stage, in the order a child reaches the scenes, while
    // it plays; elsewhere all are here.
    virtual float filesArrived(const std::string& /*stage*/) const { return 1; }
    // The game waits for a stage's files before its next scene, or no longer (nullopt): the
    // device shows how far that stage has come meanwhile.
    virtual void waitingForFiles(const std::optional<std::string>& /*stage*/) {}
};

} // namespace engine
