#pragma once

#include <engine/sdl/SdlHandles.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::sdl {

// Decodes a PNG file, and nothing else: the assets use no other format, and only a PNG's size is
// checked before decoding. Null, with SDL's error set, when the file is no PNG or does not read.
SurfacePtr decodePng(const std::filesystem::path& file);

// Threads that decode PNG files into surfaces in the renderer's usual pixel format, so that
// handing one to the renderer is a copy. Touches no renderer, texture or log: what comes back
// is taken on the main thread.
class DecodeWorkers {
public:
    explicit DecodeWorkers(int threads);
    // Stops at once; files not yet decoded are dropped.
    ~DecodeWorkers();
    DecodeWorkers(const DecodeWorkers&) = delete;
    DecodeWorkers& operator=(const DecodeWorkers&) = delete;

    void decode(std::uint64_t ticket, std::filesystem::path file);

    // A file decoded, or not (no surface, and why).
    struct Decoded {
        std::uint64_t ticket = 0;
        SurfacePtr surface;
        std::string error;
    };
    // The next file done, if any; false when none is waiting.
    bool takeDecoded(Decoded& out);
    // The next file done, waiting for one if need be: call only while one is on its way.
    void waitForDecoded(Decoded& out);

private:
    struct Job {
        std::uint64_t ticket;
        std::filesystem::path file;
    };
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable decoded_;
    std::deque<Job> jobs_;
    std::deque<Decoded> done_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace engine::sdl
