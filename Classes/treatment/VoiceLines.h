#pragma once

#include <string>
#include <string_view>
#include <vector>

// The patient's recorded lines. A new line always cuts off the one before.
class VoiceLines {
public:
    // Line n of the table is lines[n - 1]; every line is made ready to play now.
    explicit VoiceLines(std::vector<std::string> lines);

    // Speaks line n; a number outside the table says nothing (and leaves the last line on).
    void say(int n);
    // Speaks a line that is not in the table (one the scene got ready as it was built).
    void sayFile(std::string_view file);

    // The effect id of the line spoken last.
    unsigned soundId = 0;

private:
    std::vector<std::string> lines_;
};
