#pragma once

#include <string_view>

namespace engine {

// Where debug log lines go.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(std::string_view line) = 0;
};

// printf-style debug log line to the current engine's sink (without one, to the sink set for
// the time before the engine, else standard error).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// While it lives, lines logged with no engine running go to the given sink: the backends a
// platform builds before its engine log where the engine will.
class LogBeforeEngine {
public:
    explicit LogBeforeEngine(LogSink& sink);
    ~LogBeforeEngine();
    LogBeforeEngine(const LogBeforeEngine&) = delete;
    LogBeforeEngine& operator=(const LogBeforeEngine&) = delete;

private:
    LogSink* previous_;
};

} // namespace engine
