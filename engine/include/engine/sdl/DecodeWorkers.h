#pragma once

#include <engine/AssetCatalog.h>
#include <engine/sdl/SdlHandles.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdl {

// What a file is decoded into: an image in the renderer's usual pixel format (so handing it to
// the renderer is a copy), or a sound in the open mixer's format.
enum class FileKind { Image, Sound };
inline constexpr Uint32 kDecodedImageFormat = SDL_PIXELFORMAT_ARGB8888;

// A file decoded, or not (nothing, and why).
struct DecodedFile {
    std::uint64_t ticket = 0;
    SurfacePtr image;
    ChunkPtr sound;
    std::string error;
};

// Opens and decodes one file: the only place an image's or a sound effect's file is read,
// whether on a worker or, without workers, in place. The file is opened once, never blocking and
// never through a link, checked to be a regular file of at most kLargestAssetFile bytes, read
// whole, and what was read is decoded: a file swapped after the catalog looked at it (for a
// FIFO, a link, a giant) is refused, not waited on. Images are PNG only (the assets use no
// other format); their header is checked on the bytes decoded: at most kLargestTextureSide a
// side, and the size the caller listed it at, when it gives one.
DecodedFile decodeFile(FileKind kind, const std::filesystem::path& file, std::optional<PngSize> listed = std::nullopt);
// Far beyond any asset (the largest, the music, is under a megabyte).
inline constexpr std::int64_t kLargestAssetFile = 64ll << 20;

// The run's one pool of threads that decode images and sounds, so the main thread only hands
// over what they made (textures from surfaces, chunks to the mixer). A worker touches no
// renderer, texture, channel or log. SDL_image's PNG and SDL_mixer's Ogg Vorbis decoders are
// loaded before any thread starts, so no two threads race to load them: make the pool before
// the audio opens its device. Shared by the texture loader and the audio.
class DecodeWorkers {
public:
    // One fewer than the machine's cores (the main thread has one), at least one, at most four.
    static int threadsForThisMachine();
    // Where no thread can start, each file is decoded as it is asked for, and taken as ever.
    explicit DecodeWorkers(int threads = threadsForThisMachine());
    ~DecodeWorkers();
    DecodeWorkers(const DecodeWorkers&) = delete;
    DecodeWorkers& operator=(const DecodeWorkers&) = delete;

    // The ticket names the result; a stopped pool drops the file.
    std::uint64_t decode(FileKind kind, std::filesystem::path file, std::optional<PngSize> listed = std::nullopt);
    // The next file of that kind done, if any; false when none is waiting.
    bool takeDecoded(FileKind kind, DecodedFile& out);

    // Holds every worker back before its next file until released: lets a test or a benchmark
    // keep files on their way for as long as it likes.
    void holdBack();
    void release();

    // Ends the threads: files not started are dropped, and a file being decoded is given
    // kStopPatience to finish; a thread still in one then (a file whose open never returns) is
    // left to end with the process, so stopping never waits for ever. Once stopped, for good.
    void stop();
    int threads() const { return static_cast<int>(threads_.size()); }

    static constexpr std::chrono::milliseconds kStopPatience{1000};

private:
    struct Shared;
    struct Start;
    std::shared_ptr<Shared> shared_;
    std::vector<SDL_Thread*> threads_;
};

} // namespace engine::sdl
