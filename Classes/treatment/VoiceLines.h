#pragma once

#include <string>
#include <vector>

// The patient's recorded lines. A new line always cuts off the one before.
class VoiceLines {
public:
    // Line n of the table is lines[n - 1].
    explicit VoiceLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // Speaks line n; a number outside the table says nothing (and leaves the last line on).
    void say(int n);
    // Speaks a line that is not in the table.
    void sayFile(const std::string& file);

    // The effect id of the line spoken last.
    unsigned soundId = 0;

private:
    std::vector<std::string> lines_;
};
