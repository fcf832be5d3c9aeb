/*
 * Runs one background thread that fsyncs the newest file handed over and then its folder, because
 * on POSIX a rename is durable only once the directory is synced too. hand() and stop() change
 * state under mutex_ and wake run(), which syncs with the lock released. The first error stays in
 * failure_ until takeFailure() clears it.
 */
#include "SyncThread.h"

#include <fcntl.h>

#include <cerrno>

namespace engine::desktop {

int syncFolder(const std::filesystem::path& folder) {
    Descriptor entries(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!entries.valid()) return errno;
    return ::fsync(entries.get()) == 0 ? 0 : errno;
}

// thread_ is declared last, so the mutex, flags and folder exist before run() starts.
SyncThread::SyncThread(std::filesystem::path folder) : folder_(std::move(folder)), thread_([this] { run(); }) {}

SyncThread::~SyncThread() { stop(); }

void SyncThread::stop() {
    if (!thread_.joinable()) return;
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

int SyncThread::takeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failure_, 0);
}

void SyncThread::run() {
    for (;;) {
        Descriptor file;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return waiting_ || stopping_; });
            // Tested instead of stopping_, so a file handed over before stop() still gets synced.
            if (!waiting_) return;
            file = std::move(*waiting_);
            waiting_.reset();
        }
        // A failed sync leaves the file as the kernel holds it; the next write tries again.
        int error = ::fsync(file.get()) == 0 ? 0 : errno;
        if (error == 0) error = syncFolder(folder_);
        if (error != 0) {
            std::lock_guard lock(mutex_);
            if (failure_ == 0) failure_ = error;
        }
    }
}

} // namespace engine::desktop
