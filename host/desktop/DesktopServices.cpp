/*
 * Sends the game's log lines and message boxes to standard error, and records them in the trace
 * along with analytics calls.
 */
#include "DesktopServices.h"

#include <cstdio>

void DesktopLog::write(std::string_view line) {
    // One write a line, from a buffer kept between lines.
    line_.assign(line);
    line_ += '\n';
    std::fwrite(line_.data(), 1, line_.size(), stderr);
    if (trace_.isOpen()) trace_.write("log", {{"line", std::string(line)}});
}

void DesktopAnalytics::startTracker(const std::string& trackingId) {
    trace_.write("analytics", {{"tracker", trackingId}});
}

void DesktopAnalytics::trackScreen(const std::string& screenName) {
    trace_.write("analytics", {{"screen", screenName}});
}

void DesktopDevice::messageBox(const std::string& title, const std::string& message) {
    std::fprintf(stderr, "[%s] %s\n", title.c_str(), message.c_str());
    trace_.write("messagebox", {{"title", title}, {"text", message}});
}
