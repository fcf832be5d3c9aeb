/*
 * Runs the program under test through a shell inside a throwaway folder and reads back what it
 * leaves there. A foreground run goes from run through runIn to runShell and comes back as a
 * status with the printed text. A background run starts with spawn, can be followed with waitFor,
 * and ends with exitStatus, which collects the process. The store and trace readers look in the
 * same folder, which is deleted when the fixture is destroyed.
 */
#include "ProgramFixture.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

ProgramFixture::ProgramFixture() {
    std::random_device seed;
    folder = std::filesystem::temp_directory_path() / ("pellwick-run-" + std::to_string(seed()));
    std::filesystem::create_directories(folder);
}

ProgramFixture::~ProgramFixture() { std::filesystem::remove_all(folder); }

std::filesystem::path ProgramFixture::write(const std::string& name, const std::string& text) {
    // The unnamed stream dies at the end of this statement, so the text is flushed and the file
    // closed before its path is returned.
    std::ofstream(folder / name) << text;
    return folder / name;
}

Outcome ProgramFixture::run(const std::string& arguments, const std::string& input, const std::string& before) {
    return runIn(folder, arguments, input, before);
}

// The folder and the input are wrapped in single quotes, so neither may contain one. `before`
// lands directly in front of the program's path and must bring its own separator, as in `umask 077
// && `.
Outcome ProgramFixture::runIn(const std::filesystem::path& where, const std::string& arguments, const std::string& input,
                              const std::string& before) {
    // The input is all in a file before the program starts, so a short script cannot end
    // before a slow pipe has delivered it.
    return runShell("cd '" + where.string() + "' && printf '%s' '" + input + "' > standard-input.txt && " + before +
                    "'" PELLWICK_PROGRAM "' --headless --data-dir data " + arguments + " < standard-input.txt 2>&1");
}

Outcome ProgramFixture::runShell(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {-1, "could not start: " + command};
    std::string output;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // Reading to the end of the output comes first, since closing the pipe earlier would cut off a
    // program that is still printing.
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

pid_t ProgramFixture::spawn(const std::string& arguments, const std::string& input, const std::string& output) {
    // `exec` replaces the shell with the program, so the returned id is the program's own and a
    // signal sent to it reaches the program.
    const std::string command = "cd '" + folder.string() + "' && exec '" PELLWICK_PROGRAM "' --headless --data-dir data " +
                                arguments + " > " + output + " 2>&1 < " + input;
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
    return pid;
}

bool ProgramFixture::waitFor(const std::filesystem::path& file) {
    // 6000 tries of 10 ms make the 60 s. Only existence is checked, so the file may still be
    // incomplete.
    for (int i = 0; i < 6000 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(file);
}

int ProgramFixture::exitStatus(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An exit code of 3 gives 3, and an end by signal 9 gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

nlohmann::json ProgramFixture::store() {
    std::ifstream in(folder / "data" / "userdefaults.json");
    // With exceptions off, a missing or broken file gives a discarded value, whereas trace throws
    // on a bad line.
    return nlohmann::json::parse(in, nullptr, false);
}

std::vector<nlohmann::json> ProgramFixture::trace(const std::string& name) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(folder / name);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::vector<nlohmann::json> ProgramFixture::events(const std::vector<nlohmann::json>& lines, const std::string& event) {
    std::vector<nlohmann::json> found;
    for (const auto& line : lines)
        if (line["event"] == event) found.push_back(line);
    return found;
}

std::vector<std::string> progressKeys() {
    std::vector<std::string> keys{"isDoneBrush", "isGermDone"};
    for (int i = 0; i < 12; ++i)
        for (const char* pattern :
             {"Injury_%d_Cleared", "Joystick_Injury_%d_Cleared", "PlayArea2_%d_Injury", "PlayArea1_%d_Injury"}) {
            char key[64];
            std::snprintf(key, sizeof key, pattern, i);
            keys.push_back(key);
        }
    return keys;
}

std::vector<nlohmann::json> TraceFollower::newLines() {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file_);
    // A file that does not exist yet fails here too and counts as no new lines.
    if (!in.seekg(readUpTo_)) return lines;
    for (std::string line; std::getline(in, line) && !in.eof();) {
        // The extra one is the newline: after `{"a":1}` and its line end the next call starts at
        // byte 8.
        readUpTo_ += static_cast<std::streamoff>(line.size() + 1);
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return lines;
}
