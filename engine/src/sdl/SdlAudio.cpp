/*
 * Plays music and effects through SDL_mixer. Effects are cached by name in effects_, either
 * decoded on the spot or by a background task whose result chunk() collects at first play. Callers
 * hold effect ids, not channels: channelOwners_ records the last id started on each channel, and
 * channelOf() searches it to turn an id back into a channel. Without an open device, commands play
 * nothing, though effect ids are still given out.
 */
#include <engine/sdl/SdlAudio.h>

#include <engine/Log.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// The starting number of channels; playEffect doubles it when all are taken.
constexpr int kChannels = 32;

// Maps 0 to 1 onto SDL_mixer's 0 to MIX_MAX_VOLUME (128), rounding to the nearest step: 0.5 gives
// 64.
int mixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

} // namespace

SdlAudio::SdlAudio(AssetCatalog catalog, bool decodesAhead) : catalog_(std::move(catalog)), decodesAhead_(decodesAhead) {
    if (openDevice()) return;
    // Copied now, because the second attempt can overwrite SDL's error.
    const std::string reason = SDL_GetError();
    // Sounds cannot even be loaded without an open device, so a machine without one gets
    // the dummy driver: everything runs and nothing is heard.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (openDevice())
        log("audio: no sound device (%s); playing silently", reason.c_str());
    else
        log("audio: no sound device (%s), not even the dummy one (%s); playing nothing", reason.c_str(), SDL_GetError());
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback is halted before the music and chunks it reads from are freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    music_.reset();
    // Waits for what still decodes, so every sound is freed before the device closes.
    effects_.clear();
    Mix_CloseAudio();
}

bool SdlAudio::openDevice() {
    // The previous attempt's subsystem is released first, so that the retry initialises audio anew
    // and takes up the driver hint.
    audio_.reset();
    audio_ = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
    if (!audio_->isOpen() || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        audio_.reset();
        return false;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    // Owner 0 marks a channel on which no effect has been started.
    channelOwners_.assign(kChannels, 0);
    return true;
}

std::string SdlAudio::driverName() const {
    const char* name = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

void SdlAudio::reportMissing(const std::string& name, const char* what) {
    if (reported_.insert(name).second) log("sound \"%s\": %s; playing nothing", name.c_str(), what);
}

void SdlAudio::playBackgroundMusic(const std::string& name, bool loop) {
    if (!open_) return;
    // The old track is stopped and freed before the new one is looked up, so a missing name ends
    // in silence, not in the old music playing on.
    Mix_HaltMusic();
    music_.reset();
    const auto path = catalog_.resolve(name);
    if (!path) return reportMissing(name, "missing");
    music_.reset(Mix_LoadMUS(path->c_str()));
    if (!music_) return reportMissing(name, SDL_GetError());
    Mix_VolumeMusic(mixVolume(musicVolume_));
    // Mix_PlayMusic counts plays, so 1 plays once. Mix_PlayChannel counts repeats, so playEffect
    // passes 0 for the same result. In both, -1 loops without end.
    if (Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) log("music \"%s\": %s", name.c_str(), SDL_GetError());
}

void SdlAudio::stopBackgroundMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudio::pauseBackgroundMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeBackgroundMusic() {
    if (open_) Mix_ResumeMusic();
}

// SDL_mixer still counts paused music as playing, hence the second test.
bool SdlAudio::isBackgroundMusicPlaying() const { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlAudio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(mixVolume(musicVolume_));
}

SdlAudio::Decoded SdlAudio::decode(const std::filesystem::path& file) {
    ChunkPtr sound(Mix_LoadWAV(file.c_str()));
    // SDL keeps its error per thread: it travels back with the result.
    std::string error = sound ? std::string() : std::string(SDL_GetError());
    return {std::move(sound), std::move(error)};
}

SdlAudio::Effects::iterator SdlAudio::load(std::string_view view, bool ahead) {
    const std::string name(view);
    Effect effect;
    if (const auto path = catalog_.resolve(name)) {
        if (ahead) {
            // The task gets its own copy of the path, as it can outlive this call. A failure is
            // not reported here but in chunk(), on the thread that collects the result.
            effect.decoding = std::async(std::launch::async, [file = *path] { return decode(file); });
        } else {
            Decoded decoded = decode(*path);
            effect.chunk = std::move(decoded.chunk);
            if (!effect.chunk) reportMissing(name, decoded.error.c_str());
        }
    } else {
        reportMissing(name, "missing");
    }
    // Failures are kept too, so a bad name is looked for once.
    return effects_.emplace(name, std::move(effect)).first;
}

Mix_Chunk* SdlAudio::chunk(std::string_view name) {
    auto found = effects_.find(name);
    if (found == effects_.end()) found = load(name, false);
    Effect& effect = found->second;
    // get() waits for a decode still running and leaves the future invalid, so this branch runs
    // once per effect and later plays use the stored chunk.
    if (effect.decoding.valid()) {
        Decoded decoded = effect.decoding.get();
        effect.chunk = std::move(decoded.chunk);
        if (!effect.chunk) reportMissing(found->first, decoded.error.c_str());
    }
    return effect.chunk.get();
}

// A sound decoded in the background is not counted until chunk() has collected it.
std::size_t SdlAudio::decodedEffects() const {
    return static_cast<std::size_t>(
        std::count_if(effects_.begin(), effects_.end(), [](const auto& e) { return e.second.chunk != nullptr; }));
}

void SdlAudio::preloadEffect(std::string_view name) {
    if (open_ && effects_.find(name) == effects_.end()) load(name, decodesAhead_);
}

unsigned SdlAudio::playEffect(std::string_view name, bool loop) {
    // An id is used up even when nothing can play. No channel holds it then, so effectState()
    // reports it as stopped.
    const unsigned id = nextId_++;
    if (!open_) return id;
    Mix_Chunk* sound = chunk(name);
    if (!sound) return id;
    int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy (long loops, paused effects): make room rather than drop it.
        channelOwners_.resize(channelOwners_.size() * 2, 0);
        Mix_AllocateChannels(static_cast<int>(channelOwners_.size()));
        // New channels start at full volume, so the current one is applied again to all.
        Mix_Volume(-1, mixVolume(effectsVolume_));
        channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    }
    if (channel < 0) {
        log("sound \"%.*s\": %s", static_cast<int>(name.size()), name.data(), SDL_GetError());
        return id;
    }
    // Replaces the id of whatever used the channel before, so that older id is no longer found and
    // counts as stopped.
    channelOwners_[static_cast<std::size_t>(channel)] = id;
    return id;
}

// The table is filled once a device has opened, so without one this gives -1 and the methods
// taking an id need no check of open_.
int SdlAudio::channelOf(unsigned id) const {
    const auto found = std::find(channelOwners_.begin(), channelOwners_.end(), id);
    return found == channelOwners_.end() ? -1 : static_cast<int>(found - channelOwners_.begin());
}

void SdlAudio::stopEffect(unsigned id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::pauseEffect(unsigned id) {
    if (const int channel = channelOf(id); channel >= 0 && Mix_Playing(channel)) Mix_Pause(channel);
}

void SdlAudio::resumeEffect(unsigned id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

EffectState SdlAudio::effectState(unsigned id) const {
    const int channel = channelOf(id);
    // An effect that has ended keeps its channel entry until the channel is reused, so finding the
    // id is not enough to call it playing.
    if (channel < 0 || !Mix_Playing(channel)) return EffectState::Stopped;
    return Mix_Paused(channel) ? EffectState::Paused : EffectState::Playing;
}

void SdlAudio::stopAllEffects() {
    // The owners stay in the table; effectState() reports them as stopped because their channels
    // no longer play.
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void SdlAudio::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

void SdlAudio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_Volume(-1, mixVolume(effectsVolume_));
}

} // namespace engine::sdl
