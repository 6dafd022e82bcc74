#pragma once
// The game's sounds, made by code: no sound files. Each clip name of the sound
// registry has its own sound; a name we have not designed yet gets a pleasant generic pop.
// Samples are mono floats in (-1, 1), each sound made at a level of its own (the effects
// together, the ambient loops under them, the music under all). Looping sounds loop without
// a click at the seam.
#include <cstddef>
#include <memory>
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

// A sound made in steps, for a thread that must not stop for long (the web page has only
// one): the music is made a section a step, every other sound in its first step. The same
// sound as synthesizeSound() makes.
class SoundMaking {
public:
    SoundMaking(std::string name, int sampleRate);
    ~SoundMaking();
    SoundMaking(SoundMaking&&) noexcept;
    SoundMaking& operator=(SoundMaking&&) noexcept;

    const std::string& name() const { return name_; }
    // Makes the next piece; true once the sound is made.
    bool step();
    // The sound, once step() has said it is made.
    SynthSound take();

private:
    struct State;
    std::string name_;
    std::unique_ptr<State> state_;
};
// How many samples synthesizeSound() makes, without making them.
std::size_t soundFrames(std::string_view name, int sampleRate);

// A short sound played again in quick succession (a bite, a pop, a click) may be played as
// one of its variants: the same sound a little lower or higher. soundVariant(name, k) names
// variant k (1..kSoundVariants) of a sound that has them, and the sound itself otherwise;
// synthesizeSound() and soundFrames() take those names too.
constexpr int kSoundVariants = 3;
bool variesOnRepeat(std::string_view name);
std::string soundVariant(std::string_view name, int variant);

}  // namespace rt::sdl
