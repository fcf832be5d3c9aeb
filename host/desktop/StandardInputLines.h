#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <unistd.h>

// Complete lines from standard input (or another descriptor) as they arrive, without ever
// waiting for one. Each byte is looked at once, so a long line costs its length; a line longer
// than the limit is dropped with a log line, and a call reads at most a slice of input, so a
// flood never holds up a frame for long.
class StandardInputLines {
public:
    static constexpr std::size_t kLongestLine = 1 << 20;
    static constexpr std::size_t kReadPerCall = 1 << 20;

    explicit StandardInputLines(int fd = STDIN_FILENO) : fd_(fd) {}
    // The next complete line, if one has arrived.
    std::optional<std::string> next();

private:
    std::optional<std::string> takeLine();
    static void tooLong();
    // Reads what is there, up to one slice; false when nothing came.
    bool readSome();

    int fd_;
    std::string buffer_;
    std::size_t start_ = 0;    // where the unread line begins
    std::size_t scanned_ = 0;  // no newline before this
    bool dropping_ = false;    // inside a line that is too long
    bool open_ = true;
};
