#include <engine/sdl/DecodeWorkers.h>

#include <engine/Texture.h>

#include <SDL_image.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

// The whole of a file that is what the catalog took it for; nullopt with `why` when it is not.
std::optional<std::string> readChecked(const std::filesystem::path& file, std::string& why) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        why = std::string("cannot be opened (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        why = "is not a regular file";
        return std::nullopt;
    }
    if (status.st_size > kLargestAssetFile) {
        why = "is " + std::to_string(status.st_size) + " bytes, larger than any asset";
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::string("cannot be read (") + std::strerror(errno) + ")";
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

// Why an image's own header refuses it, or empty.
std::string refusalOf(const std::string& bytes, std::optional<PngSize> listed) {
    const auto size = pngSizeIn(bytes);
    if (!size) return "is not a PNG file";
    char text[160];
    if (size->width > kLargestTextureSide || size->height > kLargestTextureSide) {
        std::snprintf(text, sizeof text, "claims %d x %d pixels, beyond %d on a side", size->width, size->height,
                      kLargestTextureSide);
        return text;
    }
    if (listed && *size != *listed) {
        std::snprintf(text, sizeof text, "changed since it was listed (%d x %d, now %d x %d)", listed->width,
                      listed->height, size->width, size->height);
        return text;
    }
    return "";
}

std::size_t indexOf(FileKind kind) { return kind == FileKind::Image ? 0 : 1; }

} // namespace

DecodedFile decodeFile(FileKind kind, const std::filesystem::path& file, std::optional<PngSize> listed) {
    DecodedFile decoded;
    const std::optional<std::string> bytes = readChecked(file, decoded.error);
    if (!bytes) return decoded;
    if (kind == FileKind::Image) {
        decoded.error = refusalOf(*bytes, listed);
        if (!decoded.error.empty()) return decoded;
    }
    if (SDL_RWops* in = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))) {
        if (kind == FileKind::Image) {
            decoded.image = decodePng(in);
            SDL_RWclose(in);
        } else {
            decoded.sound.reset(Mix_LoadWAV_RW(in, 1)); // which closes it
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
        std::optional<PngSize> listed;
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
            DecodedFile decoded = decodeFile(job.kind, job.file, job.listed);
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

std::uint64_t DecodeWorkers::decode(FileKind kind, std::filesystem::path file, std::optional<PngSize> listed) {
    std::lock_guard lock(shared_->mutex);
    const std::uint64_t ticket = shared_->nextTicket++;
    if (shared_->stopping) return ticket;
    if (threads_.empty()) {
        // No thread could start: decoded here, and taken like any other.
        DecodedFile decoded = decodeFile(kind, file, listed);
        decoded.ticket = ticket;
        shared_->done[indexOf(kind)].push_back(std::move(decoded));
        return ticket;
    }
    shared_->jobs.push_back({ticket, kind, std::move(file), listed});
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
