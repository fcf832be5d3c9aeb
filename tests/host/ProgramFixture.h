#pragma once

// The desktop program as a user runs it: headless, in a fresh folder of the test's own, driven by
// a script and read back through its store, its trace and what it printed.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <ios>
#include <string>
#include <vector>

#include <sys/types.h>

struct Outcome {
    int status;
    std::string output;
};

class ProgramFixture : public ::testing::Test {
protected:
    ProgramFixture();
    ~ProgramFixture() override;

    std::filesystem::path write(const std::string& name, const std::string& text);
    // Runs the program with the given arguments (and standard input), in the test's folder.
    // `before` is shell put before the program (such as a umask).
    Outcome run(const std::string& arguments, const std::string& input = "", const std::string& before = "");
    static Outcome runIn(const std::filesystem::path& where, const std::string& arguments, const std::string& input = "",
                         const std::string& before = "");
    // A shell command's status and what it printed on both outputs.
    static Outcome runShell(const std::string& command);
    // Starts the program in the background with `output` taking what it prints; its process id.
    pid_t spawn(const std::string& arguments, const std::string& input = "/dev/null",
                const std::string& output = "output.txt");
    // Waits for a file the program writes; false after 60 s.
    static bool waitFor(const std::filesystem::path& file);
    // The exit status, or minus the signal that ended it.
    static int exitStatus(pid_t pid);

    nlohmann::json store();
    std::vector<nlohmann::json> trace(const std::string& name = "trace.jsonl");
    static std::vector<nlohmann::json> events(const std::vector<nlohmann::json>& lines, const std::string& event);

    std::filesystem::path folder;
};

// The keys of a treatment's progress, every phase's.
std::vector<std::string> progressKeys();

// A trace the program is still writing, read as it grows.
class TraceFollower {
public:
    explicit TraceFollower(std::filesystem::path file) : file_(std::move(file)) {}
    // The lines finished since the last call; a line still being written waits for the next.
    std::vector<nlohmann::json> newLines();

private:
    std::filesystem::path file_;
    std::streamoff readUpTo_ = 0;
};
