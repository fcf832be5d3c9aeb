#pragma once

#include <string>

// A piece of text the scenes build by format, mostly numbered image names.
class VekString {
public:
    VekString() = default;
    explicit VekString(std::string text) : text_(std::move(text)) {}

    // printf-style; a format that cannot be expanded gives an empty string and a log line.
    static VekString stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    const std::string& fetchstring() const { return text_; }

private:
    std::string text_;
};
