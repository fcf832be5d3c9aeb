#pragma once

#include <engine/AssetCatalog.h>
#include <engine/AudioEngine.h>
#include <engine/NameHash.h>
#include <engine/sdl/DecodeWorkers.h>
#include <engine/sdl/SdlHandles.h>
#include <engine/sdl/SdlSubsystem.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine::sdl {

// Music and effects over SDL2_mixer, by the names the game uses (resolved through the asset
// build's catalog). A machine without a sound device gets SDL's dummy driver and plays
// silently; a missing sound logs one line and plays nothing, but still gets an id. With the
// decoding workers, an effect decodes on one of them (got ready ahead, or at its first play),
// and nothing waits for it: a play asked for before its sound is there starts when
// finishDecoding hands the sound over, a one-shot only if that is within kLatestStart
// hand-overs (frames) of the asking, else it is skipped with a log line.
class SdlAudio : public AudioEngine {
public:
    explicit SdlAudio(AssetCatalog catalog, std::shared_ptr<DecodeWorkers> workers = nullptr);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void playBackgroundMusic(const std::string& name, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float backgroundMusicVolume() const override { return musicVolume_; }

    void preloadEffect(std::string_view name) override;
    unsigned playEffect(std::string_view name, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return effectsVolume_; }
    std::size_t decodesPending() const override { return decoding_.size(); }
    void finishDecoding() override;

    // Beyond the engine's interface: what the device is doing.
    EffectState effectState(unsigned id) const;
    bool isOpen() const { return open_; }
    std::string driverName() const;
    // Sounds decoded so far; each effect name is decoded once.
    std::size_t decodedEffects() const;

    // A one-shot whose sound comes later than this many hand-overs after its play is skipped:
    // heard late, a tap's sound would belong to nothing on screen.
    static constexpr unsigned kLatestStart = 15;

private:
    bool openDevice();
    struct Effect {
        ChunkPtr chunk;
        bool decoding = false;
    };
    using Effects = std::unordered_map<std::string, Effect, NameHash, std::equal_to<>>;
    // A play asked for while its sound decodes.
    struct Waiting {
        unsigned id;
        std::string name;
        bool loop;
        bool paused;
        unsigned askedAt;
    };
    // Looks the named effect up in the catalog and decodes it: on a worker when there are any.
    Effects::iterator load(std::string_view name);
    void took(Effects::value_type& effect, DecodedFile decoded);
    // Starts the sound on a free channel (making room if every one is busy): the channel, or -1
    // (with a log line) if it cannot.
    int start(unsigned id, std::string_view name, Mix_Chunk& sound, bool loop);
    // The channel the effect is on, or -1 once another effect has taken it.
    int channelOf(unsigned id) const;
    void reportMissing(const std::string& name, const char* what);

    AssetCatalog catalog_;
    std::unique_ptr<SdlSubsystem> audio_;
    bool open_ = false;
    MusicPtr music_;
    std::shared_ptr<DecodeWorkers> workers_;
    Effects effects_;
    std::unordered_map<std::uint64_t, std::string> decoding_; // by ticket
    std::vector<Waiting> waiting_;
    unsigned handOvers_ = 0;
    std::unordered_set<std::string> reported_;
    std::vector<unsigned> channelOwners_; // the id last started on each channel
    unsigned nextId_ = 1;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

} // namespace engine::sdl
