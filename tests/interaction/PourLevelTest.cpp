/*
 * Drives a jar's fill level with two particle effects and checks it over simulated time: the level
 * climbs while an effect plays, holds at that pour's mark and takes on its colour. makeJar wires
 * the image, the effects and the PourLevel; the tests then start, stop or destroy effects and
 * advance the harness.
 */
#include "interaction/PourLevel.h"

#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

struct Jar {
    rt::Image* level;
    rt::ParticleSystem* milk;
    rt::ParticleSystem* essence;
};

Jar makeJar(rt::Runtime& rt) {
    auto& jar = rt.createObject("Level");
    auto& level = jar.addComponent<rt::Image>();
    level.filled = true;
    level.setFillAmount(0);
    level.color = rt::Color::white();
    auto& milk = rt.createObject("Milk").addComponent<rt::ParticleSystem>();
    auto& essence = rt.createObject("Essence").addComponent<rt::ParticleSystem>();
    milk.emitter.kind = essence.emitter.kind = rt::EmitterKind::Flow;  // they play until stopped
    auto& pouring = jar.addComponent<PourLevel>();
    pouring.perSecond = 0.1f;
    pouring.pours = {{&milk, rt::Color::white(), 0.35f},
                     {&essence, rt::Color::rgb(0xff0000), 0.6f}};
    return {&level, &milk, &essence};
}

TEST(PourLevel, RisesOnlyWhileAPourPlaysAndStopsAtItsMark) {
    Harness h;
    Jar jar = makeJar(h.rt());
    h.seconds(1);
    EXPECT_EQ(jar.level->fillAmount(), 0) << "nothing poured yet";
    jar.milk->play();
    h.seconds(2);
    EXPECT_NEAR(jar.level->fillAmount(), 0.2f, 0.01f);
    // Five seconds at 0.1 a second would give 0.5, so the mark of 0.35 is what holds the level
    // here.
    h.seconds(3);
    EXPECT_FLOAT_EQ(jar.level->fillAmount(), 0.35f) << "the milk's mark";
    jar.milk->stop();
    jar.essence->play();
    // 0.35 + 0.1 = 0.45, still below the essence's mark of 0.6, so this measures the rate, not the
    // cap.
    h.seconds(1);
    EXPECT_NEAR(jar.level->fillAmount(), 0.45f, 0.01f);
    jar.essence->stop();
    h.seconds(2);
    EXPECT_NEAR(jar.level->fillAmount(), 0.45f, 0.01f) << "it stays when the pouring stops";
    EXPECT_GT(jar.level->color.r, 0.99f);
    EXPECT_LT(jar.level->color.g, 0.5f) << "the essence's colour comes in";
}

TEST(PourLevel, APourWhoseEffectIsGoneIsSkipped) {
    Harness h;
    Jar jar = makeJar(h.rt());
    jar.essence->play();
    // The milk is already stored as the first row of pours, so the rows after a dead effect must
    // still work.
    h.rt().destroy(jar.milk->gameObject());
    h.seconds(1);
    EXPECT_NEAR(jar.level->fillAmount(), 0.1f, 0.01f);
}

}  // namespace
