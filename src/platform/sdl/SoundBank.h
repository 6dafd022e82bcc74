#pragma once
// The game's synthesised sounds, made on a worker thread of their own so that no frame waits
// for them (on the web page, which has one thread, a few milliseconds of each frame make them,
// the music a section at a time): the main thread asks for sounds by name (the first asked are made
// first) and collects the finished ones each frame. Each sound is made once, as 16-bit samples in
// the device's format, ready for the mixer.
//
// Ownership: a request is copied into the queue under the lock; the worker makes the sound
// with no lock held and nothing shared, then moves the finished bytes into the done list under
// the lock; only the main thread takes them out. The worker ends (and is joined) with the bank.
// A sound no longer wanted is forgotten: dropped from the queue if not begun, and asked for
// afresh by the next request.
#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/SoundSynth.h"

namespace rt::sdl {

struct DeviceFormat {
    int rate = 44100;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
};

// One designed sound as the device plays it; empty bytes when it could not be converted.
struct MadeSound {
    std::string name;
    std::vector<Uint8> bytes;
};

// Makes the sound `name` in the device's format (any thread: it shares nothing).
MadeSound makeSound(const std::string& name, const DeviceFormat& device);
// A sound already made, in the device's format.
MadeSound deviceSound(const std::string& name, const SynthSound& sound, const DeviceFormat& device);

class SoundFiles;

class SoundBank {
public:
    // With a folder, made sounds are kept there as files and read back by later launches
    // of the same build (SoundFiles.h).
    explicit SoundBank(DeviceFormat device, std::filesystem::path folder = {});
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Main thread. Queues the sound unless it was asked for before (and not forgotten since).
    void request(const std::string& name);
    // Main thread. Lets the sound go: not made if it has not begun, not handed over if made;
    // one being made is still handed over by collect(), with asked() false.
    void forget(const std::string& name);
    // Main thread. Whether the sound is asked for (queued, being made or made).
    bool asked(const std::string& name) const;
    // Main thread. The sounds asked for, in the order asked.
    const std::vector<std::string>& askedSounds() const { return asked_; }
    // Main thread. The sounds finished since the last call.
    std::vector<MadeSound> collect();
    // Main thread. Waits until every sound asked for is finished (for tests and shutdown).
    void waitUntilIdle();

private:
    void work();
    MadeSound obtain(const std::string& name) const;  // read back, or made and kept

    const DeviceFormat device_;
    std::unique_ptr<const SoundFiles> files_;  // set before the worker starts, then only read
    std::vector<std::string> asked_;           // main thread only
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::string> queue_;  // guarded by mutex_
    std::vector<MadeSound> done_;    // guarded by mutex_
    bool busy_ = false;              // guarded by mutex_
    std::string making_;             // guarded by mutex_: the sound being made, while busy_
    bool stop_ = false;              // guarded by mutex_
    std::deque<SoundMaking> steps_;  // the web page's: being made a step a frame
    std::thread worker_;             // last: starts once everything above exists
};

}  // namespace rt::sdl
