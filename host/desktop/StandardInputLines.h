#pragma once

#include <optional>
#include <string>

// Complete lines from standard input as they arrive, without ever waiting for one.
class StandardInputLines {
public:
    StandardInputLines();
    // The next complete line, if one has arrived.
    std::optional<std::string> next();

private:
    std::string buffer_;
    bool open_ = true;
};
