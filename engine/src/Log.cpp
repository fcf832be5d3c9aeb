#include <engine/Log.h>

#include <engine/Engine.h>
#include <engine/Format.h>

#include <cstdio>

namespace engine {

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatArguments(format, args).value_or(format);
    va_end(args);
    if (Engine* engine = Engine::currentOrNull())
        engine->logSink().write(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace engine
