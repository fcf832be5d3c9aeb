#pragma once

#include <string>

namespace engine {

// Records which screens the player sees.
class Analytics {
public:
    virtual ~Analytics() = default;
    // Once at launch, with the product's tracking identifier.
    virtual void startTracker(const std::string& trackingId) = 0;
    virtual void trackScreen(const std::string& screenName) = 0;
};

} // namespace engine
