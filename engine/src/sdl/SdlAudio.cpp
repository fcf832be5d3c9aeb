/*
 * Plays one music track and many overlapping effects through SDL_mixer. An effect is loaded once
 * by name and kept in effects_; with workers its decoding runs elsewhere, and a play asked for
 * meanwhile sits in waiting_ until finishDecoding, which must be called regularly, starts it on a
 * channel. Every play has an id, and channelOwners_ ties mixer channels to ids, so stopping,
 * pausing, resuming and asking for state look at both the waiting plays and the channels. With no
 * device open, plays still get ids but nothing sounds.
 */
#include <engine/sdl/SdlAudio.h>

#include <engine/Log.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Only the starting count: start() doubles it when all are busy, 32 to 64 to 128.
constexpr int kChannels = 32;

// Maps 0..1 onto the mixer's 0..128, rounded to the nearest step: 0.3 gives 38.4, so 38. Callers
// clamp first.
int mixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// The play of that id still waiting for its sound, or nullptr.
template <class Plays>
auto waitingPlay(Plays& plays, unsigned id) -> decltype(&plays.front()) {
    const auto found = std::find_if(plays.begin(), plays.end(), [id](const auto& play) { return play.id == id; });
    // Points into the container, so it holds only until a play is added or erased.
    return found == plays.end() ? nullptr : &*found;
}

} // namespace

SdlAudio::SdlAudio(AssetCatalog catalog, std::shared_ptr<DecodeWorkers> workers)
    : catalog_(std::move(catalog)), workers_(std::move(workers)) {
    if (openDevice()) return;
    // Copied now, since the second attempt may overwrite SDL's error text and both messages below
    // need the first reason.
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
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // The track is freed while the mixer is still open, as the chunks are below; audio_ itself
    // goes after this body, once the mixer is closed.
    music_.reset();
    // No worker may be decoding a sound for the device as it closes, nor a sound outlive it.
    if (workers_) workers_->stop();
    effects_.clear();
    Mix_CloseAudio();
}

bool SdlAudio::openDevice() {
    audio_.reset();
    audio_ = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
    if (!audio_->isOpen() || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        audio_.reset();
        return false;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    // One slot per mixer channel, 0 where no play has used it yet. start() must grow both
    // together.
    channelOwners_.assign(kChannels, 0);
    return true;
}

std::string SdlAudio::driverName() const {
    const char* name = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

void SdlAudio::reportMissing(const std::string& name, const char* what) {
    // insert tells whether the name is new, so a sound asked for every frame is logged once. Music
    // and effects share the set.
    if (reported_.insert(name).second) log("sound \"%s\": %s; playing nothing", name.c_str(), what);
}

void SdlAudio::playBackgroundMusic(const std::string& name, bool loop) {
    if (!open_) return;
    // The old track goes before the new name is even resolved, so a missing or unreadable file
    // leaves silence, not the previous music.
    Mix_HaltMusic();
    music_.reset();
    const auto path = catalog_.resolve(name);
    if (!path) return reportMissing(name, "missing");
    music_.reset(Mix_LoadMUS(path->c_str()));
    if (!music_) return reportMissing(name, SDL_GetError());
    Mix_VolumeMusic(mixVolume(musicVolume_));
    // Music counts plays, so 1 is once through, while Mix_PlayChannel in start() counts repeats,
    // where 0 is once.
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

// The mixer counts paused music as playing, hence the second test.
bool SdlAudio::isBackgroundMusicPlaying() const { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlAudio::setBackgroundMusicVolume(float volume) {
    // Kept even with no device open or no track loaded; playBackgroundMusic applies it to the next
    // track.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(mixVolume(musicVolume_));
}

// Adds the entry for a name that effects_ does not hold yet. On return it is either decoding, with
// workers, or settled: a chunk, or none after a failure.
SdlAudio::Effects::iterator SdlAudio::load(std::string_view view) {
    auto loaded = effects_.emplace(std::string(view), Effect{}).first;
    // Failures are kept too, so a bad name is looked for once.
    const auto path = catalog_.resolve(loaded->first);
    if (!path) {
        reportMissing(loaded->first, "missing");
    } else if (workers_) {
        // The ticket leads finishDecoding back to the name.
        decoding_.emplace(workers_->decode(FileKind::Sound, *path), loaded->first);
        loaded->second.decoding = true;
    } else {
        took(*loaded, decodeFile(FileKind::Sound, *path));
    }
    return loaded;
}

// Settles an entry for good. No chunk and not decoding means failed, and playEffect then plays
// nothing without trying the file again.
void SdlAudio::took(Effects::value_type& effect, DecodedFile decoded) {
    effect.second.decoding = false;
    effect.second.chunk = std::move(decoded.sound);
    if (!effect.second.chunk) reportMissing(effect.first, decoded.error.c_str());
}

void SdlAudio::finishDecoding() {
    // Counted on every call, with or without workers, as the clock by which late plays are
    // measured.
    ++handOvers_;
    if (!workers_) return;
    DecodedFile decoded;
    while (workers_->takeDecoded(FileKind::Sound, decoded)) {
        const auto ticket = decoding_.find(decoded.ticket);
        if (ticket == decoding_.end()) continue;
        // load() adds the entry before asking for the decode and it stays until the destructor, so
        // the find is not checked.
        const auto effect = effects_.find(ticket->second);
        decoding_.erase(ticket);
        took(*effect, std::move(decoded));
        Mix_Chunk* sound = effect->second.chunk.get();
        // The plays that waited for it, in the order asked.
        std::erase_if(waiting_, [&](const Waiting& play) {
            if (play.name != effect->first) return false;
            if (!sound) return true;
            // A play asked for at count 10 whose sound arrives at count 13 is 3 late. A loop
            // starts however late, since it goes on sounding; a one-shot past the limit would no
            // longer fit its moment.
            if (!play.loop && handOvers_ - play.askedAt > kLatestStart) {
                log("sound \"%s\": decoded %u frames after its play was asked for; skipped", play.name.c_str(),
                    handOvers_ - play.askedAt);
                return true;
            }
            // A play paused while waiting still takes its channel, paused at once, so that
            // resumeEffect can find it by id.
            if (const int channel = start(play.id, play.name, *sound, play.loop); channel >= 0 && play.paused)
                Mix_Pause(channel);
            return true;
        });
    }
}

std::size_t SdlAudio::decodedEffects() const {
    return static_cast<std::size_t>(
        std::count_if(effects_.begin(), effects_.end(), [](const auto& e) { return e.second.chunk != nullptr; }));
}

void SdlAudio::preloadEffect(std::string_view name) {
    // A failed name has an entry too, so it is not looked for again.
    if (open_ && effects_.find(name) == effects_.end()) load(name);
}

unsigned SdlAudio::playEffect(std::string_view name, bool loop) {
    // Taken before any test, so even a play that never sounds has an id of its own, whose state is
    // Stopped.
    const unsigned id = nextId_++;
    if (!open_) return id;
    auto found = effects_.find(name);
    if (found == effects_.end()) found = load(name);
    if (found->second.decoding) {
        waiting_.push_back({id, found->first, loop, false, handOvers_});
    } else if (Mix_Chunk* sound = found->second.chunk.get()) {
        start(id, name, *sound, loop);
    }
    return id;
}

// Puts the sound on the first free channel and records the id as its owner; returns the channel,
// or -1 when the mixer refuses even after growing.
int SdlAudio::start(unsigned id, std::string_view name, Mix_Chunk& sound, bool loop) {
    int channel = Mix_PlayChannel(-1, &sound, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy (long loops, paused effects): make room rather than drop it.
        channelOwners_.resize(channelOwners_.size() * 2, 0);
        Mix_AllocateChannels(static_cast<int>(channelOwners_.size()));
        // New channels come at full volume, so the current one is set again on all of them.
        Mix_Volume(-1, mixVolume(effectsVolume_));
        channel = Mix_PlayChannel(-1, &sound, loop ? -1 : 0);
    }
    if (channel < 0) {
        log("sound \"%.*s\": %s", static_cast<int>(name.size()), name.data(), SDL_GetError());
        return -1;
    }
    // Overwrites the id of the play that last used the channel, which from then on reads as
    // Stopped.
    channelOwners_[static_cast<std::size_t>(channel)] = id;
    return channel;
}

// A finished play keeps its slot until the channel is reused, so a channel found here may be
// silent; callers that care ask Mix_Playing.
int SdlAudio::channelOf(unsigned id) const {
    const auto found = std::find(channelOwners_.begin(), channelOwners_.end(), id);
    return found == channelOwners_.end() ? -1 : static_cast<int>(found - channelOwners_.begin());
}

void SdlAudio::stopEffect(unsigned id) {
    // Without this, a stopped play would still start when its sound arrives.
    std::erase_if(waiting_, [id](const Waiting& play) { return play.id == id; });
    if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::pauseEffect(unsigned id) {
    if (auto* play = waitingPlay(waiting_, id)) play->paused = true;
    if (const int channel = channelOf(id); channel >= 0 && Mix_Playing(channel)) Mix_Pause(channel);
}

void SdlAudio::resumeEffect(unsigned id) {
    if (auto* play = waitingPlay(waiting_, id)) play->paused = false;
    if (const int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

EffectState SdlAudio::effectState(unsigned id) const {
    // A play waiting for its sound counts as started: it will be heard once the sound is here.
    if (const auto* play = waitingPlay(waiting_, id)) return play->paused ? EffectState::Paused : EffectState::Playing;
    const int channel = channelOf(id);
    // Mix_Playing is true for paused channels as well, so this rules out finished plays only and
    // the pause is told apart next.
    if (channel < 0 || !Mix_Playing(channel)) return EffectState::Stopped;
    return Mix_Paused(channel) ? EffectState::Paused : EffectState::Playing;
}

void SdlAudio::stopAllEffects() {
    // Only the plays are dropped; sounds still decoding are kept for later ones when they arrive.
    waiting_.clear();
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::pauseAllEffects() {
    for (Waiting& play : waiting_) play.paused = true;
    if (open_) Mix_Pause(-1);
}

void SdlAudio::resumeAllEffects() {
    for (Waiting& play : waiting_) play.paused = false;
    if (open_) Mix_Resume(-1);
}

void SdlAudio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // Volume belongs to the channels, not the sounds, so effects started later have it too.
    if (open_) Mix_Volume(-1, mixVolume(effectsVolume_));
}

} // namespace engine::sdl
