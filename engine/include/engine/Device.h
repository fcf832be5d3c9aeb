#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The stages in which a browser brings the game's files after the splash screen's, which it
// has before the first frame: the home screen's first, then every other.
enum class FileStage { Home, All };

// Facts and services of the device the game runs on.
class Device {
public:
    virtual ~Device() = default;
    // Two-letter ISO 639-1 code of the device's language, for example "en".
    virtual std::string languageCode() const = 0;
    // The app's writable folder; exists.
    virtual std::filesystem::path writablePath() const = 0;
    virtual void messageBox(const std::string& title, const std::string& message) = 0;
    // How much of a stage's files the device holds, from 0 to 1 (All counts every file). A
    // browser starts the game with the splash screen's files and fetches the others stage by
    // stage while it plays; elsewhere all are here.
    virtual float filesArrived(FileStage /*stage*/) const { return 1; }
    // The game waits for a stage's files before its next scene, or no longer (nullopt): the
    // device shows how far that stage has come meanwhile.
    virtual void waitingForFiles(std::optional<FileStage> /*stage*/) {}
};

} // namespace engine
