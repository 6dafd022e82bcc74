#include "audio/AudioManager.h"

#include "engine/GameObject.h"
#include "engine/ProcessReset.h"
#include "engine/Ref.h"
#include "runtime/Runtime.h"
#include "services/Device.h"

namespace {
// A new game process starts without what an earlier one left here.
const rt::ProcessReset kAudioManagerReset{&AudioManager::ResetClassState};
}  // namespace

rt::Handle<AudioManager> AudioManager::instance;

void AudioManager::awake() {
    if (instance && instance.get() != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
    world().dontDestroyOnLoad(gameObject());
    for (Sound& s : sounds) {
        auto& source = gameObject().addComponent<rt::AudioSource>();
        source.clip = s.clip;
        source.setVolume(s.volum);
        source.loop = s.loop;
        source.playOnAwake = s.playOnAwake;
        s.source = &source;
        // The source woke up when it was added, before its fields were set: start it here.
        if (s.playOnAwake) source.play();
    }
}

Sound* AudioManager::find(const std::string& name) {
    // Linear scan from entry 0: with duplicate names the lower index wins.
    for (Sound& s : sounds)
        if (s.name == name) return &s;
    log().error("Sound " + name + " not found");
    return nullptr;
}

// An entry has a source only when it was in `sounds` at the registry's creation: one added
// later (or a source removed since) is a scene-data fault, reported and skipped.
rt::AudioSource* AudioManager::sourceOf(const Sound& s) {
    return rt::need(s.source, "AudioManager source of " + s.name);
}

void AudioManager::Play(const std::string& name) {
    Sound* s = find(name);
    if (!s || isSoundMute) return;
    if (auto* source = sourceOf(*s)) source->play();
}

void AudioManager::Stop(const std::string& name) {
    if (Sound* s = find(name))
        if (auto* source = sourceOf(*s)) source->stop();
}

void AudioManager::BgController(bool play) {
    if (sounds.empty()) {
        log().info("missing reference: AudioManager.sounds entry 0 (the music)");
        return;
    }
    auto* source = sourceOf(sounds[0]);
    if (!source) return;
    if (play)
        source->play();
    else
        source->stop();
}

void AudioManager::KillAllSounds() {
    for (std::size_t i = 1; i < sounds.size(); ++i)
        if (auto* source = sounds[i].source.get()) source->stop();
}

void AudioManager::Vibrate() {
    if (canVibrate) runtime().device().vibrate();
}

bool AudioManager::musicPlaying() const {
    if (sounds.empty()) return false;
    const auto* source = sounds[0].source.get();
    return source && source->isPlaying();
}
