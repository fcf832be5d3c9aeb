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
class SyncThread {
public:
    explicit SyncThread(std::filesystem::path folder);
    ~SyncThread();
    SyncThread(const SyncThread&) = delete;
    SyncThread& operator=(const SyncThread&) = delete;

    void hand(Descriptor file);

private:
    void run();

    std::filesystem::path folder_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Descriptor> waiting_;
    bool stopping_ = false;
    std::thread thread_;
};

// Syncs a folder's entries (a rename into it) to the disk.
void syncFolder(const std::filesystem::path& folder);

} // namespace engine::desktop
