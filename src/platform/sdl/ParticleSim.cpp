/*
 * Simulates the particles of each enabled emitter. ParticleWorld::advance() copies an emitter's
 * place, scale and play state into an Emitter and passes it to the field kept under the emitter's
 * serial, which it makes and attaches at first sight. The field compares play counts to notice new
 * plays, emits, then moves and ages its particles and removes the expired ones. Fields whose
 * emitter was not met in this step are erased at the end of it.
 */
#include "platform/sdl/ParticleSim.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "runtime/Runtime.h"

namespace rt::sdl {

float Particle::alpha(ParticleShape shape) const {
    const float t = std::clamp(progress(), 0.f, 1.f);
    switch (shape) {
        case ParticleShape::Puff:
            // Alpha rises from 0.14 at birth to 0.63 at a tenth of the life, then falls evenly to
            // 0.
            return 0.7f * (1 - t) * std::min(1.f, t * 8 + 0.2f);
        case ParticleShape::Star: {
            // Swings between 0.5 and 1 almost three times a second; spin shifts the phase, so
            // stars do not blink together.
            const float twinkle = 0.75f + 0.25f * std::sin(age * 18 + spin);
            return twinkle * std::min(1.f, (1 - t) * 3);
        }
        default:
            // Opaque until about 0.71 of the life, then fades out evenly.
            return std::min(1.f, (1 - t) * 3.5f);
    }
}

float Particle::currentSize(ParticleShape shape) const {
    const float t = std::clamp(progress(), 0.f, 1.f);
    switch (shape) {
        case ParticleShape::Puff:
            return size * (0.6f + 1.4f * t);
        case ParticleShape::Star:
            // Pops up from 0.4 of its size to full size in the first tenth of its life.
            return size * (t < 0.1f ? 0.4f + 6 * t : 1.f);
        case ParticleShape::Drop:
            return size * (1 - 0.3f * t);
        default:
            return size * (1 - 0.4f * t * t);
    }
}

void ParticleField::attach(const Emitter& e, float playTime) {
    // Counts earlier plays as seen, so the advance() right after does not throw them again.
    seenPlays_ = e.playCount;
    shape_ = e.settings->shape;
    // An emitter seen only after its play (its object was just switched on) still shows a
    // burst that has only begun, but never replays an old one.
    if (e.playing && e.settings->kind == EmitterKind::Burst && playTime < 0.25f)
        emit(e, e.settings->count);
    flowing_ = e.playing && e.settings->kind == EmitterKind::Flow;
}

void ParticleField::advance(const Emitter& e, float dt) {
    const EmitterSettings& s = *e.settings;
    shape_ = s.shape;
    if (e.playCount != seenPlays_) {
        // Several plays between two steps each throw a burst, three at most; the lower bound
        // covers a count that went down.
        const int plays = std::clamp(e.playCount - seenPlays_, 1, 3);
        seenPlays_ = e.playCount;
        owed_ = 0;
        if (s.kind == EmitterKind::Burst)
            for (int i = 0; i < plays; ++i) emit(e, s.count);
        else
            emit(e, 1);  // a flow shows at once, not a frame later
    }
    flowing_ = e.playing && s.kind == EmitterKind::Flow;
    if (flowing_ && dt > 0) {
        owed_ += static_cast<float>(std::max(0, s.count)) * dt;
        // The fraction is carried over: 30 per second at 0.02 s owes 0.6, then 1.2, which emits
        // one particle and keeps 0.2.
        const int n = static_cast<int>(owed_);
        owed_ -= static_cast<float>(n);
        emit(e, n);
    }
    // New plays are taken in even at a standstill, but nothing moves or ages.
    if (dt <= 0) return;

    const float gravity = s.gravity * e.scale;
    for (Particle& p : particles_) {
        p.age += dt;
        p.vel.y += gravity * dt;
        if (shape_ == ParticleShape::Ribbon || shape_ == ParticleShape::Puff) {
            // Paper and smoke meet the air: they slow down and drift.
            const float drag = std::max(0.f, 1 - 1.8f * dt);
            // For a step of 0.02 s drag is 0.964; its floor of 0 keeps a step over about 0.56 s
            // from turning the particle round.
            p.vel.x *= drag;
            p.vel.y *= drag;
        }
        p.pos.x += p.vel.x * dt;
        p.pos.y += p.vel.y * dt;
        // A drop faces the way it flies and ignores its spin.
        if (shape_ == ParticleShape::Drop)
            p.angle = std::atan2(p.vel.y, p.vel.x) / kDegToRad;
        else
            p.angle += p.spin * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
}

void ParticleField::emit(const Emitter& e, int n) {
    const EmitterSettings& s = *e.settings;
    // Fills the room left: at 1490 particles a burst of 40 adds 10.
    n = std::min<int>(n, static_cast<int>(kMaxParticles - particles_.size()));
    for (int i = 0; i < n; ++i) {
        Particle p;
        const float heading =
            (s.direction + e.rotation + rng_.uniform(-s.spread / 2, s.spread / 2)) * kDegToRad;
        const float speed = s.speed * e.scale * rng_.uniform(0.55f, 1.f);
        p.vel = {std::cos(heading) * speed, std::sin(heading) * speed};
        // At least one unit of the emitter's own space, whatever its world scale.
        p.size = std::max(e.scale, s.size * e.scale * rng_.uniform(0.7f, 1.3f));
        const float jitter = p.size * 0.3f;
        p.pos = {e.origin.x + rng_.uniform(-jitter, jitter),
                 e.origin.y + rng_.uniform(-jitter, jitter)};
        p.life = std::max(0.05f, s.lifetime * rng_.uniform(0.7f, 1.f));
        p.angle = rng_.uniform(0, 360);
        // Ribbons tumble at up to 480 degrees a second either way, other shapes at up to 240.
        p.spin = rng_.uniform(-240, 240) * (s.shape == ParticleShape::Ribbon ? 2.f : 1.f);
        p.color = s.colors.empty()
                      ? Color::white()
                      : s.colors[static_cast<std::size_t>(rng_.next() % s.colors.size())];
        particles_.push_back(p);
    }
}

void ParticleWorld::advance(const Runtime& runtime, float dt) {
    runtime.findObjectsOfType(systems_);
    seen_.clear();
    for (ParticleSystem* ps : systems_) {
        if (!ps->enabled()) continue;
        const Transform& t = ps->transform();
        const Vec3 at = t.position();
        const Vec3 scale = t.lossyScale();
        ParticleField::Emitter e;
        e.settings = &ps->emitter;
        e.origin = {at.x, at.y};
        e.rotation = t.eulerAngles().z;
        // The larger axis counts, and without its sign, so a mirrored object does not get negative
        // sizes.
        e.scale = std::max(std::fabs(scale.x), std::fabs(scale.y));
        e.playing = ps->isPlaying();
        e.playCount = ps->playCount();
        const std::uint64_t key = ps->ref().serial;
        seen_.push_back(key);
        auto it = fields_.find(key);
        if (it == fields_.end()) {
            // Seeded by the emitter's name and the order in which emitters appear, so the
            // same run draws the same effects (serial numbers differ between runtimes).
            std::uint64_t seed = seed_ ^ (++fieldsMade_ * 0x9e3779b97f4a7c15ull);
            for (char c : ps->gameObject().name())
                seed = (seed ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
            it = fields_.emplace(key, ParticleField(seed)).first;
            it->second.attach(e, ps->time());
        }
        it->second.advance(e, dt);
    }
    // The binary_search below needs sorted serials.
    std::sort(seen_.begin(), seen_.end());
    for (auto it = fields_.begin(); it != fields_.end();)
        it = std::binary_search(seen_.begin(), seen_.end(), it->first) ? std::next(it)
                                                                       : fields_.erase(it);
}

const ParticleField* ParticleWorld::field(const ParticleSystem& system) const {
    auto it = fields_.find(system.ref().serial);
    return it == fields_.end() ? nullptr : &it->second;
}

std::size_t ParticleWorld::liveParticles() const {
    std::size_t n = 0;
    for (const auto& [key, f] : fields_) n += f.particles().size();
    return n;
}

bool ParticleWorld::busy() const {
    for (const auto& [key, f] : fields_)
        if (!f.idle()) return true;
    return false;
}

}  // namespace rt::sdl
