#include "platform/sdl/SoundBank.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/sdl/SoundFiles.h"
#include "platform/sdl/SoundSynth.h"

namespace rt::sdl {

namespace {

// A sample as the mixer takes it: rounded half away from zero, as std::lround does, without
// its call per sample (the tune alone has close to a million).
Sint16 toSample(float v) {
    const float scaled = std::clamp(v, -1.f, 1.f) * 32000;
    const double half = 0.5;  // exact in double for every float of this range
    return static_cast<Sint16>(scaled < 0 ? -static_cast<int>(-static_cast<double>(scaled) + half)
                                          : static_cast<int>(static_cast<double>(scaled) + half));
}

}  // namespace

MadeSound makeSound(const std::string& name, const DeviceFormat& device) {
    return deviceSound(name, synthesizeSound(name, device.rate), device);
}

MadeSound deviceSound(const std::string& name, const SynthSound& sound,
                      const DeviceFormat& device) {
    MadeSound made{name, {}};
    const std::size_t frames = sound.samples.size();
    const auto channels = static_cast<std::size_t>(std::max(1, device.channels));
    SDL_AudioCVT cvt;
    const int needed =
        SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), device.rate,
                          device.format, static_cast<Uint8>(channels), device.rate);
    if (needed < 0) return made;
    // 16-bit samples, the same on every channel, written straight into the bytes the mixer
    // plays (converted in place when the device wants another format).
    const std::size_t bytes = frames * channels * sizeof(Sint16);
    made.bytes.resize(
        std::max<std::size_t>(bytes, bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult))));
    Uint8* out = made.bytes.data();
    for (std::size_t i = 0; i < frames; ++i) {
        const Sint16 v = toSample(sound.samples[i]);
        for (std::size_t ch = 0; ch < channels; ++ch, out += sizeof v)
            std::memcpy(out, &v, sizeof v);
    }
    std::size_t length = bytes;
    if (needed > 0) {
        cvt.buf = made.bytes.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            made.bytes.clear();
            return made;
        }
        length = static_cast<std::size_t>(cvt.len_cvt);
    }
    made.bytes.resize(length);
    return made;
}

#ifdef __EMSCRIPTEN__
// A web page has one thread, and keeps no files: request() makes the sound itself.
SoundBank::SoundBank(DeviceFormat device, std::filesystem::path) : device_(device) {}
#else
SoundBank::SoundBank(DeviceFormat device, std::filesystem::path folder)
    : device_(device),
      files_(folder.empty() ? nullptr
                            : std::make_unique<const SoundFiles>(std::move(folder), device,
                                                                 SoundFiles::thisBuild())),
      worker_([this] { work(); }) {}
#endif

MadeSound SoundBank::obtain(const std::string& name) const {
    if (files_ && files_->enabled())
        if (std::optional<std::vector<Uint8>> kept = files_->read(name))
            return {name, std::move(*kept)};
    MadeSound made = makeSound(name, device_);
    if (files_ && files_->enabled()) files_->write(name, made.bytes);
    return made;
}

SoundBank::~SoundBank() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SoundBank::request(const std::string& name) {
    if (std::find(asked_.begin(), asked_.end(), name) != asked_.end()) return;
    asked_.push_back(name);
#ifdef __EMSCRIPTEN__
    steps_.emplace_back(name, device_.rate);
#else
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Let go of and asked for again while being made: the one being made serves.
        const auto same = [&name](const MadeSound& m) { return m.name == name; };
        if ((busy_ && making_ == name) || std::any_of(done_.begin(), done_.end(), same)) return;
        queue_.push_back(name);
    }
    wake_.notify_one();
#endif
}

void SoundBank::forget(const std::string& name) {
    auto it = std::find(asked_.begin(), asked_.end(), name);
    if (it == asked_.end()) return;
    asked_.erase(it);
#ifdef __EMSCRIPTEN__
    steps_.erase(std::remove_if(steps_.begin(), steps_.end(),
                                [&name](const SoundMaking& m) { return m.name() == name; }),
                 steps_.end());
#else
    std::lock_guard<std::mutex> lock(mutex_);  // held to the end
    queue_.erase(std::remove(queue_.begin(), queue_.end(), name), queue_.end());
#endif
    done_.erase(std::remove_if(done_.begin(), done_.end(),
                               [&name](const MadeSound& m) { return m.name == name; }),
                done_.end());
}

bool SoundBank::asked(const std::string& name) const {
    return std::find(asked_.begin(), asked_.end(), name) != asked_.end();
}

std::vector<MadeSound> SoundBank::collect() {
#ifdef __EMSCRIPTEN__
    // One thread: sounds are made here, for a few milliseconds a frame (the music a section
    // at a time), in the order asked.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(6);
    while (!steps_.empty()) {
        if (steps_.front().step()) {
            done_.push_back(deviceSound(steps_.front().name(), steps_.front().take(), device_));
            steps_.pop_front();
        }
        if (std::chrono::steady_clock::now() >= until) break;
    }
#endif
    std::vector<MadeSound> out;
    std::lock_guard<std::mutex> lock(mutex_);
    out.swap(done_);
    return out;
}

void SoundBank::waitUntilIdle() {
#ifdef __EMSCRIPTEN__
    for (SoundMaking& m : steps_) {
        while (!m.step()) {
        }
        done_.push_back(deviceSound(m.name(), m.take(), device_));
    }
    steps_.clear();
#endif
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return stop_ || (queue_.empty() && !busy_); });
}

void SoundBank::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) break;
        const std::string name = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        making_ = name;
        lock.unlock();
        MadeSound made = obtain(name);
        lock.lock();
        done_.push_back(std::move(made));
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace rt::sdl
