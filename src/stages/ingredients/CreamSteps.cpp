/*
 * Builds the cream panel's timed steps, from the milk's arrival to the finished cream. milkPours
 * and essencePours each run one chain and share pourSteps for the bottle's part; the milk's chain
 * ends by bringing in the essence, whose own pour begins only once it has been carried to the jar.
 * Later steps go through stage.then and look the record's objects up when they run.
 */
#include "stages/ingredients/CreamSteps.h"

#include "audio/StageSound.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "interaction/Drag.h"
#include "stages/ingredients/StrawberryWashing.h"

namespace cream_steps {
namespace {

constexpr float kTurnSeconds = 0.7f;
constexpr float kPourSeconds = 3;  // held tipped before turning back
constexpr float kCapSeconds = 0.6f;
constexpr float kExitSeconds = 0.7f;

using Pour = rt::Ref<rt::ParticleSystem> Washingmanager::*;

// The bottle tips over `pour` degrees, pours, turns back to `rest`, its cap turns to `capTurn`
// (world) and it leaves to world X `exitX`.
void pourSteps(const FruitStage& stage, rt::Sequence& chain, rt::GameObject& bottle, float pour,
               float rest, Pour effect, const Washingmanager::Ref& cap, float capTurn,
               float exitX) {
    // The effect starts after the 0.7 s tilt and stops only once the bottle has turned back, so it
    // plays for 3 + 0.7 = 3.7 s.
    chain.localRotate(bottle, {0, 0, pour}, kTurnSeconds)
        .call(stage.then([effect](const FruitStage& s) {
            if (auto* p = (s.record().*effect).need()) p->play();
            stage_sound::play("water");
        }))
        .wait(kPourSeconds)
        .localRotate(bottle, {0, 0, rest}, kTurnSeconds)
        .call(stage.then([effect](const FruitStage& s) {
            if (auto* p = (s.record().*effect).need()) p->stop();
            stage_sound::stop("water");
        }));
    chain.rotate(cap, {0, 0, capTurn}, kCapSeconds);
    chain.moveX(bottle, exitX, kExitSeconds);
}

}  // namespace

void milkArrives(const FruitStage& stage, rt::Sequence& chain) {
    stage.slideIn(chain, &Washingmanager::milk, -487, &Washingmanager::MilkInd);
}

void milkPours(const FruitStage& stage, const Carried& milk) {
    rt::GameObject* bottle = milk.object();
    // Without the bottle no chain is built, so the essence does not arrive either.
    if (!bottle) return;
    Washingmanager& m = stage.record();
    rt::Sequence chain = stage.chain();
    // The milk pours at 0 degrees and rests at 81, the reverse of the essence, which tips to 75
    // and rests at 0.
    pourSteps(stage, chain, *bottle, 0, 81, &Washingmanager::milks, m.cap1, 75, -30);
    chain.call(stage.then([](const FruitStage& s) { s.record().milk.setActive(false); }));
    stage.slideIn(chain, &Washingmanager::essence, 427, &Washingmanager::EssenceInd);
    chain.start();
}

void essencePours(const FruitStage& stage, const Carried& essence) {
    rt::GameObject* bottle = essence.object();
    if (!bottle) return;
    Washingmanager& m = stage.record();
    rt::Sequence chain = stage.chain();
    pourSteps(stage, chain, *bottle, 75, 0, &Washingmanager::Essence, m.cap2, -75, 30);
    // The oven sound covers this 2 s wait and the 1.9 s fade, and stops in the step that shows the
    // button.
    chain.call([] { stage_sound::play("oven"); }).wait(2);
    chain.fade(m.cream.part<rt::Image>("image"), 1, 1.9f);
    chain.call(stage.then([](const FruitStage& s) {
        Washingmanager& r = s.record();
        if (auto* ribbons = r.ribbons.need()) ribbons->play();
        stage_sound::play("wow");
        stage_sound::stop("oven");
        r.CreamDoneBtn.setActive(true);
    }));
    chain.start();
}

}  // namespace cream_steps
