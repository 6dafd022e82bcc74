#pragma once
// Made sounds kept as files beside the picture cache, so that a later launch reads the tune
// (about a million samples to compute) instead of making it again. A file holds the sound's
// bytes in the device's format after a header naming the build that made it: a sound made
// by another build of the game (whose sounds may have changed) is made afresh and the file
// written over. Files: sound-<name>-<rate>-<format>-<channels>.pcm, the name with anything
// but letters and digits as '_' and a hash of the name after it.
//
// read() and write() share nothing but the folder and key fixed at construction: the sound
// worker calls them with no lock held.
#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/SoundBank.h"

namespace rt::sdl {

class SoundFiles {
public:
    // `build` tells builds apart (see thisBuild()); an empty folder or build keeps nothing.
    SoundFiles(std::filesystem::path folder, DeviceFormat device, std::string build);

    bool enabled() const { return !folder_.empty(); }
    // The sound's bytes when a file of this build holds them.
    std::optional<std::vector<Uint8>> read(const std::string& name) const;
    // Keeps the bytes (written to a side file first, so a reader never sees half a file).
    void write(const std::string& name, const std::vector<Uint8>& bytes) const;
    std::filesystem::path fileOf(const std::string& name) const;

    // This executable's build id as hex (empty where the system keeps none).
    static std::string thisBuild();

private:
    std::filesystem::path folder_;
    DeviceFormat device_;
    std::string build_;
};

}  // namespace rt::sdl
