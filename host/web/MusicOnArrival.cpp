/*
 * Holds at most one request for music whose file is absent: a new play or a stop drops it, pause
 * and resume mark it, and poll hands it on.
 */
#include "MusicOnArrival.h"

void MusicOnArrival::poll() {
    if (!waiting_ || !here(waiting_->name)) return;
    const Waiting music = *waiting_;
    // Emptied before playing, hence the copy, so the next poll does not start it again.
    waiting_.reset();
    audio_->playBackgroundMusic(music.name, music.loop);
    if (music.paused) audio_->pauseBackgroundMusic();
}

void MusicOnArrival::playBackgroundMusic(const std::string& name, bool loop) {
    waiting_.reset();
    if (here(name)) {
        audio_->playBackgroundMusic(name, loop);
        return;
    }
    // The previous music must not play on while this one waits.
    audio_->stopBackgroundMusic();
    waiting_ = Waiting{name, loop};
}

void MusicOnArrival::stopBackgroundMusic() {
    waiting_.reset();
    audio_->stopBackgroundMusic();
}

void MusicOnArrival::pauseBackgroundMusic() {
    if (waiting_) waiting_->paused = true;
    audio_->pauseBackgroundMusic();
}

void MusicOnArrival::resumeBackgroundMusic() {
    if (waiting_) waiting_->paused = false;
    audio_->resumeBackgroundMusic();
}

bool MusicOnArrival::isBackgroundMusicPlaying() const {
    return (waiting_ && !waiting_->paused) || audio_->isBackgroundMusicPlaying();
}
