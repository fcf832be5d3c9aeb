#pragma once

#include "Trace.h"

#include <engine/Analytics.h>
#include <engine/Device.h>
#include <engine/Log.h>

#include <filesystem>
#include <string>

// Log lines to standard error and the trace. Without a trace a line allocates nothing once the
// kept buffer has grown to the longest line, so a per-move log line costs a frame no allocation.
class DesktopLog : public engine::LogSink {
public:
    explicit DesktopLog(Trace& trace) : trace_(trace) {}
    void write(std::string_view line) override;

private:
    Trace& trace_;
    std::string line_;
};

// Screens seen go to the trace; nothing leaves the machine.
class DesktopAnalytics : public engine::Analytics {
public:
    explicit DesktopAnalytics(Trace& trace) : trace_(trace) {}
    void startTracker(const std::string& trackingId) override;
    void trackScreen(const std::string& screenName) override;

private:
    Trace& trace_;
};

// The computer as the game's device. Message boxes are logged and traced: a modal box would
// stop the frame loop.
class DesktopDevice : public engine::Device {
public:
    DesktopDevice(std::string languageCode, std::filesystem::path dataFolder, Trace& trace)
        : languageCode_(std::move(languageCode)), dataFolder_(std::move(dataFolder)), trace_(trace) {}
    std::string languageCode() const override { return languageCode_; }
    std::filesystem::path writablePath() const override { return dataFolder_; }
    void messageBox(const std::string& title, const std::string& message) override;

private:
    std::string languageCode_;
    std::filesystem::path dataFolder_;
    Trace& trace_;
};
