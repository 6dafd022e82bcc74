// The cutting and cream panels of the fruit-processing scenes, and their end handlers.
#include <array>
#include <string>

#include "interaction/Drag.h"
#include "interaction/MoveLeftRight.h"
#include "runtime/Canvas.h"
#include "runtime/Image.h"
#include "runtime/Runtime.h"
#include "runtime/Tweens.h"
#include "shell/SceneFlow.h"
#include "stages/ingredients/RecordAccess.h"
#include "stages/ingredients/StageSound.h"
#include "stages/ingredients/StrawberryWashing.h"

namespace ra = record_access;

namespace {

// The jump chain counts up to this number, while the loops in basketSteps and cuttingStep follow
// the size of the list, so table, list and count must change together.
constexpr std::size_t kPieces = 8;

// One hop into the cutter. The end is a local position, so it counts from the washContainer once
// basketSteps has made that the parent.
struct CutterJump {
    rt::Vec3 end;
    float seconds;
};
// Indexed by piece number. The hops run in turn, four of 0.4 s and four of 0.5 s, so a full set
// takes 3.6 s.
constexpr std::array<CutterJump, kPieces> kCutterJumps{{{{0, -80, 0}, 0.4f},
                                                        {{0, -60, 0}, 0.4f},
                                                        {{0, -75, 0}, 0.4f},
                                                        {{0, -50, 0}, 0.4f},
                                                        {{0, -85, 0}, 0.5f},
                                                        {{0, -65, 0}, 0.5f},
                                                        {{0, -70, 0}, 0.5f},
                                                        {{0, -75, 0}, 0.5f}}};
constexpr float kCutterJumpHeight = 100;

// Mango and grape go through loadDirect, the selection through routeTo, so the numbers are not
// interchangeable between the wrappers below.
constexpr int kMangoScene = 6;
constexpr int kGrapeScene = 7;
constexpr int kSelection = 2;

// Returns null both for an index past the end of the list and for an empty reference. Each case
// leaves a log line, so callers can skip the piece without logging again.
rt::GameObject* cuttingPiece(Washingmanager& m, std::size_t k) {
    if (k < m.CuttingJumpStrawberries.size())
        return ra::object(m.CuttingJumpStrawberries[k], "CuttingJumpStrawberries");
    rt::Runtime::get().log().info(
        "missing reference: Washingmanager.CuttingJumpStrawberries piece " + std::to_string(k));
    return nullptr;
}

void switchOnMover(Washingmanager& m, std::size_t k) {
    // An index out of range is ignored without a log line, because cutterJump has already looked
    // the piece up through cuttingPiece.
    if (k < m.CuttingJumpStrawberries.size())
        ra::setEnabled<MoveLeftRight>(m.CuttingJumpStrawberries[k], true, "CuttingJumpStrawberries",
                                      "MoveLeftRight");
}

void setCanvasOrder(rt::GameObject& object, int order) {
    if (auto* canvas = object.getComponent<rt::Canvas>())
        canvas->sortingOrder = order;
    else
        rt::Runtime::get().log().info("missing reference: canvas of " + object.name());
}

// These wrappers take no arguments so that endScene can receive the scene change as a plain
// function pointer.
void routeToSelection() {
    shell::routeTo(kSelection);
}
void loadMango() {
    shell::loadDirect(kMangoScene);
}
void loadGrape() {
    shell::loadDirect(kGrapeScene);
}

}  // namespace

// ---- cutting panel ----

void StrawberryWashing::basketSteps(const Carried& carried) {
    rt::GameObject* basket = carried.object();
    // From here to the puree, control passes from one tween's completion to the next: tilt, jumps,
    // basket exit, pause, cut. The basket is kept as a handle because the callback runs half a
    // second later and has to check that the object is still there.
    if (!basket) return;
    rt::Handle<rt::GameObject> basketHandle(basket);
    rt::tween::localRotate(*basket, {0, 0, 50}, 0.5f)
        .onComplete(then([basketHandle](StrawberryWashing& s) {
            Washingmanager* m = s.record();
            if (!m) return;
            // The basket goes to order 1 and each jumping piece to 2, which keeps the pieces drawn
            // in front of the basket they leave.
            if (rt::GameObject* b = basketHandle.get()) setCanvasOrder(*b, 1);
            if (auto* cutter = ra::object(m->washContainer, "washContainer"))
                for (const auto& handle : m->CuttingJumpStrawberries)
                    if (auto* piece = ra::object(handle, "CuttingJumpStrawberries")) {
                        // This must come before the first jump, since the jump ends are local to
                        // the cutter. If the cutter is missing, the pieces keep their parent and
                        // the jumps still start.
                        piece->transform().setParent(&cutter->transform(), true);
                        piece->transform().setSiblingIndex(1);
                    }
            s.cutterJump(0);
        }));
}

// Runs the jumps as a recursion through the tween completions: piece k lands, its mover is
// switched on, and piece k + 1 starts. After piece 7 the call with k = 8 meets the bound and hands
// over to cutterJumpsDone.
void StrawberryWashing::cutterJump(std::size_t k) {
    if (k >= kPieces) {
        cutterJumpsDone();
        return;
    }
    Washingmanager* m = record();
    if (!m) return;
    rt::GameObject* piece = cuttingPiece(*m, k);
    if (!piece) {
        // A missing piece takes no time: the next one jumps at once and still uses its own table
        // row, so the other pieces land in their usual places.
        cutterJump(k + 1);
        return;
    }
    setCanvasOrder(*piece, 2);
    stage_sound::play("jump");
    rt::tween::localJump(*piece, kCutterJumps[k].end, kCutterJumpHeight, 1, kCutterJumps[k].seconds)
        .onComplete(then([k](StrawberryWashing& s) {
            // Each piece starts moving the moment it lands.
            if (Washingmanager* rec = s.record()) switchOnMover(*rec, k);
            s.cutterJump(k + 1);
        }));
}

// Sends the basket away and hides it, then waits before the cut. The move of Moveit to X = 3
// serves as a 1.5 s timer, and cuttingStep runs only when it completes.
void StrawberryWashing::cutterJumpsDone() {
    Washingmanager* m = record();
    if (!m) return;
    auto* basket = ra::object(m->basket, "basket");
    if (!basket) return;
    rt::tween::moveX(*basket, 30, 0.6f).onComplete(then([](StrawberryWashing& s) {
        Washingmanager* rec = s.record();
        if (!rec) return;
        ra::setActive(rec->basket, false, "basket");
        auto* moveit = ra::object(rec->Moveit, "Moveit");
        if (!moveit) return;
        rt::tween::moveX(*moveit, 3, 1.5f).onComplete(s.then([](StrawberryWashing& s2) {
            s2.cuttingStep();
        }));
    }));
}

// Starts the change of look for all pieces at the same time. In each piece the whole fruit fades
// out over 1.5 s while the image on its first child fades in over 2 s, and that second fade leads
// on to pureeStep.
void StrawberryWashing::cuttingStep() {
    Washingmanager* m = record();
    if (!m) return;
    for (std::size_t i = 0; i < m->CuttingJumpStrawberries.size(); ++i) {
        rt::GameObject* piece =
            ra::object(m->CuttingJumpStrawberries[i], "CuttingJumpStrawberries");
        if (!piece) continue;
        // The piece stops being a pointer target and a canvas of its own.
        if (auto* image = piece->getComponent<rt::Image>()) {
            // Fading changes only how the image looks, so pointer hits have to be turned off
            // separately.
            image->raycastTarget = false;
            rt::tween::fade(*image, 0, 1.5f);
        } else {
            runtime().log().info("missing reference: image of " + piece->name());
        }
        if (auto* canvas = piece->getComponent<rt::Canvas>()) runtime().destroy(*canvas);
        rt::Transform* look = piece->transform().child(0);
        rt::Image* cutLook = look ? look->gameObject().getComponent<rt::Image>() : nullptr;
        // A piece without a cut look goes straight to the puree, about 2 s ahead of the others, so
        // the done button can still appear.
        if (!cutLook) {
            runtime().log().info("missing reference: cut look of " + piece->name());
            pureeStep(i);
            continue;
        }
        rt::tween::fade(*cutLook, 1, 2).onComplete(then([i](StrawberryWashing& s) {
            s.pureeStep(i);
        }));
    }
}

// Runs once per piece, with all calls fading the same puree image. Showing the button and stopping
// the machine are therefore repeated by each completion, and only hiding piece i is particular to
// the call.
void StrawberryWashing::pureeStep(std::size_t i) {
    Washingmanager* m = record();
    if (!m) return;
    rt::Image* puree = ra::component<rt::Image>(m->puree, "puree", "image");
    if (!puree) return;
    rt::tween::fade(*puree, 1, 2).onComplete(then([i](StrawberryWashing& s) {
        Washingmanager* rec = s.record();
        if (!rec) return;
        ra::setActive(rec->CuttingDonebtn, true, "CuttingDonebtn");
        stage_sound::stop("machine");
        // The index was captured two seconds earlier, so it is checked again against the current
        // list.
        if (i < rec->CuttingJumpStrawberries.size())
            ra::setActive(rec->CuttingJumpStrawberries[i], false, "CuttingJumpStrawberries");
    }));
}

// Stops the machine, hides both buttons and wipes to the cream panel. The settings button returns
// after the wipe, and Moveit going back to 0 gives a 2 s pause before the milk comes in.
void StrawberryWashing::CutDone() {
    Washingmanager* m = record();
    if (!m) return;
    stage_sound::stop("machine");
    stage_sound::play("Clicked");
    ra::setActive(m->CuttingDonebtn, false, "CuttingDonebtn");
    ra::setActive(m->settingBtn, false, "settingBtn");
    panelTransition(0.5f, m->CuttingPanel, m->CreamPanel, [](StrawberryWashing& s) {
        Washingmanager* rec = s.record();
        if (!rec) return;
        ra::setActive(rec->settingBtn, true, "settingBtn");
        auto* moveit = ra::object(rec->Moveit, "Moveit");
        if (!moveit) return;
        rt::tween::moveX(*moveit, 0, 2).onComplete(s.then([](StrawberryWashing& s2) {
            s2.milkArrives();
        }));
    });
}

// ---- cream panel ----

void StrawberryWashing::milkArrives() {
    Washingmanager* m = record();
    if (!m) return;
    auto* milk = ra::object(m->milk, "milk");
    if (!milk) return;
    // The drag and the collider are switched on only when the slide has ended, so the bottle
    // cannot be taken while a tween is still moving it.
    rt::tween::localMoveX(*milk, -487, 1).onComplete(then([](StrawberryWashing& s) {
        Washingmanager* rec = s.record();
        if (!rec) return;
        ra::setActive(rec->MilkInd, true, "MilkInd");
        ra::setEnabled<Drag>(rec->milk, true, "milk", "Drag");
        ra::setEnabled<rt::BoxCollider2D>(rec->milk, true, "milk", "collider");
    }));
}

// The milk's part of the cream panel as nested completions: turn to 0 degrees, pour, turn back to
// 81, turn the cap, leave, then call the essence. Each level looks the record up again, and a
// missing object ends the chain at that level.
void StrawberryWashing::milkSteps(const Carried& carried) {
    rt::GameObject* milk = carried.object();
    if (!milk) return;
    const rt::Handle<rt::GameObject> bottle(milk);
    rt::tween::localRotate(*milk, {0, 0, 0}, 0.7f).onComplete(then([bottle](StrawberryWashing& s) {
        Washingmanager* m = s.record();
        rt::GameObject* o = bottle.get();
        if (!m || !o) return;
        if (auto* pour = rt::need(m->milks, "Washingmanager.milks")) pour->play();
        stage_sound::play("water");
        // The delay holds the bottle in its pouring pose. Particles and water sound stop only when
        // the turn back is complete, so the pour lasts 3 + 0.7 = 3.7 s.
        rt::tween::localRotate(*o, {0, 0, 81}, 0.7f)
            .delay(3)
            .onComplete(s.then([](StrawberryWashing& s2) {
                Washingmanager* rec = s2.record();
                if (!rec) return;
                if (auto* pour = rt::need(rec->milks, "Washingmanager.milks")) pour->stop();
                stage_sound::stop("water");
                auto* cap = ra::object(rec->cap1, "cap1");
                if (!cap) return;
                rt::tween::rotate(*cap, {0, 0, 75}, 0.6f)
                    .onComplete(s2.then([](StrawberryWashing& s3) {
                        Washingmanager* r = s3.record();
                        if (!r) return;
                        auto* milkObject = ra::object(r->milk, "milk");
                        if (!milkObject) return;
                        rt::tween::moveX(*milkObject, -30, 0.7f)
                            .onComplete(s3.then([](StrawberryWashing& s4) {
                                if (Washingmanager* w = s4.record())
                                    ra::setActive(w->milk, false, "milk");
                                // Called outside the record check above, as essenceArrives does
                                // its own lookup.
                                s4.essenceArrives();
                            }));
                    }));
            }));
    }));
}

void StrawberryWashing::essenceArrives() {
    Washingmanager* m = record();
    if (!m) return;
    auto* essence = ra::object(m->essence, "essence");
    if (!essence) return;
    // Same gate as for the milk, from the other side: the essence becomes draggable once it stands
    // at local X 427.
    rt::tween::localMoveX(*essence, 427, 1).onComplete(then([](StrawberryWashing& s) {
        Washingmanager* rec = s.record();
        if (!rec) return;
        ra::setActive(rec->EssenceInd, true, "EssenceInd");
        ra::setEnabled<Drag>(rec->essence, true, "essence", "Drag");
        ra::setEnabled<rt::BoxCollider2D>(rec->essence, true, "essence", "collider");
    }));
}

// Mirrors milkSteps with the angles reversed: the bottle tilts to 75 degrees to pour and returns
// to 0. Its completion chain ends the panel by fading in the cream.
void StrawberryWashing::essenceSteps(const Carried& carried) {
    rt::GameObject* essence = carried.object();
    if (!essence) return;
    const rt::Handle<rt::GameObject> bottle(essence);
    rt::tween::localRotate(*essence, {0, 0, 75}, 0.7f)
        .onComplete(then([bottle](StrawberryWashing& s) {
            Washingmanager* m = s.record();
            rt::GameObject* o = bottle.get();
            if (!m || !o) return;
            stage_sound::play("water");
            if (auto* pour = rt::need(m->Essence, "Washingmanager.Essence")) pour->play();
            rt::tween::localRotate(*o, {0, 0, 0}, 0.7f)
                .delay(3)
                .onComplete(s.then([bottle](StrawberryWashing& s2) {
                    // The two names differ only in case: `Essence` is the particle system,
                    // `essence` the bottle object.
                    Washingmanager* rec = s2.record();
                    if (!rec) return;
                    if (auto* pour = rt::need(rec->Essence, "Washingmanager.Essence")) pour->stop();
                    stage_sound::stop("water");
                    auto* cap = ra::object(rec->cap2, "cap2");
                    if (!cap) return;
                    rt::tween::rotate(*cap, {0, 0, -75}, 0.6f)
                        .onComplete(s2.then([bottle](StrawberryWashing& s3) {
                            rt::GameObject* out = bottle.get();
                            if (!out) return;
                            rt::tween::moveX(*out, 30, 0.7f)
                                .onComplete(s3.then([](StrawberryWashing& s4) {
                                    Washingmanager* r = s4.record();
                                    if (!r) return;
                                    stage_sound::play("oven");
                                    rt::Image* cream =
                                        ra::component<rt::Image>(r->cream, "cream", "image");
                                    if (!cream) return;
                                    // The oven sound covers the 2 s delay and the 1.9 s fade, 3.9
                                    // s together. The done button appears only after that, so the
                                    // scene cannot be left by it earlier.
                                    rt::tween::fade(*cream, 1, 1.9f)
                                        .delay(2)
                                        .onComplete(s4.then([](StrawberryWashing& s5) {
                                            Washingmanager* w = s5.record();
                                            if (!w) return;
                                            if (auto* ribbons =
                                                    rt::need(w->ribbons, "Washingmanager.ribbons"))
                                                ribbons->play();
                                            stage_sound::play("wow");
                                            stage_sound::stop("oven");
                                            ra::setActive(w->CreamDoneBtn, true, "CreamDoneBtn");
                                        }));
                                }));
                        }));
                }));
        }));
}

// ---- end handlers ----

void StrawberryWashing::endScene(void (*change)()) {
    // The button is hidden before the scene change to keep a second press from starting another
    // one. A missing record skips only the hiding, and the change still happens.
    stage_sound::play("play");
    if (Washingmanager* m = record()) ra::setActive(m->CreamDoneBtn, false, "CreamDoneBtn");
    change();
}

void StrawberryWashing::CreamDone() {
    endScene(loadMango);
}
void StrawberryWashing::MangoDone() {
    endScene(loadGrape);
}
void StrawberryWashing::GrapeDone() {
    endScene(routeToSelection);
}
