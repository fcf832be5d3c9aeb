#pragma once

#include <engine/AssetCatalog.h>
#include <engine/AudioEngine.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine::headless {

// Plays nothing and remembers everything, so tests can ask what was heard. Names resolve through
// the asset catalog as on a real device: a missing sound logs one line, and its effect (or the
// music) is stopped from the start, though the call is still recorded.
class RecordingAudio : public AudioEngine {
public:
    using State = EffectState;
    struct Effect {
        std::string name;
        bool loop;
        State state;
    };
    struct Call {
        std::string operation; // "playEffect", "pauseEffect", "playBackgroundMusic", ...
        std::string name;      // effect or music name, when the call has one
        unsigned id;           // effect id, when the call has one
        float value;           // volume, when the call sets one
    };

    explicit RecordingAudio(AssetCatalog catalog = {}) : catalog_(std::move(catalog)) {}

    void playBackgroundMusic(const std::string& name, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicState_ == State::Playing; }
    void setBackgroundMusicVolume(float volume) override;
    float backgroundMusicVolume() const override { return musicVolume_; }

    // Checks the name as a play would, and records no call: nothing is heard.
    void preloadEffect(std::string_view name) override { found(std::string(name)); }
    unsigned playEffect(std::string_view name, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return effectsVolume_; }

    // Stopped for an id never given out.
    EffectState effectState(unsigned id) const;
    const std::vector<Call>& calls() const { return calls_; }
    const std::map<unsigned, Effect>& effects() const { return effects_; }
    const std::string& musicName() const { return musicName_; }
    State musicState() const { return musicState_; }
    // Names of every effect started, in order.
    std::vector<std::string> playedEffects() const;
    void clearCalls() { calls_.clear(); }

private:
    void record(std::string operation, std::string name = {}, unsigned id = 0, float value = 0);
    void setState(unsigned id, State from, State to);
    bool found(const std::string& name);

    AssetCatalog catalog_;
    std::set<std::string> reported_;

    std::vector<Call> calls_;
    std::map<unsigned, Effect> effects_;
    unsigned nextId_ = 1;
    std::string musicName_;
    State musicState_ = State::Stopped;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

} // namespace engine::headless
