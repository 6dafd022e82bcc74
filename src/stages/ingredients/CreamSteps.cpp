#include "stages/ingredients/CreamSteps.h"

#include "audio/StageSound.h"
#include "interaction/Drag.h"
#include "runtime/Image.h"
#include "runtime/ParticleSystem.h"
#include "runtime/Runtime.h"
#include "stages/ingredients/StrawberryWashing.h"

namespace cream_steps {
namespace {

constexpr float kTurnSeconds = 0.7f;
constexpr float kPourSeconds = 3;  // held tipped before turning back
constexpr float kCapSeconds = 0.6f;
constexpr float kExitSeconds = 0.7f;

using Pour = rt::Handle<rt::ParticleSystem> Washingmanager::*;

// The bottle tips over `pour` degrees, pours, turns back to `rest`, its cap turns to `capTurn`
// (world) and it leaves to world X `exitX`.
void pourSteps(const FruitStage& stage, rt::Sequence& chain, rt::GameObject& bottle, float pour,
               float rest, Pour effect, const char* effectField, const FruitStage::Object& cap,
               const char* capField, float capTurn, float exitX) {
    chain.localRotate(bottle, {0, 0, pour}, kTurnSeconds)
        .call(stage.then([effect, effectField](const FruitStage& s) {
            if (auto* p =
                    rt::need(s.record().*effect, std::string("Washingmanager.") + effectField))
                p->play();
            stage_sound::play("water");
        }))
        .wait(kPourSeconds)
        .localRotate(bottle, {0, 0, rest}, kTurnSeconds)
        .call(stage.then([effect, effectField](const FruitStage& s) {
            if (auto* p =
                    rt::need(s.record().*effect, std::string("Washingmanager.") + effectField))
                p->stop();
            stage_sound::stop("water");
        }));
    stage.rotate(chain, cap, capField, {0, 0, capTurn}, kCapSeconds);
    chain.moveX(bottle, exitX, kExitSeconds);
}

}  // namespace

void milkArrives(const FruitStage& stage, rt::Sequence& chain) {
    stage.slideIn(chain, &Washingmanager::milk, "milk", -487, &Washingmanager::MilkInd, "MilkInd");
}

void milkPours(const FruitStage& stage, const Carried& milk) {
    rt::GameObject* bottle = milk.object();
    if (!bottle) return;
    Washingmanager& m = stage.record();
    rt::Sequence chain = stage.chain();
    pourSteps(stage, chain, *bottle, 0, 81, &Washingmanager::milks, "milks", m.cap1, "cap1", 75,
              -30);
    chain.call(
        stage.then([](const FruitStage& s) { s.setActive(s.record().milk, false, "milk"); }));
    stage.slideIn(chain, &Washingmanager::essence, "essence", 427, &Washingmanager::EssenceInd,
                  "EssenceInd");
    chain.start();
}

void essencePours(const FruitStage& stage, const Carried& essence) {
    rt::GameObject* bottle = essence.object();
    if (!bottle) return;
    Washingmanager& m = stage.record();
    rt::Sequence chain = stage.chain();
    pourSteps(stage, chain, *bottle, 75, 0, &Washingmanager::Essence, "Essence", m.cap2, "cap2",
              -75, 30);
    chain.call([] { stage_sound::play("oven"); }).wait(2);
    if (auto* cream = stage.component<rt::Image>(m.cream, "cream", "image"))
        chain.fade(*cream, 1, 1.9f);
    else
        chain.wait(1.9f);
    chain.call(stage.then([](const FruitStage& s) {
        Washingmanager& r = s.record();
        if (auto* ribbons = rt::need(r.ribbons, "Washingmanager.ribbons")) ribbons->play();
        stage_sound::play("wow");
        stage_sound::stop("oven");
        s.setActive(r.CreamDoneBtn, true, "CreamDoneBtn");
    }));
    chain.start();
}

}  // namespace cream_steps
