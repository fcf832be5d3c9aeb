#pragma once

// While one lives, what this thread allocates is left out of the leak check of a sanitizer
// build, and every library loaded meanwhile stays loaded to the end of the process. It covers
// SDL's video start-up: the system's graphics libraries that SDL loads there (Mesa's driver)
// keep some of what they allocate, there and at later frames on their own threads, in their
// own statics; unloaded at SDL_Quit, that would read as a leak that no suppression by library
// can name, since the library is gone when the check runs. Kept loaded, it is reachable.
// ThreadSanitizer needs them kept too: its suppressions for their internals end the run when the
// library they name is unloaded.
#if defined(__SANITIZE_ADDRESS__)
#define PELLWICK_CHECKS_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLWICK_CHECKS_LEAKS 1
#endif
#endif
#if defined(PELLWICK_CHECKS_LEAKS) || defined(__SANITIZE_THREAD__)
#define PELLWICK_KEEPS_VIDEO_LIBRARIES 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PELLWICK_KEEPS_VIDEO_LIBRARIES 1
#endif
#endif

#ifdef PELLWICK_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif
#ifdef PELLWICK_KEEPS_VIDEO_LIBRARIES
#include <dlfcn.h>
#include <link.h>

#include <set>
#include <string>
#endif

namespace engine::sdl {

class LeakCheckPause {
public:
#ifdef PELLWICK_KEEPS_VIDEO_LIBRARIES
    LeakCheckPause() : before_(loadedLibraries()) {
#ifdef PELLWICK_CHECKS_LEAKS
        __lsan_disable();
#endif
    }
    ~LeakCheckPause() {
#ifdef PELLWICK_CHECKS_LEAKS
        __lsan_enable();
#endif
        for (const std::string& library : loadedLibraries())
            if (!before_.contains(library)) dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
#else
    // Not trivial, so that a pause in scope is not taken for an unused variable.
    LeakCheckPause() {}
    ~LeakCheckPause() {}
#endif
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;

private:
#ifdef PELLWICK_KEEPS_VIDEO_LIBRARIES
    static std::set<std::string> loadedLibraries() {
        std::set<std::string> names;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* into) {
                if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
                    static_cast<std::set<std::string>*>(into)->insert(info->dlpi_name);
                return 0;
            },
            &names);
        return names;
    }

    std::set<std::string> before_;
#endif
};

} // namespace engine::sdl
