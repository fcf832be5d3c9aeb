#pragma once

#include "Descriptor.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace engine::desktop {

// Makes files that were just renamed into a folder survive a power cut, off the caller's
// thread: syncs the file, then the folder. Handing over never waits for a sync; only the newest
// file handed over matters, so an older one still waiting is dropped. Stopping syncs what waits.
// A failed sync is kept for the owner's thread to report: this thread logs nothing.
class SyncThread {
public:
    explicit SyncThread(std::filesystem::path folder);
    ~SyncThread();
    SyncThread(const SyncThread&) = delete;
    SyncThread& operator=(const SyncThread&) = delete;

    void hand(Descriptor file);
    // The error of the first sync that failed since the last call, or 0.
    int takeFailure();
    // Syncs what waits and ends the thread.
    void stop();

private:
    void run();

    std::filesystem::path folder_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Descriptor> waiting_;
    bool stopping_ = false;
    int failure_ = 0;
    std::thread thread_;
};

// Syncs a folder's entries (a rename into it) to the disk; 0 or the error.
int syncFolder(const std::filesystem::path& folder);

} // namespace engine::desktop
