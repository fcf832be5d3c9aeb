/*
 * Formats a log line and sends it to the engine's sink, to a temporary sink while no engine
 * exists, or else to stderr.
 */
#include <engine/Log.h>

#include <engine/Engine.h>
#include <engine/Format.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

namespace {

LogSink* beforeEngine = nullptr;

void write(std::string_view line) {
    if (Engine* engine = Engine::currentOrNull())
        engine->logSink().write(line);
    else if (beforeEngine)
        beforeEngine->write(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace

// Remembers the sink it replaces, so nested instances must be destroyed in reverse order.
LogBeforeEngine::LogBeforeEngine(LogSink& sink) : previous_(std::exchange(beforeEngine, &sink)) {}

LogBeforeEngine::~LogBeforeEngine() { beforeEngine = previous_; }

void log(const char* format, ...) {
    // Most lines fit on the stack, so logging from a per-frame step allocates nothing.
    char shortLine[256];
    va_list args;
    va_start(args, format);
    // The first formatting pass uses up args, so a second pass needs its own copy.
    va_list retry;
    va_copy(retry, args);
    const int length = std::vsnprintf(shortLine, sizeof shortLine, format, args);
    va_end(args);
    // The length leaves out the terminator: 255 characters fit, 256 go to the second pass, and if
    // that fails the bare format is written.
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof shortLine)
        write(std::string_view(shortLine, static_cast<std::size_t>(length)));
    else
        write(formatArguments(format, retry).value_or(format));
    va_end(retry);
}

} // namespace engine
