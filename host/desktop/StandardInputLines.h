#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <unistd.h>

// Complete lines from standard input (or another descriptor) as they arrive, without ever
// waiting for one. Each byte is looked at once, so a long line costs its length; a line longer
// than the limit is dropped with a log line. A frame reads at most one slice of input and takes
// at most a number of lines; the rest waits for later frames, so a host that never stops
// writing still lets every frame through.
class StandardInputLines {
public:
    static constexpr std::size_t kLongestLine = 1 << 20;
    static constexpr std::size_t kReadPerFrame = 1 << 20;
    static constexpr int kLinesPerFrame = 64;

    explicit StandardInputLines(int fd = STDIN_FILENO) : fd_(fd) {}
    // Opens a new frame's allowance of input.
    void startFrame() {
        readThisFrame_ = false;
        linesThisFrame_ = 0;
    }
    // The next complete line, if one has arrived and the frame's allowance is not spent.
    std::optional<std::string> next();

private:
    std::optional<std::string> nextLine();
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
    bool readThisFrame_ = false;
    int linesThisFrame_ = 0;
};
