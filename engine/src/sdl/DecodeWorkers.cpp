/*
 * Runs PNG decoding on worker threads between two queues that share one mutex: decode() fills
 * jobs_, work() moves a job out, decodes it unlocked and appends the result to done_, and the take
 * and wait calls empty that. With several threads results can arrive in another order than
 * requested, so the ticket tells which is which.
 */
#include "DecodeWorkers.h"

#include <SDL_image.h>

namespace engine::sdl {

SurfacePtr decodePng(const std::filesystem::path& file) {
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (!in) return nullptr;
    SurfacePtr surface(IMG_LoadPNG_RW(in));
    // IMG_LoadPNG_RW leaves its source open, whether it succeeds or fails, so it is closed here.
    SDL_RWclose(in);
    return surface;
}

DecodeWorkers::DecodeWorkers(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

DecodeWorkers::~DecodeWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    // Every worker has to wake and see stopping_, or a join below would wait forever. A decode
    // already running is finished first.
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void DecodeWorkers::decode(std::uint64_t ticket, std::filesystem::path file) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({ticket, std::move(file)});
    }
    wake_.notify_one();
}

bool DecodeWorkers::takeDecoded(Decoded& out) {
    std::lock_guard lock(mutex_);
    if (done_.empty()) return false;
    out = std::move(done_.front());
    done_.pop_front();
    return true;
}

void DecodeWorkers::waitForDecoded(Decoded& out) {
    std::unique_lock lock(mutex_);
    decoded_.wait(lock, [this] { return !done_.empty(); });
    out = std::move(done_.front());
    done_.pop_front();
}

void DecodeWorkers::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Decoded decoded{job.ticket, nullptr, {}};
        if (SurfacePtr loaded = decodePng(job.file)) {
            decoded.surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            // SDL keeps its error per thread, so the text is copied here, on the worker, to travel
            // with the result.
            if (!decoded.surface) decoded.error = SDL_GetError();
        } else {
            decoded.error = SDL_GetError();
        }
        {
            std::lock_guard lock(mutex_);
            done_.push_back(std::move(decoded));
        }
        decoded_.notify_one();
    }
}

} // namespace engine::sdl
