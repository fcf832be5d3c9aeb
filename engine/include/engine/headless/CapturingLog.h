#pragma once

#include <engine/Log.h>

#include <string>
#include <vector>

namespace engine::headless {

// Keeps every log line; optionally echoes them to standard error as well.
class CapturingLog : public LogSink {
public:
    explicit CapturingLog(bool echo = false) : echo_(echo) {}
    void write(std::string_view line) override;
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    bool echo_;
    std::vector<std::string> lines_;
};

} // namespace engine::headless
