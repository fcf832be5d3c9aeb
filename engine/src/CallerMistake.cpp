/*
 * Reports misuse by calling code: with NDEBUG defined the message is logged and execution
 * continues, otherwise it goes to stderr and the process aborts.
 */
#include <engine/CallerMistake.h>

#include <engine/Format.h>
#include <engine/Log.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

void callerMistake(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // If formatting yields nothing, the raw format string is reported instead.
    const std::string line = formatArguments(format, args).value_or(format);
    va_end(args);
#ifdef NDEBUG
    log("%s", line.c_str());
#else
    std::fprintf(stderr, "caller mistake: %s\n", line.c_str());
    std::abort();
#endif
}

} // namespace engine
