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
};

} // namespace engine
