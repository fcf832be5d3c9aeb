/*
 * Starts a private X server and runs the game program in a window on it, then turns what the run
 * left on disk into frame and scene records. A display is started first and must outlive the runs
 * drawn on it, since its destructor kills the server. Each run is a child process that talks back
 * through two files in its folder, a frame log and a trace, so a reading taken before finish() may
 * cover only part of the run.
 */
#include "WindowRuns.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace bench {

namespace fs = std::filesystem;

std::optional<VirtualDisplay> VirtualDisplay::start() {
    int pipe[2];
    if (::pipe(pipe) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipe[0]);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        const std::string fd = std::to_string(pipe[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(pipe[1]);
    // Xvfb writes the display's number once it takes connections.
    std::string number;
    // The parent's write end is closed by now, so if Xvfb exits without reporting, read returns 0
    // and number stays empty instead of the loop hanging. A reply of "99" and a newline gives the
    // name ":99".
    char c = 0;
    while (child > 0 && ::read(pipe[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(pipe[0]);
    if (child < 0) return std::nullopt;
    if (number.empty()) {
        waitpid(child, nullptr, 0);
        return std::nullopt;
    }
    return VirtualDisplay(child, ":" + number);
}

VirtualDisplay::VirtualDisplay(VirtualDisplay&& other) noexcept : pid_(other.pid_), name_(std::move(other.name_)) {
    // Leaves the moved-from object nothing to kill, so the server is stopped once.
    other.pid_ = -1;
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

WindowRun::WindowRun(const VirtualDisplay& display, const char* renderer, const fs::path& folder, const std::string& script)
    : frameLog_(folder / "frames.txt"), trace_(folder / "trace.jsonl") {
    // Clears an earlier run's logs, which frames() and scenes() would otherwise read as this
    // run's.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path scriptFile = folder / "script.txt";
    std::ofstream(scriptFile) << script;
    const std::string data = (folder / "data").string(), scriptPath = scriptFile.string(), tracePath = trace_.string();
    pid_ = fork();
    if (pid_ != 0) return;
    // Set after the fork, so the parent's own environment stays as it was.
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", renderer, 1);
    // No sound device here: the program's own audio mixes onto SDL's silent one.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LD_PRELOAD", FRAME_RECORDER_LIBRARY, 1);
    setenv("PELLWICK_FRAME_LOG", frameLog_.c_str(), 1);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    execl(PELLWICK_PROGRAM, PELLWICK_PROGRAM, "--data-dir", data.c_str(), "--script", scriptPath.c_str(), "--trace",
          tracePath.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

WindowRun::~WindowRun() { finish(true); }

double WindowRun::cpuSeconds() const {
    // Once finish() has set pid_ to -1 there is no such entry and the result is 0, so read this
    // before finishing.
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    if (text.empty()) return 0;
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    // For example, 150 and 50 ticks at 100 ticks a second make 2.0 seconds.
    for (int i = 1; i <= 13 && fields >> field; ++i)
        if (i >= 12) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Without stop it blocks until the program ends by itself; a second call does nothing.
void WindowRun::finish(bool stop) {
    if (pid_ <= 0) return;
    if (stop) kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

std::vector<RecordedFrame> WindowRun::frames() const {
    std::vector<RecordedFrame> frames;
    std::ifstream in(frameLog_);
    RecordedFrame frame;
    int presented = 0;
    // A last line cut short fails the extraction and is dropped.
    while (in >> frame.startNs >> frame.cpuNs >> presented >> frame.drawCalls >> frame.allocations) {
        frame.presented = presented != 0;
        frames.push_back(frame);
    }
    return frames;
}

std::vector<SceneEntry> WindowRun::scenes() const {
    std::vector<SceneEntry> scenes;
    std::ifstream in(trace_);
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"scene\"") == std::string::npos) continue;
        // Parsing without exceptions lets a half-written line be skipped as discarded.
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded() || event.value("event", "") != "scene") continue;
        scenes.push_back({event.value("frame", std::size_t{0}), event.value("class", "")});
    }
    return scenes;
}

} // namespace bench
