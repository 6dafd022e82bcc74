#pragma once
// The game's sounds, made by code: no sound files. Each clip name of the sound
// registry has its own sound; a name we have not designed yet gets a pleasant generic pop.
// Samples are mono floats in [-1, 1]. Looping sounds loop without a click at the seam.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rt::sdl {

struct SynthSound {
    std::vector<float> samples;
    bool designedForLoop = false;
};

// The names with a sound of their own, the registry's among them.
const std::vector<std::string>& designedSoundNames();
bool hasDesignedSound(std::string_view name);
SynthSound synthesizeSound(std::string_view name, int sampleRate);
// How many samples synthesizeSound() makes, without making them.
std::size_t soundFrames(std::string_view name, int sampleRate);

}  // namespace rt::sdl
