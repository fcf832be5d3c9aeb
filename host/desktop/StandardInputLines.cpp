/*
 * Splits a descriptor's bytes into lines without blocking. A request first looks in the buffer
 * and, failing that, reads once per frame and looks again. Bytes before start_ are already handed
 * out and those before scanned_ are known to hold no newline, so both must be reset whenever the
 * buffer is cut.
 */
#include "StandardInputLines.h"

#include <engine/Log.h>

#include <poll.h>

#include <cerrno>

std::optional<std::string> StandardInputLines::takeLine() {
    for (;;) {
        const auto newline = buffer_.find('\n', std::max(start_, scanned_));
        if (newline == std::string::npos) {
            scanned_ = buffer_.size();
            // The line is too long before its end has come, so what is held is thrown away and
            // readSome discards the remainder up to the newline.
            if (buffer_.size() - start_ > kLongestLine) {
                tooLong();
                dropping_ = true;
                buffer_.clear();
                start_ = scanned_ = 0;
            }
            return std::nullopt;
        }
        const std::size_t begin = start_;
        start_ = scanned_ = newline + 1;
        if (newline - begin > kLongestLine) {
            tooLong();
            continue;
        }
        std::string line(buffer_, begin, newline - begin);
        // Drop what was taken once it is most of the buffer, so each byte moves a bounded number of times.
        if (start_ > buffer_.size() / 2) {
            buffer_.erase(0, start_);
            start_ = scanned_ = 0;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }
}

void StandardInputLines::tooLong() {
    engine::log("standard input: a line longer than %zu bytes is ignored", kLongestLine);
}

bool StandardInputLines::readSome() {
    std::size_t got = 0;
    char chunk[65536];
    while (open_ && got < kReadPerFrame) {
        pollfd input{fd_, POLLIN, 0};
        // A zero timeout makes poll a mere check. A hang-up is read too, since that read returns 0
        // and so reveals the end of input.
        if (::poll(&input, 1, 0) <= 0 || !(input.revents & (POLLIN | POLLHUP))) break;
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            open_ = false;
            break;
        }
        // Counted before the dropping test, so discarded bytes also use up the frame's slice.
        got += static_cast<std::size_t>(n);
        // While dropping a long line only its end matters.
        if (dropping_) {
            const std::string_view piece(chunk, static_cast<std::size_t>(n));
            const auto newline = piece.find('\n');
            if (newline == std::string_view::npos) continue;
            dropping_ = false;
            buffer_.append(piece.substr(newline + 1));
            continue;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
        // One full line is enough; scanned_ stays before the newline so that takeLine finds it.
        if (buffer_.find('\n', scanned_) != std::string::npos) break;
        scanned_ = buffer_.size();
        if (buffer_.size() - start_ > kLongestLine) break;
    }
    return got > 0;
}

std::optional<std::string> StandardInputLines::next() {
    if (linesThisFrame_ == kLinesPerFrame) return std::nullopt;
    auto line = nextLine();
    if (line) ++linesThisFrame_;
    return line;
}

std::optional<std::string> StandardInputLines::nextLine() {
    if (auto line = takeLine()) return line;
    if (open_ && !readThisFrame_) {
        // Set before reading, so a read that finds nothing also spends the frame's only try.
        readThisFrame_ = true;
        if (readSome())
            if (auto line = takeLine()) return line;
    }
    // Beyond here the input has ended and an unfinished line is left; the tail of a dropped line
    // is not returned.
    if (open_ || dropping_ || start_ == buffer_.size()) return std::nullopt;
    // A last line without its newline still counts.
    std::string line = buffer_.substr(start_);
    buffer_.clear();
    start_ = scanned_ = 0;
    return line;
}
