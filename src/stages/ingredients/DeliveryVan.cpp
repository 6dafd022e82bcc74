#include "stages/ingredients/DeliveryVan.h"

#include <string>

#include "interaction/Drag.h"
#include "runtime/Animator.h"
#include "runtime/Image.h"
#include "runtime/Runtime.h"
#include "runtime/Tweens.h"
#include "stages/ingredients/StageSound.h"

namespace {

constexpr const char* kReceiverName = "van";
constexpr float kDriveInX = 220;
constexpr float kDriveInSeconds = 1.6f;
constexpr rt::Vec3 kFirstLegEnd{564, -280, 0};
constexpr float kFirstLegSeconds = 0.5f;
constexpr float kSecondLegSeconds = 0.7f;
constexpr int kLoadsPerTrip = 3;
constexpr float kDriveOutX = -1400;
constexpr float kDriveOutSeconds = 2.5f;

std::string field(const char* component, const char* name) {
    return std::string(component) + "." + name;
}

}  // namespace

void DeliveryVan::start() {
    const Layout l = layout();
    if (auto* van = rt::need(*l.van, field(l.component, l.vanField)))
        rt::tween::localMoveX(*van, kDriveInX, kDriveInSeconds);
}

void DeliveryVan::onTriggerEnter2D(rt::BoxCollider2D& other) {
    Drag* drag = other.gameObject().getComponent<Drag>();
    if (!drag) return;
    const Layout l = layout();
    for (std::size_t row = 0; row < l.loads.size(); ++row) {
        // Acceptance clears isColide, so one contact takes at most one row.
        if (drag->isColide && other.gameObject().name() == l.loads[row].name &&
            gameObject().name() == kReceiverName)
            accept(other, row);
    }
}

void DeliveryVan::accept(rt::BoxCollider2D& collider, std::size_t row) {
    const Layout l = layout();
    const Load& load = l.loads[row];
    rt::GameObject& good = collider.gameObject();
    if (auto* hint = rt::need(*l.hint, field(l.component, l.hintField))) hint->setActive(false);
    stage_sound::play("Clicked");
    collider.setEnabled(false);
    good.getComponent<Drag>()->isColide = false;
    for (const Object& member : *load.group) {
        auto* object = rt::need(member, field(l.component, load.groupField));
        if (!object) continue;
        if (auto* idle = object->getComponent<rt::Animator>()) idle->setEnabled(false);
        if (auto* drag = object->getComponent<Drag>()) drag->setEnabled(false);
        if (auto* box = object->getComponent<rt::BoxCollider2D>()) box->setEnabled(false);
    }
    rt::Handle<DeliveryVan> self(this);
    rt::Handle<rt::BoxCollider2D> carried(&collider);
    rt::tween::localMove(good, kFirstLegEnd, kFirstLegSeconds).onComplete([self, carried, row] {
        if (auto* van = self.get()) van->secondLeg(carried, row);
    });
}

void DeliveryVan::secondLeg(const rt::Handle<rt::BoxCollider2D>& collider, std::size_t row) {
    rt::BoxCollider2D* box = collider.get();
    if (!box) return;
    const rt::Vec3 end = layout().loads[row].end;
    rt::Handle<DeliveryVan> self(this);
    rt::tween::localMove(box->gameObject(), end, kSecondLegSeconds)
        .onComplete([self, collider, row] {
            if (auto* van = self.get()) van->finishLoad(collider, row);
        });
}

void DeliveryVan::finishLoad(const rt::Handle<rt::BoxCollider2D>& collider, std::size_t row) {
    const Layout l = layout();
    const Load& load = l.loads[row];
    ++*l.counter;
    if (rt::BoxCollider2D* box = collider.get()) runtime().destroy(box->gameObject());
    if (auto* icon = rt::need(*load.icon, field(l.component, load.iconField))) {
        if (auto* image = icon->getComponent<rt::Image>())
            rt::tween::fade(*image, 1, l.iconFadeSeconds);
        else
            runtime().log().info("missing reference: " + field(l.component, load.iconField) +
                                 " image");
    }
    if (auto* burst = rt::need(*l.burst, field(l.component, l.burstField))) burst->play();
    Check();
}

void DeliveryVan::Check() {
    const Layout l = layout();
    if (*l.counter != kLoadsPerTrip) return;
    *l.counter = 0;
    auto* van = rt::need(*l.van, field(l.component, l.vanField));
    if (!van) return;
    rt::Handle<DeliveryVan> self(this);
    rt::tween::localMoveX(*van, kDriveOutX, kDriveOutSeconds).onComplete([self] {
        DeliveryVan* me = self.get();
        if (!me) return;
        const Layout gone = me->layout();
        stage_sound::play("wow");
        if (auto* ribbons = rt::need(*gone.ribbons, field(gone.component, "Ribbons")))
            ribbons->play();
        if (auto* next = rt::need(*gone.nextbtn, field(gone.component, "Nextbtn")))
            next->setActive(true);
    });
}
