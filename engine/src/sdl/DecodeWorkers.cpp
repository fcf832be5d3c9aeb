#include <engine/sdl/DecodeWorkers.h>

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace engine::sdl {

namespace {

constexpr int kMostThreads = 4;

SurfacePtr decodePng(SDL_RWops* in) {
    SurfacePtr loaded(IMG_LoadPNG_RW(in));
    if (!loaded) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), kDecodedImageFormat, 0));
}

std::size_t indexOf(FileKind kind) { return kind == FileKind::Image ? 0 : 1; }

} // namespace

DecodedFile decodeFile(FileKind kind, const std::filesystem::path& file) {
    DecodedFile decoded;
    if (SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb")) {
        if (kind == FileKind::Image) {
            decoded.image = decodePng(in);
            SDL_RWclose(in);
        } else {
            decoded.sound.reset(Mix_LoadWAV_RW(in, 1)); // which closes the file
        }
    }
    // SDL keeps its error per thread: it travels back with the result.
    if (!decoded.image && !decoded.sound) decoded.error = SDL_GetError();
    return decoded;
}

// What a thread starts with.
struct DecodeWorkers::Start {
    std::shared_ptr<Shared> shared;
    std::size_t index;
};

struct DecodeWorkers::Shared {
    struct Job {
        std::uint64_t ticket;
        FileKind kind;
        std::filesystem::path file;
    };
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable ended;
    std::deque<Job> jobs;
    std::array<std::deque<DecodedFile>, 2> done;
    std::vector<bool> finished;
    std::uint64_t nextTicket = 0;
    bool held = false;
    bool stopping = false;

    static int SDLCALL run(void* start) {
        const std::unique_ptr<Start> owned(static_cast<Start*>(start));
        work(owned->shared, owned->index);
        return 0;
    }
    // A thread's loop; it holds the shared state, so a thread left behind at stop finds it still there.
    static void work(const std::shared_ptr<Shared>& shared, std::size_t index) {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(shared->mutex);
                shared->wake.wait(lock, [&] { return shared->stopping || (!shared->held && !shared->jobs.empty()); });
                if (shared->stopping) break;
                job = std::move(shared->jobs.front());
                shared->jobs.pop_front();
            }
            DecodedFile decoded = decodeFile(job.kind, job.file);
            decoded.ticket = job.ticket;
            std::lock_guard lock(shared->mutex);
            // Past stop nobody would take it: it is freed here, as the thread lets go of the lock.
            if (!shared->stopping) shared->done[indexOf(job.kind)].push_back(std::move(decoded));
        }
        std::lock_guard lock(shared->mutex);
        shared->finished[index] = true;
        shared->ended.notify_all();
    }
};

int DecodeWorkers::threadsForThisMachine() {
    return std::clamp(SDL_GetCPUCount() - 1, 1, kMostThreads);
}

DecodeWorkers::DecodeWorkers(int threads) : shared_(std::make_shared<Shared>()) {
    // Loaded once, here, before any thread decodes: SDL_image and SDL_mixer load a format's
    // decoder at its first use, and two threads must not both do it. A decoder that will not
    // load shows as the files that need it failing to decode, each with its reason.
    IMG_Init(IMG_INIT_PNG);
    Mix_Init(MIX_INIT_OGG);
    // SDL's own threads: SDL frees what it keeps for each (its error text) as one ends.
    for (int i = 0; i < std::max(threads, 1); ++i) {
        const std::size_t index = threads_.size();
        {
            std::lock_guard lock(shared_->mutex);
            shared_->finished.resize(index + 1, false);
        }
        auto start = std::make_unique<Start>(Start{shared_, index});
        if (SDL_Thread* thread = SDL_CreateThread(&Shared::run, "pellwick-decode", start.get())) {
            start.release();
            threads_.push_back(thread);
        }
    }
    std::lock_guard lock(shared_->mutex);
    shared_->finished.resize(threads_.size());
}

DecodeWorkers::~DecodeWorkers() {
    stop();
    Mix_Quit();
    IMG_Quit();
}

std::uint64_t DecodeWorkers::decode(FileKind kind, std::filesystem::path file) {
    std::lock_guard lock(shared_->mutex);
    const std::uint64_t ticket = shared_->nextTicket++;
    if (shared_->stopping) return ticket;
    if (threads_.empty()) {
        // No thread could start: decoded here, and taken like any other.
        DecodedFile decoded = decodeFile(kind, file);
        decoded.ticket = ticket;
        shared_->done[indexOf(kind)].push_back(std::move(decoded));
        return ticket;
    }
    shared_->jobs.push_back({ticket, kind, std::move(file)});
    shared_->wake.notify_one();
    return ticket;
}

bool DecodeWorkers::takeDecoded(FileKind kind, DecodedFile& out) {
    std::lock_guard lock(shared_->mutex);
    auto& done = shared_->done[indexOf(kind)];
    if (done.empty()) return false;
    out = std::move(done.front());
    done.pop_front();
    return true;
}

void DecodeWorkers::holdBack() {
    std::lock_guard lock(shared_->mutex);
    shared_->held = true;
}

void DecodeWorkers::release() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->held = false;
    }
    shared_->wake.notify_all();
}

void DecodeWorkers::stop() {
    std::array<std::deque<DecodedFile>, 2> undelivered;
    std::vector<bool> finished;
    {
        std::unique_lock lock(shared_->mutex);
        if (shared_->stopping) return;
        shared_->stopping = true;
        shared_->jobs.clear();
        shared_->wake.notify_all();
        shared_->ended.wait_for(lock, kStopPatience, [this] {
            return std::all_of(shared_->finished.begin(), shared_->finished.end(), [](bool f) { return f; });
        });
        finished = shared_->finished;
        undelivered.swap(shared_->done);
    }
    for (std::size_t i = 0; i < threads_.size(); ++i) {
        if (finished[i])
            SDL_WaitThread(threads_[i], nullptr);
        else
            SDL_DetachThread(threads_[i]);
    }
    threads_.clear();
}

} // namespace engine::sdl
