#pragma once

#include <engine/AssetCatalog.h>
#include <engine/AudioEngine.h>

#include <memory>
#include <optional>
#include <string>

// The page fetches the music apart from the scenes' files, after the first ones, so no scene
// waits for it: music asked for before its file has come starts once it has (poll, each
// frame), paused or stopped meanwhile as the game says. Everything else goes straight through.
class MusicOnArrival : public engine::AudioEngine {
public:
    MusicOnArrival(std::unique_ptr<engine::AudioEngine> audio, engine::AssetCatalog catalog)
        : audio_(std::move(audio)), catalog_(std::move(catalog)) {}

    void poll();

    void playBackgroundMusic(const std::string& name, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    // Music waiting for its file counts as playing, so the game asks for it once.
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override { audio_->setBackgroundMusicVolume(volume); }
    float backgroundMusicVolume() const override { return audio_->backgroundMusicVolume(); }

    void preloadEffect(std::string_view name) override { audio_->preloadEffect(name); }
    unsigned playEffect(std::string_view name, bool loop) override { return audio_->playEffect(name, loop); }
    void stopEffect(unsigned id) override { audio_->stopEffect(id); }
    void pauseEffect(unsigned id) override { audio_->pauseEffect(id); }
    void resumeEffect(unsigned id) override { audio_->resumeEffect(id); }
    void stopAllEffects() override { audio_->stopAllEffects(); }
    void pauseAllEffects() override { audio_->pauseAllEffects(); }
    void resumeAllEffects() override { audio_->resumeAllEffects(); }
    void setEffectsVolume(float volume) override { audio_->setEffectsVolume(volume); }
    float effectsVolume() const override { return audio_->effectsVolume(); }

private:
    struct Waiting {
        std::string name;
        bool loop;
        bool paused = false;
    };
    bool here(const std::string& name) const { return catalog_.resolve(name).has_value(); }

    std::unique_ptr<engine::AudioEngine> audio_;
    engine::AssetCatalog catalog_;
    std::optional<Waiting> waiting_;
};
