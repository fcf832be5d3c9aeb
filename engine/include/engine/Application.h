#pragma once

namespace engine {

// The game's entry points for the platform's life-cycle events.
class Application {
public:
    virtual ~Application() = default;
    // Once per process, when the platform is ready; false aborts the start.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

} // namespace engine
