/*
 * Plays synthesised clips on SDL2_mixer channels for the runtime's audio sources. A clip is looked
 * up by name, made on first use and kept, and its length is known even when no device opened. A
 * starting source gets a channel under its serial and keeps that channel while it exists; stop and
 * volume calls find it again by the same serial. The listener's pause and volume are stored even
 * without a device, and sources that start later follow them too.
 */
#include "runtime/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/AudioSource.h"
#include "runtime/sdl/SoundSynth.h"

namespace rt::sdl {

SdlAudio::SdlAudio(Log& log) : log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.info(std::string("no audio device: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log_.info(std::string("no audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Set before the clips are made: makeClip() builds no chunk while this is false.
    open_ = true;
    // The device may have opened with another rate, format or channel count than asked for, and
    // the clips below are made to what it really has.
    Mix_QuerySpec(&rate_, &format_, &channels_);
    Mix_AllocateChannels(16);
    channelTaken_.assign(16, false);
    for (const std::string& name : designedSoundNames()) clip(name);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Channels stop first, since they read from the chunks freed next. A chunk only borrows its
    // samples, so the bytes themselves go with clips_.clear().
    Mix_HaltChannel(-1);
    for (auto& [name, c] : clips_)
        if (c->chunk) Mix_FreeChunk(c->chunk);
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The chunk points into the clip's own byte vector. Moving a Clip keeps that buffer where it is;
// copying one would leave the copy's chunk pointing at the other clip's bytes.
SdlAudio::Clip SdlAudio::makeClip(const std::string& name) {
    Clip c;
    const SynthSound sound = synthesizeSound(name, rate_);
    const std::size_t frames = sound.samples.size();
    c.seconds = static_cast<float>(frames) / static_cast<float>(rate_);
    if (!open_) return c;
    std::vector<Sint16> pcm(frames * static_cast<std::size_t>(channels_));
    for (std::size_t i = 0; i < frames; ++i) {
        // Full scale is 32000, a little under the 16-bit limit: a sample of 0.5 becomes 16000.
        const auto v =
            static_cast<Sint16>(std::lround(std::clamp(sound.samples[i], -1.f, 1.f) * 32000));
        // The sound is mono, so each channel of a frame gets the same value: in stereo, frame 3
        // fills entries 6 and 7.
        for (int ch = 0; ch < channels_; ++ch)
            pcm[i * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(ch)] = v;
    }
    const std::size_t bytes = pcm.size() * sizeof(Sint16);
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels_), rate_,
                                         format_, static_cast<Uint8>(channels_), rate_);
    if (needed < 0) return c;
    // SDL converts in place, so the buffer needs room for the largest stage of the conversion,
    // len_mult times the input.
    c.bytes.resize(
        std::max<std::size_t>(bytes, bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult))));
    std::memcpy(c.bytes.data(), pcm.data(), bytes);
    std::size_t length = bytes;
    if (needed > 0) {
        cvt.buf = c.bytes.data();
        cvt.len = static_cast<int>(bytes);
        // On failure the clip keeps its length but has no chunk, and sourceStarted() passes over
        // it.
        if (SDL_ConvertAudio(&cvt) != 0) return c;
        length = static_cast<std::size_t>(cvt.len_cvt);
    }
    c.bytes.resize(length);
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
    return c;
}

SdlAudio::Clip* SdlAudio::clip(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second.get();
    auto made = std::make_unique<Clip>(makeClip(name));
    Clip* c = made.get();
    clips_.emplace(name, std::move(made));
    return c;
}

float SdlAudio::clipLength(const AudioClip& c) {
    Clip* found = clip(c.name);
    return found ? found->seconds : 0.f;
}

int SdlAudio::channelFor(const AudioSource& source) {
    const std::uint64_t key = source.ref().serial;
    auto it = voices_.find(key);
    if (it != voices_.end()) return it->second.channel;
    // Channels of sources that are gone are free again.
    for (auto v = voices_.begin(); v != voices_.end();) {
        if (!v->second.source) {
            Mix_HaltChannel(v->second.channel);
            channelTaken_[static_cast<std::size_t>(v->second.channel)] = false;
            v = voices_.erase(v);
        } else {
            ++v;
        }
    }
    // When all 16 channels are taken, find() gives the end, so the index is 16, the first of the
    // 16 channels added below.
    auto freeIt = std::find(channelTaken_.begin(), channelTaken_.end(), false);
    int channel = static_cast<int>(freeIt - channelTaken_.begin());
    if (freeIt == channelTaken_.end()) {
        const int more = static_cast<int>(channelTaken_.size()) + 16;
        Mix_AllocateChannels(more);
        channelTaken_.resize(static_cast<std::size_t>(more), false);
    }
    channelTaken_[static_cast<std::size_t>(channel)] = true;
    voices_.emplace(key, Voice{Handle<const AudioSource>(&source), channel});
    return channel;
}

void SdlAudio::applyVolume(const AudioSource& source, int channel) const {
    // Source 0.5 times listener 0.5 gives 0.25, which is 32 of the mixer's 128.
    const float v = std::clamp(source.volume() * listenerVolume_, 0.f, 1.f);
    Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void SdlAudio::sourceStarted(const AudioSource& source) {
    if (!open_) return;
    Clip* c = clip(source.clip.name);
    if (!c || !c->chunk) return;
    const int channel = channelFor(source);
    // Halting and setting the volume come before the play, so a restart begins afresh and no
    // sample sounds at the level the channel had before.
    Mix_HaltChannel(channel);
    applyVolume(source, channel);
    Mix_PlayChannel(channel, c->chunk, source.loop ? -1 : 0);
    // Started while the listener is paused: it waits with everything else.
    if (paused_) Mix_Pause(channel);
}

void SdlAudio::sourceStopped(const AudioSource& source) {
    if (!open_) return;
    auto it = voices_.find(source.ref().serial);
    // The voice stays in the map, so the channel remains reserved for this source's next start.
    if (it != voices_.end()) Mix_HaltChannel(it->second.channel);
}

void SdlAudio::sourceVolumeChanged(const AudioSource& source) {
    if (!open_) return;
    auto it = voices_.find(source.ref().serial);
    if (it != voices_.end()) applyVolume(source, it->second.channel);
}

void SdlAudio::listenerChanged(bool paused, float volume) {
    paused_ = paused;
    listenerVolume_ = std::clamp(volume, 0.f, 1.f);
    if (!open_) return;
    for (auto& [key, v] : voices_)
        if (const AudioSource* s = v.source.get()) applyVolume(*s, v.channel);
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

int SdlAudio::channelOf(const AudioSource& source) const {
    auto it = voices_.find(source.ref().serial);
    return it == voices_.end() ? -1 : it->second.channel;
}

int SdlAudio::mixVolume(const AudioSource& source) const {
    const int ch = channelOf(source);
    // A volume of -1 asks the mixer for the current value without changing it.
    return ch < 0 || !open_ ? 0 : Mix_Volume(ch, -1);
}

}  // namespace rt::sdl
