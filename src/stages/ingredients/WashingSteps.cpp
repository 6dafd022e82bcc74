/*
 * Runs the washing panel as four chains, each begun by an outside event: scene start, the net
 * reaching the trolley, the net reaching the tub, and the wash-done button. Each chain ends by
 * enabling what the next event needs, such as a collider, a Drag or a button. The pieces change
 * parent along the way, from the net to the tub, and the jump tables rely on that parent for their
 * coordinates.
 */
#include "stages/ingredients/WashingSteps.h"

#include <array>

#include "audio/StageSound.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"
#include "interaction/Drag.h"
#include "interaction/MoveLeftRight.h"
#include "stages/ingredients/StrawberryWashing.h"

namespace washing_steps {
namespace {

using fruit_stage::kPieces;

// One hop per piece, where ends[k] belongs to piece k of JumpStrawberries; height and seconds are
// shared by all hops.
struct Jumps {
    std::array<rt::Vec3, kPieces> ends;  // local to the net (washing) or the tub (soaking)
    float height;
    float seconds;
};

// clang-format off
constexpr Jumps kWashing{{{{-124, -197, 0}, {-85, -174, 0}, {-69, -144, 0}, {-163, -185, 0},
                          {-137, -161, 0}, {-107, -135, 0}, {-181, -157, 0}, {-148, -128, 0}}},
                         30, 0.4f};
// Eight hops of 0.8 s make 6.4 s of soaking, against 3.2 s for the washing table.
constexpr Jumps kSoaking{{{{-183, -107, 0}, {-96, -102, 0}, {-14, -112, 0}, {77, -110, 0},
                          {-144, -105, 0}, {125, -107, 0}, {29, -97, 0}, {-58, -103, 0}}},
                         130, 0.8f};
// clang-format on

// The eight pieces hop one after the other, each with a "jump"; with `raiseCanvas` a piece's
// canvas goes up to sorting order 1 as its hop begins.
void jumps(const FruitStage& stage, rt::Sequence& chain, const Jumps& table, bool raiseCanvas) {
    for (std::size_t k = 0; k < kPieces; ++k) {
        rt::GameObject* piece = fruit_stage::piece(stage.record().JumpStrawberries, k);
        // A missing piece adds neither sound nor hop, so the others close up in time but keep
        // their own end points.
        if (!piece) continue;
        // The call runs when the hop is due, so it holds a handle and checks the piece again.
        chain.call([p = rt::Handle<rt::GameObject>(piece), raiseCanvas] {
            stage_sound::play("jump");
            if (rt::GameObject* o = p.get(); o && raiseCanvas) fruit_stage::setCanvasOrder(*o, 1);
        });
        chain.localJump(*piece, table.ends[k], table.height, 1, table.seconds);
    }
}

}  // namespace

// The slides follow one another: the trolley takes the first second, the net the next. Without a
// trolley the net does not arrive either.
void arrival(const FruitStage& stage) {
    Washingmanager& m = stage.record();
    rt::GameObject* trolley = m.Trolley.need();
    if (!trolley) return;
    rt::Sequence chain = stage.chain();
    chain.localMoveX(*trolley, -300, 1);
    stage.slideIn(chain, &Washingmanager::Net, 470, &Washingmanager::netInd);
    chain.start();
}

void netOnTrolley(const FruitStage& stage, const Carried& net) {
    Washingmanager& m = stage.record();
    // Re-parenting comes before the jumps because the ends in kWashing are local to the net.
    if (auto* n = m.Net.need()) fruit_stage::gatherFirst(m.JumpStrawberries, *n);
    rt::Sequence chain = stage.chain();
    jumps(stage, chain, kWashing, false);
    chain.call(stage.then([net](const FruitStage& s) {
        Washingmanager& r = s.record();
        // This tween is separate from the chain, so the trolley rolls off while the steps below
        // take effect at once.
        if (auto* trolley = r.Trolley.need()) rt::tween::moveX(*trolley, -18, 1);
        if (auto* own = s.owner().gameObject().getComponent<rt::BoxCollider2D>())
            own->setEnabled(false);
        r.Container.part<rt::BoxCollider2D>("collider").setEnabled(true);
        // Accepting the contact switched the net's collider off; it returns here, together with
        // the tub's, so that the net can be dragged on to the tub.
        if (rt::BoxCollider2D* c = net.collider.get()) c->setEnabled(true);
        if (Drag* drag = r.Net.part<Drag>("Drag").need()) drag->ind = r.Net2Ind;
        r.Net2Ind.setActive(true);
    }));
    chain.start();
}

void netInContainer(const FruitStage& stage, const Carried& net) {
    rt::GameObject* netObject = net.object();
    if (!netObject) return;
    rt::Sequence chain = stage.chain();
    // The net tilts by 20 degrees first, and only then do the pieces move to the tub, whose local
    // space the kSoaking ends use.
    chain.localRotate(*netObject, {0, 0, 20}, 0.5f).call(stage.then([](const FruitStage& s) {
        Washingmanager& m = s.record();
        if (auto* tub = m.Container.need()) fruit_stage::gatherFirst(m.JumpStrawberries, *tub);
        // The net drops to order 0 while each hopping piece rises to 1, so the pieces draw above
        // the net.
        if (auto* n = m.Net.need()) fruit_stage::setCanvasOrder(*n, 0);
    }));
    jumps(stage, chain, kSoaking, true);
    // The net's collider comes back on once its exit move has ended, not before: a press on
    // the net would take it up, and the wash-done button waits for the end of the move.
    chain.moveX(*netObject, 30, 0.7f).call(stage.then([net](const FruitStage& s) {
        if (rt::BoxCollider2D* c = net.collider.get()) c->setEnabled(true);
        s.record().WashDoneBtn.setActive(true);
    }));
    chain.start();
}

void washDone(const FruitStage& stage) {
    Washingmanager& m = stage.record();
    stage_sound::play("oven");
    stage_sound::play("Clicked");
    m.WashDoneBtn.setActive(false);
    // Covers the whole list, however long, whereas the jumps take exactly kPieces entries.
    for (std::size_t k = 0; k < m.JumpStrawberries.size(); ++k)
        m.JumpStrawberries.at(k).part<MoveLeftRight>("MoveLeftRight").setEnabled(true);
    rt::Sequence chain = stage.chain();
    // Moving Moveit serves as a delay: 4 s here and 2 s after the wipe. With the 1.6 s wipe and
    // the 1 s basket slide, the blade starts about 8.6 s after the press.
    chain.moveX(m.Moveit, 2, 4);
    chain.call(stage.then([](const FruitStage& s) {
        if (auto* fireworks = s.record().fireworks.need()) fireworks->play();
        stage_sound::stop("oven");
        // Hidden before the wipe starts and shown again by the call after it, so the button stays
        // away for the whole transition.
        s.record().settingBtn.setActive(false);
    }));
    stage.panelTransition(chain, 0.8f, m.WashingPanel, m.CuttingPanel);
    chain.call(stage.then([](const FruitStage& s) { s.record().settingBtn.setActive(true); }));
    chain.moveX(m.Moveit, 0, 2);
    stage.slideIn(chain, &Washingmanager::basket, -280, &Washingmanager::BasketInd);
    // Comes last in the chain, so blade and machine sound start once the basket is in place and
    // can be dragged.
    chain
        .call(stage.then([](const FruitStage& s) {
            s.record().Blade.part<rt::Animator>("animator").setEnabled(true);
            stage_sound::play("machine");
        }))
        .start();
}

}  // namespace washing_steps
