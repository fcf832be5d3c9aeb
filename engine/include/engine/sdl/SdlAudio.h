#pragma once

#include <engine/AssetCatalog.h>
#include <engine/AudioEngine.h>
#include <engine/NameHash.h>
#include <engine/sdl/SdlHandles.h>
#include <engine/sdl/SdlSubsystem.h>

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine::sdl {

// Music and effects over SDL2_mixer, by the names the game uses (resolved through the asset
// build's catalog). A machine without a sound device gets SDL's dummy driver and plays
// silently; a missing sound logs one line and plays nothing, but still gets an id. With
// `decodesAhead`, an effect got ready ahead decodes on a thread of its own, so that building a
// scene does not wait for its sounds; its first play takes it (waiting only if it is not done).
class SdlAudio : public AudioEngine {
public:
    explicit SdlAudio(AssetCatalog catalog, bool decodesAhead = false);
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

    // Beyond the engine's interface: what the device is doing.
    EffectState effectState(unsigned id) const;
    bool isOpen() const { return open_; }
    std::string driverName() const;
    // Sounds decoded so far; each effect name is decoded once.
    std::size_t decodedEffects() const;

private:
    bool openDevice();
    // A decoded effect, or why there is none.
    struct Decoded {
        ChunkPtr chunk;
        std::string error;
    };
    struct Effect {
        ChunkPtr chunk;
        // Valid while the effect decodes on another thread.
        std::future<Decoded> decoding;
    };
    using Effects = std::unordered_map<std::string, Effect, NameHash, std::equal_to<>>;
    static Decoded decode(const std::filesystem::path& file);
    // Looks the named effect up in the catalog and decodes it, here or ahead.
    Effects::iterator load(std::string_view name, bool ahead);
    // The decoded effect, loaded at its first use (nullptr for one that is missing or bad).
    Mix_Chunk* chunk(std::string_view name);
    // The channel the effect is on, or -1 once another effect has taken it.
    int channelOf(unsigned id) const;
    void reportMissing(const std::string& name, const char* what);

    AssetCatalog catalog_;
    std::unique_ptr<SdlSubsystem> audio_;
    bool open_ = false;
    MusicPtr music_;
    bool decodesAhead_;
    Effects effects_;
    std::unordered_set<std::string> reported_;
    std::vector<unsigned> channelOwners_; // the id last started on each channel
    unsigned nextId_ = 1;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

} // namespace engine::sdl
