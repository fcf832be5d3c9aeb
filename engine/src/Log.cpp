#include <engine/Log.h>

#include <engine/Engine.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string line(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
    va_end(args);
    if (Engine* engine = Engine::currentOrNull())
        engine->logSink().write(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace engine
