/*
 * Keeps tracker ids and screen names in two separate lists, each in call order with repeats kept.
 * The order between a tracker start and a screen is not recorded.
 */
#pragma once

#include <engine/Analytics.h>

#include <string>
#include <vector>

namespace engine::headless {

class RecordingAnalytics : public Analytics {
public:
    void startTracker(const std::string& trackingId) override { trackers_.push_back(trackingId); }
    void trackScreen(const std::string& screenName) override { screens_.push_back(screenName); }
    const std::vector<std::string>& trackers() const { return trackers_; }
    const std::vector<std::string>& screens() const { return screens_; }

private:
    std::vector<std::string> trackers_;
    std::vector<std::string> screens_;
};

} // namespace engine::headless
