#include "DesktopServices.h"

#include <cstdio>

void DesktopLog::write(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    trace_.write("log", {{"line", std::string(line)}});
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
