/*
 * Particle recipes for the scenes: each function fills in fresh settings and returns them by
 * value, so a caller can adjust its copy freely. Fields not set here keep the defaults of
 * `EmitterSettings`. Negative gravity pulls down, and directions are in degrees, 90 up and -90
 * down.
 */
#include "scenes/Effects.h"

namespace scenes::effects {

rt::EmitterSettings fireworks() {
    rt::EmitterSettings e;
    e.kind = rt::EmitterKind::Burst;
    e.shape = rt::ParticleShape::Star;
    e.count = 60;
    e.lifetime = 1.1f;
    e.speed = 520;
    // A full circle, so no direction is needed.
    e.spread = 360;
    e.gravity = -500;
    e.size = 22;
    e.duration = 1.4f;
    return e;
}

rt::EmitterSettings ribbons() {
    rt::EmitterSettings e;
    e.kind = rt::EmitterKind::Burst;
    e.shape = rt::ParticleShape::Ribbon;
    e.count = 90;
    e.lifetime = 2.6f;
    e.speed = 260;
    e.direction = -90;
    e.spread = 120;
    e.gravity = -180;
    e.size = 26;
    e.duration = 3;
    return e;
}

rt::EmitterSettings ribbonsOverThePicture() {
    // Starts from `ribbons`, so shape, size, direction and duration follow any change made there.
    rt::EmitterSettings e = ribbons();
    e.count = 160;
    e.lifetime = 3.4f;
    e.speed = 1400;
    e.spread = 160;
    e.gravity = -540;
    return e;
}

rt::EmitterSettings pour(rt::Color color) {
    rt::EmitterSettings e;
    // A steady stream rather than one burst; the narrow spread keeps it together.
    e.kind = rt::EmitterKind::Flow;
    e.shape = rt::ParticleShape::Drop;
    e.count = 70;
    e.lifetime = 0.7f;
    e.speed = 160;
    e.direction = -90;
    e.spread = 12;
    e.gravity = -700;
    e.size = 16;
    e.colors = {color};
    return e;
}

rt::EmitterSettings splash() {
    rt::EmitterSettings e;
    e.kind = rt::EmitterKind::Burst;
    e.shape = rt::ParticleShape::Drop;
    e.count = 40;
    e.lifetime = 0.8f;
    e.speed = 420;
    // Drops leave upwards and gravity brings them back, about 98 units up at most.
    e.direction = 90;
    e.spread = 100;
    e.gravity = -900;
    e.size = 18;
    e.duration = 0.8f;
    e.colors = {rt::Color::rgb(0x8fd8ff), rt::Color::rgb(0xe8f9ff), rt::Color::rgb(0x4aa8f0)};
    return e;
}

rt::EmitterSettings stars(rt::Color color) {
    rt::EmitterSettings e;
    e.shape = rt::ParticleShape::Star;
    e.count = 40;
    e.lifetime = 1;
    e.speed = 420;
    e.gravity = -500;
    e.size = 20;
    e.duration = 1.2f;
    e.colors = {color, rt::Color::rgb(0xffd23f), rt::Color::white()};
    return e;
}

}  // namespace scenes::effects
