#pragma once

#include <filesystem>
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
    // How much of the game's files the device holds, from 0 to 1. A browser starts the game
    // with the first screens' files and fetches the rest while they play; elsewhere all are here.
    virtual float filesArrived() const { return 1; }
    // The game waits for files before its next scene (true) or no longer (false): the device
    // shows that it is loading meanwhile.
    virtual void waitingForFiles(bool /*waiting*/) {}
};

} // namespace engine
