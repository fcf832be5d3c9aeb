/*
 * Keeps the lines written to it in memory, where contains() looks for a substring within single
 * lines, and echoes them to stderr when echo_ is set.
 */
#include <engine/headless/CapturingLog.h>

#include <algorithm>
#include <cstdio>

namespace engine::headless {

void CapturingLog::write(std::string_view line) {
    lines_.emplace_back(line);
    if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

bool CapturingLog::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

} // namespace engine::headless
