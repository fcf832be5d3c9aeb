#pragma once

// The shipped program in a real window: its own X server each (Xvfb), the GL or the software
// renderer, with the frame recorder preloaded, and what the recorder and the program's trace
// saw of its frames.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// An X server of its own, for as long as this lives: a second window on one server would take
// the focus from the first, which then goes to the background.
class VirtualDisplay {
public:
    static std::optional<VirtualDisplay> start();
    VirtualDisplay(VirtualDisplay&& other) noexcept;
    VirtualDisplay& operator=(VirtualDisplay&&) = delete;
    ~VirtualDisplay();
    const std::string& name() const { return name_; }

private:
    VirtualDisplay(pid_t pid, std::string name) : pid_(pid), name_(std::move(name)) {}
    pid_t pid_;
    std::string name_;
};

// One frame of the program's main loop as the recorder saw it.
struct RecordedFrame {
    std::int64_t startNs = 0, cpuNs = 0;
    bool presented = false;
    long drawCalls = 0, allocations = 0;
};

struct SceneEntry {
    std::size_t frame; // the director's frame count: recorded frame `frame - 1`
    std::string scene;
};

// The program running a script in a window, its frames recorded and its trace kept.
class WindowRun {
public:
    // renderer: SDL's name for it ("opengl", "software").
    WindowRun(const VirtualDisplay& display, const char* renderer, const std::filesystem::path& folder,
              const std::string& script);
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;
    ~WindowRun();

    double cpuSeconds() const;
    // Waits for the script's end (or stops it with SIGTERM first).
    void finish(bool stop);
    std::vector<RecordedFrame> frames() const;
    std::vector<SceneEntry> scenes() const;

private:
    pid_t pid_ = -1;
    std::filesystem::path frameLog_, trace_;
};

} // namespace bench
