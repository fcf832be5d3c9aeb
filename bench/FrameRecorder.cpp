// Preloaded into the shipped program (LD_PRELOAD) to watch it from outside: every frame of its
// main loop (a frame starts when the loop asks SDL for events again after the queue ran dry),
// whether it presented, the SDL draw calls and the heap allocations of the main thread in it,
// and the main thread's CPU time, one line a frame into the file PELLWICK_FRAME_LOG names:
//   start-ns cpu-ns presented draw-calls allocations
// Nothing here allocates; SDL's own functions are found behind this library with RTLD_NEXT.
#include <SDL.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

struct Frame {
    std::int64_t startNs = 0, cpuNs = 0;
    int presented = 0;
    long drawCalls = 0;
    long allocations = 0;
};

pthread_t mainThread;
bool mainKnown = false;
bool queueRanDry = true;
int logFile = -1;
Frame frame;

std::int64_t nowNs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

bool onMainThread() { return mainKnown && pthread_equal(pthread_self(), mainThread); }

void countAllocation() {
    if (onMainThread()) ++frame.allocations;
}

void writeFrame() {
    char line[128];
    const int length = std::snprintf(line, sizeof line, "%lld %lld %d %ld %ld\n", static_cast<long long>(frame.startNs),
                                     static_cast<long long>(frame.cpuNs), frame.presented, frame.drawCalls,
                                     frame.allocations);
    if (length > 0 && ::write(logFile, line, static_cast<std::size_t>(length)) < 0) logFile = -1;
}

void startFrame() {
    if (!mainKnown) {
        const char* file = std::getenv("PELLWICK_FRAME_LOG");
        logFile = file ? ::open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600) : -1;
        mainThread = pthread_self();
        mainKnown = true;
    } else if (logFile >= 0) {
        writeFrame();
    }
    frame = {nowNs(CLOCK_MONOTONIC), nowNs(CLOCK_THREAD_CPUTIME_ID), 0, 0, 0};
}

template <typename Function> Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void countDrawCall() {
    if (onMainThread()) ++frame.drawCalls;
}

} // namespace

extern "C" {

int SDL_PollEvent(SDL_Event* event) {
    static const auto real = next<int (*)(SDL_Event*)>("SDL_PollEvent");
    if (queueRanDry) startFrame();
    const int got = real(event);
    queueRanDry = got == 0;
    return got;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    if (onMainThread()) frame.presented = 1;
    real(renderer);
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                       const int* indices, int indexCount) {
    static const auto real =
        next<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int)>("SDL_RenderGeometry");
    countDrawCall();
    return real(renderer, texture, vertices, count, indices, indexCount);
}

int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect* target,
                      double angle, const SDL_FPoint* centre, SDL_RendererFlip flip) {
    static const auto real =
        next<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double, const SDL_FPoint*,
                     SDL_RendererFlip)>("SDL_RenderCopyExF");
    countDrawCall();
    return real(renderer, texture, source, target, angle, centre, flip);
}

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect* target) {
    static const auto real = next<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*)>("SDL_RenderCopy");
    countDrawCall();
    return real(renderer, texture, source, target);
}

void* malloc(std::size_t size) noexcept {
    countAllocation();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    countAllocation();
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) noexcept {
    countAllocation();
    return __libc_realloc(pointer, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    countAllocation();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** pointer, std::size_t alignment, std::size_t size) noexcept {
    countAllocation();
    *pointer = __libc_memalign(alignment, size);
    return *pointer ? 0 : 12; // ENOMEM
}

} // extern "C"
