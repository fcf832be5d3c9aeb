#include "StandardInputLines.h"

#include <poll.h>
#include <unistd.h>

StandardInputLines::StandardInputLines() = default;

std::optional<std::string> StandardInputLines::next() {
    for (;;) {
        if (auto newline = buffer_.find('\n'); newline != std::string::npos) {
            std::string line = buffer_.substr(0, newline);
            buffer_.erase(0, newline + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        if (!open_) return std::nullopt;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, 0) <= 0 || !(input.revents & (POLLIN | POLLHUP))) return std::nullopt;
        char chunk[4096];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            open_ = false;
            // A last line without its newline still counts.
            if (buffer_.empty()) return std::nullopt;
            std::string line;
            line.swap(buffer_);
            return line;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}
