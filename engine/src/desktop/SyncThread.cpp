/*
 * A one-slot mailbox between the caller and one worker thread: hand() puts a descriptor into
 * waiting_ under mutex_ and wakes run(), which moves it out and does the slow syncs with the lock
 * released.
 */
#include "SyncThread.h"

#include <fcntl.h>

namespace engine::desktop {

void syncFolder(const std::filesystem::path& folder) {
    Descriptor entries(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (entries.valid()) ::fsync(entries.get());
}

SyncThread::SyncThread(std::filesystem::path folder) : folder_(std::move(folder)), thread_([this] { run(); }) {}

SyncThread::~SyncThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SyncThread::hand(Descriptor file) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(file);
    }
    wake_.notify_one();
}

void SyncThread::run() {
    for (;;) {
        Descriptor file;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return waiting_ || stopping_; });
            // Tests the slot and not stopping_, so a file handed over just before destruction is
            // still synced before the thread ends.
            if (!waiting_) return;
            file = std::move(*waiting_);
            waiting_.reset();
        }
        // A failed sync leaves the file as the kernel holds it; the next write tries again.
        ::fsync(file.get());
        syncFolder(folder_);
    }
}

} // namespace engine::desktop
