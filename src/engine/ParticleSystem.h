#pragma once
// A particle effect: play and stop. The emitter settings describe what the window draws:
// a burst of particles at play, or a steady flow while playing.
#include <vector>

#include "engine/Copyable.h"
#include "engine/Math.h"

namespace rt {

enum class EmitterKind { Burst, Flow };
enum class ParticleShape { Circle, Star, Ribbon, Drop, Puff };

struct EmitterSettings {
    EmitterKind kind = EmitterKind::Burst;
    ParticleShape shape = ParticleShape::Circle;
    int count = 40;         // per burst, or per second for a flow
    float lifetime = 1.2f;  // seconds
    float speed = 400;      // scene units per second
    float spread = 360;     // degrees around `direction`
    float direction = 90;   // degrees, 90 is up
    float gravity = -600;   // scene units per second squared
    float size = 18;
    float duration = 1.5f;  // a burst stops by itself after this many seconds
    std::vector<Color> colors{Color::rgb(0xff5c8a), Color::rgb(0xffd23f), Color::rgb(0x3ec1d3),
                              Color::rgb(0x7bd389)};
};

// Whether and how long an effect plays: a copy has not played.
struct ParticlePlay {
    bool playing_ = false;
    float time_ = 0;
    int playCount_ = 0;
};

class ParticleSystem : public Copyable<ParticleSystem>, private FreshOnCopy<ParticlePlay> {
public:
    EmitterSettings emitter;

    void play();  // traced: "particles <object name>"
    void stop();
    bool isPlaying() const { return playing_; }
    // Scaled seconds since the last play.
    float time() const { return time_; }
    int playCount() const { return playCount_; }

protected:
    void update() override;
};

}  // namespace rt
