#pragma once

// While one lives, what this thread allocates is left out of the leak check of a sanitizer
// build. It covers SDL's video start-up only: the system's graphics libraries that SDL loads
// keep some of what they allocate there and are unloaded before the check could name them, so
// no suppression by library can match their reports.
#if defined(__SANITIZE_ADDRESS__)
#define PELLWICK_CHECKS_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLWICK_CHECKS_LEAKS 1
#endif
#endif

#ifdef PELLWICK_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

namespace engine::sdl {

class LeakCheckPause {
public:
#ifdef PELLWICK_CHECKS_LEAKS
    LeakCheckPause() { __lsan_disable(); }
    ~LeakCheckPause() { __lsan_enable(); }
#else
    // Not trivial, so that a pause in scope is not taken for an unused variable.
    LeakCheckPause() {}
    ~LeakCheckPause() {}
#endif
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

} // namespace engine::sdl
