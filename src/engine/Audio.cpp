/*
 * Keeps the playback state of sources and of the listener, and reports changes to the backend,
 * which does the sounding. The playback position is counted here and measured against the
 * backend's clip length, so this code decides when a clip is over. Both an explicit stop and a
 * clip running out go through end().
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace rt {

void AudioListener::setPaused(bool paused) {
    paused_ = paused;
    if (backend_) backend_->listenerChanged(paused_, volume_);
}

void AudioListener::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (backend_) backend_->listenerChanged(paused_, volume_);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (alive()) world().audio().sourceVolumeChanged(*this);
}

void AudioSource::play() {
    if (!alive()) return;
    World& w = world();
    if (playing_) w.audio().sourceStopped(*this);  // restart, never a second layer
    playing_ = true;
    position_ = 0;
    w.audio().sourceStarted(*this);
    // An inaudible start still plays and reaches the backend; only the trace line is left out.
    if (w.audioListener().audible() && !clip.empty()) w.trace("sound " + clip.name);
}

void AudioSource::stop() {
    if (!playing_) return;
    end();
    // A stop by the game (a call, or its object destroyed) is traced; a clip's own end is not.
    if (alive() && !clip.empty()) world().trace("stop sound " + clip.name);
}

void AudioSource::end() {
    playing_ = false;
    position_ = 0;
    if (alive()) world().audio().sourceStopped(*this);
}

void AudioSource::advance(float realSeconds) {
    if (!playing_ || world().audioListener().paused()) return;
    position_ += realSeconds;
    const float length = world().audio().clipLength(clip);
    if (length <= 0 || position_ < length) return;
    if (loop) {
        // Keeps the overshoot so the loop stays in time: a 2 s clip at 2.1 s goes on from 0.1 s.
        position_ = std::fmod(position_, length);
    } else {
        end();
    }
}

void AudioSource::awake() {
    if (playOnAwake) play();
}

void AudioSource::onDestroy() {
    stop();
}

}  // namespace rt
