#pragma once

#include <string_view>

namespace engine {

// Where debug log lines go.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(std::string_view line) = 0;
};

// printf-style debug log line to the current engine's sink (standard error without one).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
