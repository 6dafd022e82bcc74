/*
 * Runs the cutting panel as two chains on the stage, plus one more for each piece. basketOnCutter
 * tips the basket, drops the pieces in one after another, sends the basket off and then starts
 * cutPiece for all of them together. The cutPiece chains end by showing the cutting-done button,
 * and cutDone swaps the panels and hands its chain to cream_steps for the milk. Objects are
 * reached through handles or the record again inside the delayed steps, since they may have gone
 * by then.
 */
#include "stages/ingredients/CuttingSteps.h"

#include <array>
#include <string>

#include "audio/StageSound.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "interaction/Drag.h"
#include "interaction/MoveLeftRight.h"
#include "stages/ingredients/CreamSteps.h"
#include "stages/ingredients/StrawberryWashing.h"

namespace cutting_steps {
namespace {

using fruit_stage::kPieces;

struct CutterJump {
    rt::Vec3 end;  // local to the cutter
    float seconds;
};
// clang-format off
constexpr std::array<CutterJump, kPieces> kCutterJumps{{
    {{0, -80, 0}, 0.4f}, {{0, -60, 0}, 0.4f}, {{0, -75, 0}, 0.4f}, {{0, -50, 0}, 0.4f},
    {{0, -85, 0}, 0.5f}, {{0, -65, 0}, 0.5f}, {{0, -70, 0}, 0.5f}, {{0, -75, 0}, 0.5f}}};
// clang-format on
constexpr float kCutterJumpHeight = 100;
constexpr float kPieceFadeSeconds = 1.5f;
constexpr float kCutLookSeconds = 2;
constexpr float kPureeSeconds = 2;

// Piece i leaves the pointer's reach and its own canvas, fades out while its cut look fades
// in, then the puree fades in; when that ends the cutting-done button shows, the machine stops
// and the piece goes. Every piece runs this at once, so the shared steps repeat harmlessly.
void cutPiece(const FruitStage& stage, std::size_t i) {
    Washingmanager& m = stage.record();
    rt::GameObject* piece = m.CuttingJumpStrawberries.at(i).need();
    // A missing piece ends only its own run; the chain of another piece still shows the button.
    if (!piece) return;
    rt::World& world = piece->world();
    if (auto* image = piece->getComponent<rt::Image>()) {
        image->raycastTarget = false;
        // This fade is a tween outside the chain, so it runs beside the cut look's fade, 1.5 s
        // against 2 s. The puree then takes 2 s more, which brings the button about 4 s after the
        // start.
        rt::tween::fade(*image, 0, kPieceFadeSeconds);
    } else {
        world.log().info("missing reference: image of " + piece->name());
    }
    if (auto* canvas = piece->getComponent<rt::Canvas>()) world.destroy(*canvas);
    rt::Sequence chain = stage.chain();
    rt::Transform* look = piece->transform().child(0);
    if (rt::Image* cutLook = look ? look->gameObject().getComponent<rt::Image>() : nullptr)
        chain.fade(*cutLook, 1, kCutLookSeconds);
    else
        world.log().info("missing reference: cut look of " + piece->name());
    chain.fade(m.puree.part<rt::Image>("image"), 1, kPureeSeconds)
        .call(stage.then([i](const FruitStage& s) {
            Washingmanager& r = s.record();
            r.CuttingDonebtn.setActive(true);
            stage_sound::stop("machine");
            if (i < r.CuttingJumpStrawberries.size())
                r.CuttingJumpStrawberries.at(i).setActive(false);
        }))
        .start();
}

}  // namespace

void basketOnCutter(const FruitStage& stage, const Carried& basket) {
    rt::GameObject* basketObject = basket.object();
    if (!basketObject) return;
    Washingmanager& m = stage.record();
    rt::Sequence chain = stage.chain();
    chain.localRotate(*basketObject, {0, 0, 50}, 0.5f)
        .call(stage.then([basket](const FruitStage& s) {
            Washingmanager& r = s.record();
            // The basket's canvas order drops to 1 and each piece gets 2 just before its jump, so
            // the pieces are ordered above the basket they leave.
            if (rt::GameObject* b = basket.object()) fruit_stage::setCanvasOrder(*b, 1);
            if (auto* cutter = r.washContainer.need())
                for (std::size_t k = 0; k < r.CuttingJumpStrawberries.size(); ++k)
                    if (auto* piece = r.CuttingJumpStrawberries.at(k).need()) {
                        // The ends in kCutterJumps are local to the cutter, so the pieces have to
                        // be its children before the first jump runs.
                        piece->transform().setParent(&cutter->transform(), true);
                        piece->transform().setSiblingIndex(1);
                    }
        }));
    // Each piece adds its jump to the same chain, so they land in turn: 4 x 0.4 + 4 x 0.5 = 3.6 s
    // for all eight. A missing piece adds no steps and the next one follows sooner.
    for (std::size_t k = 0; k < kPieces; ++k) {
        rt::GameObject* piece = fruit_stage::piece(m.CuttingJumpStrawberries, k);
        if (!piece) continue;
        const rt::Handle<rt::GameObject> p(piece);
        chain.call([p] {
            if (rt::GameObject* o = p.get()) fruit_stage::setCanvasOrder(*o, 2);
            stage_sound::play("jump");
        });
        chain.localJump(*piece, kCutterJumps[k].end, kCutterJumpHeight, 1, kCutterJumps[k].seconds);
        // Each piece starts moving the moment it lands.
        chain.call(stage.then(
            [p = Washingmanager::Ref(p, m.CuttingJumpStrawberries.name())](const FruitStage&) {
                if (p.get()) p.part<MoveLeftRight>("MoveLeftRight").setEnabled(true);
            }));
    }
    chain.moveX(m.basket, 30, 0.6f);
    chain.call(stage.then([](const FruitStage& s) { s.record().basket.setActive(false); }));
    // Holds the cutting back for 1.5 s after the basket is hidden. With all pieces present,
    // cutting starts 0.5 + 3.6 + 0.6 + 1.5 = 6.2 s after the chain does.
    chain.moveX(m.Moveit, 3, 1.5f);
    chain.call(stage.then([](const FruitStage& s) {
        for (std::size_t i = 0; i < s.record().CuttingJumpStrawberries.size(); ++i) cutPiece(s, i);
    }));
    chain.start();
}

void cutDone(const FruitStage& stage) {
    Washingmanager& m = stage.record();
    stage_sound::stop("machine");
    stage_sound::play("Clicked");
    m.CuttingDonebtn.setActive(false);
    // Hidden while the panels change over; the step queued after the transition shows it again.
    m.settingBtn.setActive(false);
    rt::Sequence chain = stage.chain();
    stage.panelTransition(chain, 0.5f, m.CuttingPanel, m.CreamPanel);
    chain.call(stage.then([](const FruitStage& s) { s.record().settingBtn.setActive(true); }));
    chain.moveX(m.Moveit, 0, 2);
    // Adds to this same chain, so it comes before start() and the milk waits for the panel swap
    // and the 2 s move above.
    cream_steps::milkArrives(stage, chain);
    chain.start();
}

}  // namespace cutting_steps
