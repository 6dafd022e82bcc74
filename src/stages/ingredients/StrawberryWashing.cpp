// Arrival, the contact table, the panel transitions and the washing panel.
#include "stages/ingredients/StrawberryWashing.h"

#include <array>
#include <string>

#include "interaction/Drag.h"
#include "interaction/MoveLeftRight.h"
#include "runtime/Animator.h"
#include "runtime/Canvas.h"
#include "runtime/Image.h"
#include "runtime/Runtime.h"
#include "runtime/Tweens.h"
#include "stages/ingredients/RecordAccess.h"
#include "stages/ingredients/StageSound.h"

namespace ra = record_access;

namespace {

constexpr std::size_t kPieces = 8;

constexpr std::array<rt::Vec3, kPieces> kWashingJumpEnds{{{-124, -197, 0},
                                                          {-85, -174, 0},
                                                          {-69, -144, 0},
                                                          {-163, -185, 0},
                                                          {-137, -161, 0},
                                                          {-107, -135, 0},
                                                          {-181, -157, 0},
                                                          {-148, -128, 0}}};
constexpr float kWashingJumpHeight = 30;
constexpr float kWashingJumpSeconds = 0.4f;

constexpr std::array<rt::Vec3, kPieces> kSoakingJumpEnds{{{-183, -107, 0},
                                                          {-96, -102, 0},
                                                          {-14, -112, 0},
                                                          {77, -110, 0},
                                                          {-144, -105, 0},
                                                          {125, -107, 0},
                                                          {29, -97, 0},
                                                          {-58, -103, 0}}};
constexpr float kSoakingJumpHeight = 130;
constexpr float kSoakingJumpSeconds = 0.8f;

// The piece of a list at a position, or null (logged) when the list is short or the piece gone.
rt::GameObject* pieceAt(const std::vector<rt::Handle<rt::GameObject>>& list, std::size_t k,
                        const char* field) {
    if (k < list.size()) return ra::object(list[k], field);
    rt::Runtime::get().log().info(std::string("missing reference: Washingmanager.") + field +
                                  " piece " + std::to_string(k));
    return nullptr;
}

void setCanvasOrder(rt::GameObject& object, int order) {
    if (auto* canvas = object.getComponent<rt::Canvas>())
        canvas->sortingOrder = order;
    else
        rt::Runtime::get().log().info("missing reference: canvas of " + object.name());
}

// Re-parents every piece under `parent`, keeping its world position, as its first child.
void gatherFirst(const std::vector<rt::Handle<rt::GameObject>>& pieces, rt::GameObject& parent,
                 const char* field) {
    for (const auto& handle : pieces)
        if (rt::GameObject* piece = ra::object(handle, field)) {
            piece->transform().setParent(&parent.transform(), true);
            piece->transform().setAsFirstSibling();
        }
}

}  // namespace

// ---- the contact table ----

struct ContactRows {
    using FollowUp = void (StrawberryWashing::*)(const StrawberryWashing::Carried&);
    struct Row {
        const char* dragged;
        const char* receiver;
        rt::Handle<rt::GameObject> Washingmanager::*indicator;
        const char* indicatorField;
        bool closesReceiver;
        bool movesNet;  // the record's Net moves; otherwise the dragged object
        rt::Vec3 end;   // local
        float seconds;
        FollowUp then;
    };
    static const std::array<Row, 5>& rows() {
        static const std::array<Row, 5> table{{
            {"net",
             "Trolley",
             &Washingmanager::netInd,
             "netInd",
             true,
             true,
             {312, 96, 0},
             0.04f,
             &StrawberryWashing::netOnTrolley},
            {"net",
             "container",
             &Washingmanager::Net2Ind,
             "Net2Ind",
             true,
             true,
             {445, 491, 0},
             0.6f,
             &StrawberryWashing::netInContainer},
            {"basket",
             "Wash Container",
             &Washingmanager::BasketInd,
             "BasketInd",
             true,
             false,
             {421, 318, 0},
             0.7f,
             &StrawberryWashing::basketSteps},
            {"Milk",
             "Container",
             &Washingmanager::MilkInd,
             "MilkInd",
             false,
             false,
             {-427, 310, 0},
             0.8f,
             &StrawberryWashing::milkSteps},
            {"Essence",
             "Container",
             &Washingmanager::EssenceInd,
             "EssenceInd",
             true,
             false,
             {400, 366, 0},
             0.8f,
             &StrawberryWashing::essenceSteps},
        }};
        return table;
    }
};

rt::GameObject* StrawberryWashing::Carried::object() const {
    rt::BoxCollider2D* c = collider.get();
    return c ? &c->gameObject() : nullptr;
}

std::function<void()> StrawberryWashing::then(Step next) {
    rt::Handle<StrawberryWashing> self(this);
    return [self, next = std::move(next)] {
        if (StrawberryWashing* s = self.get()) next(*s);
    };
}

Washingmanager* StrawberryWashing::record() {
    return rt::need(manager, "StrawberryWashing.manager on " + gameObject().name());
}

// ---- arrival ----

void StrawberryWashing::start() {
    runtime().ratePrompt().countEvent();
    Washingmanager* m = record();
    if (!m) return;
    auto* trolley = ra::object(m->Trolley, "Trolley");
    if (!trolley) return;
    rt::tween::localMoveX(*trolley, -300, 1).onComplete(then([](StrawberryWashing& s) {
        Washingmanager* rec = s.record();
        if (!rec) return;
        auto* net = ra::object(rec->Net, "Net");
        if (!net) return;
        rt::tween::localMoveX(*net, 470, 1).onComplete(s.then([](StrawberryWashing& s2) {
            Washingmanager* r = s2.record();
            if (!r) return;
            ra::setEnabled<Drag>(r->Net, true, "Net", "Drag");
            ra::setEnabled<rt::BoxCollider2D>(r->Net, true, "Net", "collider");
            ra::setActive(r->netInd, true, "netInd");
        }));
    }));
}

// ---- contacts ----

void StrawberryWashing::onTriggerEnter2D(rt::BoxCollider2D& other) {
    Drag* drag = other.gameObject().getComponent<Drag>();
    if (!drag) return;
    const auto& rows = ContactRows::rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Acceptance clears isColide, so one contact takes at most one row.
        if (drag->isColide && other.gameObject().name() == rows[row].dragged &&
            gameObject().name() == rows[row].receiver)
            accept(other, row);
    }
}

void StrawberryWashing::accept(rt::BoxCollider2D& collider, std::size_t index) {
    const ContactRows::Row& row = ContactRows::rows()[index];
    Washingmanager* m = record();
    if (!m) return;
    ra::setEnabled<rt::Image>(m->*row.indicator, false, row.indicatorField, "image");
    stage_sound::play("Clicked");
    if (row.closesReceiver)
        if (auto* own = gameObject().getComponent<rt::BoxCollider2D>()) own->setEnabled(false);
    collider.setEnabled(false);
    collider.gameObject().getComponent<Drag>()->isColide = false;
    rt::GameObject* moved = row.movesNet ? ra::object(m->Net, "Net") : &collider.gameObject();
    if (!moved) return;
    const Carried carried{&collider};
    const ContactRows::FollowUp followUp = row.then;
    rt::tween::localMove(*moved, row.end, row.seconds)
        .onComplete(then([carried, followUp](StrawberryWashing& s) { (s.*followUp)(carried); }));
}

// ---- panel transitions ----

void StrawberryWashing::panelTransition(float seconds, const rt::Handle<rt::GameObject>& from,
                                        const rt::Handle<rt::GameObject>& to, Step next) {
    Washingmanager* m = record();
    if (!m) return;
    auto swap = [from, to] {
        ra::setActive(from, false, "panel");
        ra::setActive(to, true, "panel");
    };
    rt::Image* wipe = ra::component<rt::Image>(m->CutScene, "CutScene", "image");
    if (!wipe) {
        // Without the wipe the panels still change, at once.
        swap();
        next(*this);
        return;
    }
    rt::Handle<rt::Image> wipeHandle(wipe);
    rt::tween::fill(*wipe, 1, seconds)
        .onComplete(then([wipeHandle, swap, seconds, next](StrawberryWashing& s) {
            swap();
            if (rt::Image* image = wipeHandle.get())
                rt::tween::fill(*image, 0, seconds).onComplete(s.then(next));
        }));
}

// ---- washing panel ----

void StrawberryWashing::netOnTrolley(const Carried& carried) {
    Washingmanager* m = record();
    if (!m) return;
    if (auto* net = ra::object(m->Net, "Net"))
        gatherFirst(m->JumpStrawberries, *net, "JumpStrawberries");
    washJump(0, carried);
}

void StrawberryWashing::washJump(std::size_t k, const Carried& carried) {
    if (k >= kPieces) {
        washingJumpsDone(carried);
        return;
    }
    Washingmanager* m = record();
    if (!m) return;
    rt::GameObject* piece = pieceAt(m->JumpStrawberries, k, "JumpStrawberries");
    if (!piece) {
        washJump(k + 1, carried);
        return;
    }
    stage_sound::play("jump");
    rt::tween::localJump(*piece, kWashingJumpEnds[k], kWashingJumpHeight, 1, kWashingJumpSeconds)
        .onComplete(then([k, carried](StrawberryWashing& s) { s.washJump(k + 1, carried); }));
}

void StrawberryWashing::washingJumpsDone(const Carried& carried) {
    Washingmanager* m = record();
    if (!m) return;
    if (auto* trolley = ra::object(m->Trolley, "Trolley")) rt::tween::moveX(*trolley, -18, 1);
    if (auto* own = gameObject().getComponent<rt::BoxCollider2D>()) own->setEnabled(false);
    ra::setEnabled<rt::BoxCollider2D>(m->Container, true, "Container", "collider");
    if (rt::BoxCollider2D* net = carried.collider.get()) net->setEnabled(true);
    if (Drag* drag = ra::component<Drag>(m->Net, "Net", "Drag")) drag->ind = m->Net2Ind;
    ra::setActive(m->Net2Ind, true, "Net2Ind");
}

void StrawberryWashing::netInContainer(const Carried& carried) {
    Washingmanager* m = record();
    if (!m) return;
    auto* net = ra::object(m->Net, "Net");
    if (!net) return;
    rt::tween::localRotate(*net, {0, 0, 20}, 0.5f).onComplete(then([carried](StrawberryWashing& s) {
        Washingmanager* rec = s.record();
        if (!rec) return;
        if (auto* container = ra::object(rec->Container, "Container"))
            gatherFirst(rec->JumpStrawberries, *container, "JumpStrawberries");
        if (auto* netObject = ra::object(rec->Net, "Net")) setCanvasOrder(*netObject, 0);
        s.soakJump(0, carried);
    }));
}

void StrawberryWashing::soakJump(std::size_t k, const Carried& carried) {
    if (k >= kPieces) {
        soakingJumpsDone(carried);
        return;
    }
    Washingmanager* m = record();
    if (!m) return;
    rt::GameObject* piece = pieceAt(m->JumpStrawberries, k, "JumpStrawberries");
    if (!piece) {
        soakJump(k + 1, carried);
        return;
    }
    stage_sound::play("jump");
    setCanvasOrder(*piece, 1);
    rt::tween::localJump(*piece, kSoakingJumpEnds[k], kSoakingJumpHeight, 1, kSoakingJumpSeconds)
        .onComplete(then([k, carried](StrawberryWashing& s) { s.soakJump(k + 1, carried); }));
}

void StrawberryWashing::soakingJumpsDone(const Carried& carried) {
    Washingmanager* m = record();
    if (!m) return;
    auto* net = ra::object(m->Net, "Net");
    if (!net) return;
    // The net's collider comes back on once its exit move has ended, not before: a press on
    // the net would kill the move, and the wash-done button waits for its completion.
    rt::tween::moveX(*net, 30, 0.7f).onComplete(then([carried](StrawberryWashing& s) {
        if (rt::BoxCollider2D* collider = carried.collider.get()) collider->setEnabled(true);
        if (Washingmanager* rec = s.record()) ra::setActive(rec->WashDoneBtn, true, "WashDoneBtn");
    }));
}

void StrawberryWashing::WashDone() {
    Washingmanager* m = record();
    if (!m) return;
    stage_sound::play("oven");
    stage_sound::play("Clicked");
    ra::setActive(m->WashDoneBtn, false, "WashDoneBtn");
    for (const auto& handle : m->JumpStrawberries)
        ra::setEnabled<MoveLeftRight>(handle, true, "JumpStrawberries", "MoveLeftRight");
    auto* moveit = ra::object(m->Moveit, "Moveit");
    if (!moveit) return;
    rt::tween::moveX(*moveit, 2, 4).onComplete(then([](StrawberryWashing& s) {
        Washingmanager* rec = s.record();
        if (!rec) return;
        if (auto* fireworks = rt::need(rec->fireworks, "Washingmanager.fireworks"))
            fireworks->play();
        stage_sound::stop("oven");
        ra::setActive(rec->settingBtn, false, "settingBtn");
        s.panelTransition(0.8f, rec->WashingPanel, rec->CuttingPanel, [](StrawberryWashing& s2) {
            Washingmanager* r = s2.record();
            if (!r) return;
            ra::setActive(r->settingBtn, true, "settingBtn");
            auto* timer = ra::object(r->Moveit, "Moveit");
            if (!timer) return;
            rt::tween::moveX(*timer, 0, 2).onComplete(s2.then([](StrawberryWashing& s3) {
                s3.basketArrives();
            }));
        });
    }));
}

void StrawberryWashing::basketArrives() {
    Washingmanager* m = record();
    if (!m) return;
    auto* basket = ra::object(m->basket, "basket");
    if (!basket) return;
    rt::tween::localMoveX(*basket, -280, 1).onComplete(then([](StrawberryWashing& s) {
        Washingmanager* r = s.record();
        if (!r) return;
        ra::setEnabled<rt::Animator>(r->Blade, true, "Blade", "animator");
        stage_sound::play("machine");
        ra::setActive(r->BasketInd, true, "BasketInd");
        ra::setEnabled<Drag>(r->basket, true, "basket", "Drag");
        ra::setEnabled<rt::BoxCollider2D>(r->basket, true, "basket", "collider");
    }));
}
