#pragma once

#include <engine/Analytics.h>

#include <string>
#include <vector>

namespace engine::headless {

class RecordingAnalytics : public Analytics {
public:
    void trackScreen(const std::string& screenName) override { screens_.push_back(screenName); }
    const std::vector<std::string>& screens() const { return screens_; }

private:
    std::vector<std::string> screens_;
};

} // namespace engine::headless
