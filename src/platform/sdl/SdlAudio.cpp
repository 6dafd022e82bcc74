#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/AudioSource.h"
#include "platform/sdl/QuietStderr.h"
#include "platform/sdl/SoundSynth.h"
#include "runtime/Runtime.h"

namespace rt::sdl {

SdlAudio::SdlAudio(Log& log, const std::filesystem::path& cacheFolder)
    : log_(log), scenes_(cacheFolder) {
    // The sound libraries' own complaints stay out of the terminal; without a device the
    // player reads one line of ours, and the reason goes to the game's log.
    bool opened = false;
    std::string reason;
    {
        const QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            reason = SDL_GetError();
        } else {
            subsystem_ = true;
            // The subsystem is let go with the rest at the end: closing it here, with no
            // device open, can take a tenth of a second before the first frame.
            // Mono: every sound is made mono, so a stereo mix would only hold each sample
            // twice.
            if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, nullptr,
                                    SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0)
                opened = true;
            else
                reason = Mix_GetError();
        }
    }
    if (!opened) {
        std::fputs("scoop-studio: no sound device: playing silent\n", stderr);
        log_.info("no audio device: " + reason);
        return;
    }
    open_ = true;
    Mix_QuerySpec(&format_.rate, &format_.format, &format_.channels);
    Mix_AllocateChannels(16);
    channelTaken_.assign(16, false);
    bank_ = std::make_unique<SoundBank>(format_, cacheFolder);
    // The music plays from the first frame; the scene's own sounds follow once it is known.
    bank_->request("music");
}

SdlAudio::~SdlAudio() {
    if (!open_) {
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_HaltChannel(-1);
    bank_.reset();  // the worker stops before the mixer closes
    for (auto& [name, c] : clips_)
        if (c->chunk) Mix_FreeChunk(c->chunk);
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::showLoadedScene() {
    if (!loadedScene_) return;
    const int scene = *loadedScene_;
    loadedScene_.reset();
    if (bank_ && scenes_.show(scene)) applyPlan(scenes_.plan());
}

bool SdlAudio::sounding(const Clip& clip) const {
    if (!clip.chunk) return false;
    for (int ch = 0; ch < static_cast<int>(channelTaken_.size()); ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == clip.chunk) return true;
    return false;
}

bool SdlAudio::waitedFor(const std::string& name) const {
    for (const Handle<const AudioSource>& h : waiting_)
        if (const AudioSource* s = h.get(); s && s->isPlaying() && s->clip.name == name)
            return true;
    return false;
}

void SdlAudio::applyPlan(const std::optional<std::vector<std::string>>& plan) {
    planned_ = true;
    if (!plan) {
        for (const std::string& name : designedSoundNames()) bank_->request(name);
        return;
    }
    // What the plan has no place for goes, unless it sounds now or a source waits for it
    // (those go at a later change of scene).
    const std::vector<std::string> asked = bank_->askedSounds();
    for (const std::string& name : asked) {
        if (std::find(plan->begin(), plan->end(), name) != plan->end() || waitedFor(name)) continue;
        if (auto it = clips_.find(name); it != clips_.end()) {
            if (sounding(*it->second)) continue;
            if (it->second->chunk) Mix_FreeChunk(it->second->chunk);
            clips_.erase(it);
        }
        bank_->forget(name);
    }
    for (const std::string& name : *plan) bank_->request(name);
}

std::size_t SdlAudio::keptBytes() const {
    std::size_t n = 0;
    for (const auto& [name, c] : clips_) n += c->bytes.size();
    return n;
}

void SdlAudio::pump() {
    showLoadedScene();
    if (!bank_) return;
    bool any = false;
    for (MadeSound& made : bank_->collect()) {
        if (!bank_->asked(made.name)) continue;  // let go of while it was being made
        // Let go of and asked for again while being made: it comes twice. The clip there
        // may be sounding, so it stays.
        if (clips_.count(made.name)) continue;
        auto clip = std::make_unique<Clip>();
        clip->bytes = std::move(made.bytes);
        if (!clip->bytes.empty())
            clip->chunk =
                Mix_QuickLoad_RAW(clip->bytes.data(), static_cast<Uint32>(clip->bytes.size()));
        clips_[made.name] = std::move(clip);
        any = true;
    }
    if (!any || waiting_.empty()) return;
    // Sources whose sound has just been made start now, if they still play.
    std::vector<Handle<const AudioSource>> still;
    for (const Handle<const AudioSource>& h : std::vector<Handle<const AudioSource>>(waiting_)) {
        const AudioSource* source = h.get();
        if (!source || !source->isPlaying()) continue;
        if (Clip* c = readyClip(source->clip.name))
            startNow(*source, *c);
        else
            still.push_back(h);
    }
    waiting_ = std::move(still);
}

void SdlAudio::waitForSounds() {
    showLoadedScene();
    if (bank_ && !planned_) applyPlan(std::nullopt);
    if (bank_) bank_->waitUntilIdle();
    pump();
}

SdlAudio::Clip* SdlAudio::readyClip(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

float SdlAudio::clipLength(const AudioClip& c) {
    if (c.name.empty()) return 0.f;
    return static_cast<float>(soundFrames(c.name, format_.rate)) / static_cast<float>(format_.rate);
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
    const float v = std::clamp(source.volume() * listenerVolume_, 0.f, 1.f);
    Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void SdlAudio::startNow(const AudioSource& source, Clip& c) {
    if (!c.chunk) return;
    const int channel = channelFor(source);
    Mix_HaltChannel(channel);
    applyVolume(source, channel);
    Mix_PlayChannel(channel, c.chunk, source.loop ? -1 : 0);
    // Started while the listener is paused: it waits with everything else.
    if (paused_) Mix_Pause(channel);
}

void SdlAudio::dropWaiting(const AudioSource& source) {
    const std::uint64_t serial = source.ref().serial;
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(),
                                  [serial](const Handle<const AudioSource>& h) {
                                      return !h || h.get()->ref().serial == serial;
                                  }),
                   waiting_.end());
}

std::string SdlAudio::clipToPlay(const AudioSource& source) {
    const std::string& name = source.clip.name;
    if (!variesOnRepeat(name) || source.loop) return name;
    const Runtime& game = source.runtime();
    if (!varietySeeded_) {
        variety_.seed(game.random().currentSeed() ^ 0x5eed5011d5ull);
        varietySeeded_ = true;
    }
    constexpr double kQuickSuccession = 1.5;  // seconds
    const double now = game.time().unscaledTime;
    LastStart& last = lastStarts_[name];
    const bool again = now - last.at < kQuickSuccession;
    last.at = now;
    if (!again) {
        last.variant = 0;
        return name;
    }
    // Any variant but the one just heard.
    int k = variety_.range(0, kSoundVariants);
    if (k >= last.variant) ++k;
    last.variant = k;
    const std::string variant = soundVariant(name, k);
    if (readyClip(variant)) return variant;
    bank_->request(variant);  // for the next time
    return name;
}

void SdlAudio::sourceStarted(const AudioSource& source) {
    if (!open_ || source.clip.name.empty()) return;
    scenes_.played(source.runtime().activeSceneIndex(), source.clip.name);
    dropWaiting(source);
    pump();
    if (Clip* c = readyClip(clipToPlay(source))) {
        startNow(source, *c);
        return;
    }
    // Not made yet: what the source played before ends now, and the new clip starts once
    // its sound is made.
    auto it = voices_.find(source.ref().serial);
    if (it != voices_.end()) Mix_HaltChannel(it->second.channel);
    bank_->request(source.clip.name);
    waiting_.push_back(Handle<const AudioSource>(&source));
}

void SdlAudio::sourceStopped(const AudioSource& source) {
    if (!open_) return;
    dropWaiting(source);
    auto it = voices_.find(source.ref().serial);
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
    return ch < 0 || !open_ ? 0 : Mix_Volume(ch, -1);
}

}  // namespace rt::sdl
