#pragma once
// Our own particle simulation for the effects (fireworks, ribbons, smoke, pours, stars, hits).
// It knows no SDL: the window's renderer and the off-screen pictures draw what it holds.
//
// Every enabled ParticleSystem on an active object gets a field of particles. A new play of a
// burst emitter throws `count` particles at once; a flow emitter emits `count` per second for
// as long as it plays. Particles live in world units, keep flying after their emitter stops,
// fall with the emitter's gravity and fade at the end of their lifetime. Time is the runtime's
// scaled time, so a paused game freezes its effects. Randomness comes from a fixed seed, mixed
// with each emitter's name and the order emitters appear in, so the same run draws the same
// effects.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "engine/SplitMix.h"

namespace rt {
class Runtime;
}

namespace rt::sdl {

struct Particle {
    Vec2 pos, vel;  // world units, units per second
    float age = 0, life = 1;
    float size = 10;  // world units at birth
    float angle = 0;  // degrees, counter-clockwise
    float spin = 0;   // degrees per second
    Color color;

    float progress() const { return life > 0 ? age / life : 1; }
    // Drawing values at this moment for a particle of `shape`.
    float alpha(ParticleShape shape) const;
    float currentSize(ParticleShape shape) const;
};

// The particles of one emitter.
class ParticleField {
public:
    static constexpr std::size_t kMaxParticles = 1500;

    explicit ParticleField(std::uint64_t seed) : rng_(seed) {}

    struct Emitter {
        const EmitterSettings* settings = nullptr;
        Vec2 origin;         // world position of the emitter now
        float rotation = 0;  // world z rotation in degrees, turns the direction
        float scale = 1;     // world scale: sizes, speeds and gravity
        bool playing = false;
        int playCount = 0;
    };
    // Starts tracking an emitter that may already be playing.
    void attach(const Emitter& e, float playTime);
    void advance(const Emitter& e, float dt);

    const std::vector<Particle>& particles() const { return particles_; }
    ParticleShape shape() const { return shape_; }
    // Nothing alive and nothing flowing: drawing it shows nothing.
    bool idle() const { return particles_.empty() && !flowing_; }

private:
    void emit(const Emitter& e, int n);

    SplitMix rng_;
    std::vector<Particle> particles_;
    ParticleShape shape_ = ParticleShape::Circle;
    int seenPlays_ = 0;
    float owed_ = 0;
    bool flowing_ = false;
};

// The fields of every emitter of the runtime's scene.
class ParticleWorld {
public:
    explicit ParticleWorld(std::uint64_t seed = 0x5c00b5) : seed_(seed) {}

    // Steps every field by `dt` scaled seconds; emitters that are gone, disabled or on an
    // inactive object lose their field (and its particles) at once.
    void advance(const Runtime& runtime, float dt);
    // The field of an emitter, or null when it has none yet.
    const ParticleField* field(const ParticleSystem& system) const;
    std::size_t liveParticles() const;
    // Whether anything moves: particles alive or an emitter flowing.
    bool busy() const;
    void clear() { fields_.clear(); }

private:
    std::uint64_t seed_;
    std::uint64_t fieldsMade_ = 0;
    std::map<std::uint64_t, ParticleField> fields_;  // by the emitter's serial
    // This frame's emitters and their serials, kept for their room.
    std::vector<ParticleSystem*> systems_;
    std::vector<std::uint64_t> seen_;
};

}  // namespace rt::sdl
