/*
 * Runs emitters through a real runtime and checks the particles the simulation keeps for them.
 * Each step runs a game frame first, then advances the particle world by that frame's time, and
 * the tests read the emitter's field afterwards. Bursts, flows, gravity, scale, pausing and hiding
 * are covered, along with the same run giving the same result. Frames are a sixtieth of a second,
 * so 60 of them outlast the one-second lifetimes used here.
 */
#include "platform/sdl/ParticleSim.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// One emitter at (100, 50) with its own runtime and particle world, so tests share no state. The
// component belongs to the runtime's object, and ps must not be used once that object is
// destroyed.
struct Effect {
    Harness h;
    rt::sdl::ParticleWorld world;
    rt::ParticleSystem* ps = nullptr;

    explicit Effect(rt::EmitterKind kind, int count = 40) {
        auto& go = h.rt().createObject("Fireworks");
        go.transform().setPosition({100, 50, 0});
        ps = &go.addComponent<rt::ParticleSystem>();
        ps->emitter.kind = kind;
        ps->emitter.count = count;
        ps->emitter.lifetime = 1.0f;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The game frame comes first because it sets the deltaTime handed to the particles and
            // carries out what the test asked of the emitter.
            h.frame();
            world.advance(h.rt(), h.rt().time().deltaTime);
        }
    }
    std::size_t alive() const {
        // An emitter can have no field at all, as when it is hidden, and that counts as no
        // particles.
        const rt::sdl::ParticleField* f = world.field(*ps);
        return f ? f->particles().size() : 0;
    }
};

TEST(ParticleSim, ABurstThrowsItsCountOncePerPlayAndTheParticlesDie) {
    Effect e(rt::EmitterKind::Burst, 40);
    e.frames(3);
    EXPECT_EQ(e.alive(), 0u);
    e.ps->play();
    e.frames(1);
    EXPECT_EQ(e.alive(), 40u);
    e.frames(20);
    EXPECT_EQ(e.alive(), 40u);  // no second burst while the same play runs
    e.frames(60);               // lifetimes are at most 1 s
    EXPECT_EQ(e.alive(), 0u);
    EXPECT_FALSE(e.world.busy());
    e.ps->play();
    e.ps->play();  // two plays in one frame: two bursts
    e.frames(1);
    EXPECT_EQ(e.alive(), 80u);
}

TEST(ParticleSim, AFlowEmitsItsRateWhilePlayingAndStopsOnStop) {
    Effect e(rt::EmitterKind::Flow, 60);
    e.ps->play();
    e.frames(30);  // half a second at 60 a second, plus the one shown at once
    EXPECT_NEAR(static_cast<double>(e.alive()), 31.0, 2.0);
    e.ps->stop();
    e.frames(1);
    const std::size_t afterStop = e.alive();
    e.frames(10);
    EXPECT_LE(e.alive(), afterStop);  // no new ones, the old ones fly on
    EXPECT_GT(e.alive(), 0u);
    e.frames(70);
    EXPECT_EQ(e.alive(), 0u);
}

TEST(ParticleSim, ParticlesStartAtTheEmitterAndFallWithGravity) {
    Effect e(rt::EmitterKind::Burst, 30);
    e.ps->emitter.speed = 0;
    e.ps->emitter.gravity = -600;
    e.ps->emitter.size = 10;
    e.ps->play();
    e.frames(1);
    const auto first = e.world.field(*e.ps)->particles();
    for (const rt::sdl::Particle& p : first) {
        EXPECT_NEAR(p.pos.x, 100, 5);
        EXPECT_NEAR(p.pos.y, 50, 5);
    }
    // Twenty frames are a third of a second: 600 x (1/3)² / 2 is about 33 units of fall, so even a
    // particle that started at 55 is below 30.
    e.frames(20);
    for (const rt::sdl::Particle& p : e.world.field(*e.ps)->particles()) EXPECT_LT(p.pos.y, 30);
}

TEST(ParticleSim, AScaledEmitterScalesItsParticlesEvenTheSmallestOnes) {
    // An effect laid out in canvas units below a 0.01 world scale, as in the scenes: sizes and
    // the spread around the emitter shrink with it, small particles included.
    for (const float size : {30.f, 0.5f}) {
        Effect e(rt::EmitterKind::Burst, 30);
        e.h.object("Fireworks").transform().setLocalScale({0.01f, 0.01f, 1});
        e.ps->emitter.size = size;
        e.ps->play();
        e.frames(1);
        ASSERT_FALSE(e.world.field(*e.ps)->particles().empty());
        for (const rt::sdl::Particle& p : e.world.field(*e.ps)->particles()) {
            // The floor of 1 applies before the scale: size 0.5 may reach 1 x 0.01 = 0.01, and
            // size 30 may reach 39 x 0.01 = 0.39.
            EXPECT_LE(p.size, std::max(1.f, size * 1.3f) * 0.01f + 1e-6f) << "size " << size;
            EXPECT_NEAR(p.pos.x, 100, 1) << "size " << size;
        }
    }
}

TEST(ParticleSim, APausedGameFreezesItsEffects) {
    Effect e(rt::EmitterKind::Flow, 60);
    e.ps->play();
    e.frames(10);
    const std::size_t before = e.alive();
    const rt::Vec2 firstPos = e.world.field(*e.ps)->particles().front().pos;
    // Frames still run and the world is still advanced; only the game's time stands still.
    e.h.rt().time().timeScale = 0;
    e.frames(30);
    EXPECT_EQ(e.alive(), before);
    EXPECT_FLOAT_EQ(e.world.field(*e.ps)->particles().front().pos.x, firstPos.x);
    EXPECT_FLOAT_EQ(e.world.field(*e.ps)->particles().front().pos.y, firstPos.y);
}

TEST(ParticleSim, TheSameRunDrawsTheSameEffect) {
    // Each call builds a new runtime and world, so equal results mean the spread repeats from a
    // fresh start.
    auto positions = [] {
        Effect e(rt::EmitterKind::Burst, 25);
        e.ps->play();
        e.frames(12);
        std::vector<float> out;
        for (const rt::sdl::Particle& p : e.world.field(*e.ps)->particles()) {
            out.push_back(p.pos.x);
            out.push_back(p.pos.y);
        }
        return out;
    };
    const std::vector<float> first = positions();
    // All 25 of the burst are still flying after 12 frames of their 1 s lives, and moving.
    ASSERT_EQ(first.size(), 2u * 25);
    // Particles that never left (100, 50) would also compare equal below, so some must have moved.
    EXPECT_TRUE(
        std::any_of(first.begin(), first.end(), [](float v) { return v != 100 && v != 50; }));
    EXPECT_EQ(positions(), first);
}

TEST(ParticleSim, AnEmitterThatIsGoneOrHiddenLosesItsParticlesAtOnce) {
    Effect e(rt::EmitterKind::Flow, 60);
    e.ps->play();
    e.frames(10);
    ASSERT_GT(e.alive(), 0u);
    e.ps->gameObject().setActive(false);
    e.frames(1);
    // The field itself is dropped, not just emptied.
    EXPECT_EQ(e.world.field(*e.ps), nullptr);
    EXPECT_EQ(e.world.liveParticles(), 0u);
    // Shown again, an old burst is not replayed.
    Effect b(rt::EmitterKind::Burst, 20);
    b.ps->play();
    b.frames(60);
    b.ps->gameObject().setActive(false);
    b.frames(1);
    b.ps->gameObject().setActive(true);
    b.frames(1);
    EXPECT_EQ(b.alive(), 0u);
    b.h.rt().destroy(b.ps->gameObject());
    b.frames(1);
    // Counted over the whole world, because alive() would reach through ps to the destroyed
    // object.
    EXPECT_EQ(b.world.liveParticles(), 0u);
}

}  // namespace
