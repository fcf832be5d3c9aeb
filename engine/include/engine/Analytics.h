#pragma once

#include <string>

namespace engine {

// Records which screens the player sees.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void trackScreen(const std::string& screenName) = 0;
};

} // namespace engine
