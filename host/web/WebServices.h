#pragma once

#include <engine/Analytics.h>
#include <engine/Device.h>
#include <engine/Log.h>

#include <filesystem>

// The engine's services answered by the page's JavaScript host (pellwick.js).

// Log lines to the browser's console, kept by the page for whoever drives it.
class WebLog : public engine::LogSink {
public:
    void write(std::string_view line) override;
};

// Screens seen are logged in the console; nothing leaves the page.
class WebAnalytics : public engine::Analytics {
public:
    void startTracker(const std::string& trackingId) override;
    void trackScreen(const std::string& screenName) override;
};

// The browser as the game's device: its language (or the page's "lang" parameter), the kept
// folder, message boxes drawn by the page without stopping the frame loop, and the files the
// page is still fetching.
class WebDevice : public engine::Device {
public:
    explicit WebDevice(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}
    std::string languageCode() const override;
    std::filesystem::path writablePath() const override { return dataFolder_; }
    void messageBox(const std::string& title, const std::string& message) override;
    // The page fetches most files after the first frame, scene by scene, and shows its loading
    // cover while the game waits for them.
    float filesArrived(const std::string& stage) const override;
    void waitingForFiles(const std::optional<std::string>& stage) override;

private:
    std::filesystem::path dataFolder_;
};
