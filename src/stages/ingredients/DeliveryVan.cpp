/*
 * Takes goods dropped on a van, counts them and drives the van off after the third. A trigger
 * contact that matches a row of the layout goes to accept, which locks the row's group and moves
 * the good inside; finishLoad then counts it and calls Check, and a full trip ends in departed,
 * which shows the next button. Names, objects, end positions and the onward scene come from the
 * layout, and the counter is reached through a pointer in it.
 */
#include "stages/ingredients/DeliveryVan.h"

#include <string>

#include "audio/StageSound.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "interaction/Drag.h"
#include "shell/SceneFlow.h"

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

// Calls layout() on first use and keeps the result, so the references handed out here stay on one
// stored table.
const DeliveryVan::Layout& DeliveryVan::places() {
    if (!layout_) layout_ = layout();
    return *layout_;
}

void DeliveryVan::start() {
    const Layout& l = places();
    if (auto* van = rt::need(*l.van, field(l.component, l.vanField)))
        rt::tween::localMoveX(*van, kDriveInX, kDriveInSeconds);
}

void DeliveryVan::onTriggerEnter2D(rt::BoxCollider2D& other) {
    // Only an object with a Drag can be loaded. Its isColide must still be set, its name must
    // equal a row's, and this object itself must be named "van".
    Drag* drag = other.gameObject().getComponent<Drag>();
    if (!drag) return;
    const Layout& l = places();
    for (std::size_t row = 0; row < l.loads.size(); ++row) {
        // Acceptance clears isColide, so one contact takes at most one row.
        if (drag->isColide && other.gameObject().name() == l.loads[row].name &&
            gameObject().name() == kReceiverName)
            accept(other, row);
    }
}

void DeliveryVan::accept(rt::BoxCollider2D& collider, std::size_t row) {
    const Layout& l = places();
    const Load& load = l.loads[row];
    rt::GameObject& good = collider.gameObject();
    if (auto* hint = rt::need(*l.hint, field(l.component, l.hintField))) hint->setActive(false);
    stage_sound::play("Clicked");
    // With the collider off and isColide cleared, the good cannot be accepted again during its 0.5
    // + 0.7 = 1.2 s move.
    collider.setEnabled(false);
    good.getComponent<Drag>()->isColide = false;
    // The whole group is stilled, not just the good that was dropped, so its other members can no
    // longer be dragged either. A missing member is logged and the rest are still handled.
    for (const Object& member : *load.group) {
        auto* object = rt::need(member, field(l.component, load.groupField));
        if (!object) continue;
        if (auto* idle = object->getComponent<rt::Animator>()) idle->setEnabled(false);
        if (auto* drag = object->getComponent<Drag>()) drag->setEnabled(false);
        if (auto* box = object->getComponent<rt::BoxCollider2D>()) box->setEnabled(false);
    }
    // Two legs: to the van's open back, then inside it.
    rt::Sequence(gameObject())
        .localMove(good, kFirstLegEnd, kFirstLegSeconds)
        .localMove(good, load.end, kSecondLegSeconds)
        .call([self = rt::Handle<DeliveryVan>(this),
               carried = rt::Handle<rt::BoxCollider2D>(&collider), row] {
            if (auto* van = self.get()) van->finishLoad(carried, row);
        })
        .start();
}

void DeliveryVan::finishLoad(const rt::Handle<rt::BoxCollider2D>& collider, std::size_t row) {
    const Layout& l = places();
    const Load& load = l.loads[row];
    // Counted before the lookups below, so a missing icon or burst does not cost the load its
    // place in the trip.
    ++*l.counter;
    // Destroys the good's whole object, which by now has reached its end inside the van.
    if (rt::BoxCollider2D* box = collider.get()) world().destroy(box->gameObject());
    if (auto* icon = rt::need(*load.icon, field(l.component, load.iconField))) {
        if (auto* image = icon->getComponent<rt::Image>())
            rt::tween::fade(*image, 1, l.iconFadeSeconds);
        else
            log().info("missing reference: " + field(l.component, load.iconField) + " image");
    }
    if (auto* burst = rt::need(*l.burst, field(l.component, l.burstField))) burst->play();
    Check();
}

void DeliveryVan::Check() {
    const Layout& l = places();
    // Loads one and two return here. The third sets the count back to 0 before the van is looked
    // up, so a new trip starts from zero; without a van, no drive and no departed() follow.
    if (*l.counter != kLoadsPerTrip) return;
    *l.counter = 0;
    auto* van = rt::need(*l.van, field(l.component, l.vanField));
    if (!van) return;
    rt::Sequence(gameObject())
        .localMoveX(*van, kDriveOutX, kDriveOutSeconds)
        .call([self = rt::Handle<DeliveryVan>(this)] {
            if (DeliveryVan* me = self.get()) me->departed();
        })
        .start();
}

// Runs when the 2.5 s drive out has ended. The button does not depend on the ribbons being there.
void DeliveryVan::departed() {
    const Layout& l = places();
    stage_sound::play("wow");
    if (auto* ribbons = rt::need(*l.ribbons, field(l.component, "Ribbons"))) ribbons->play();
    if (auto* next = rt::need(*l.nextbtn, field(l.component, "Nextbtn"))) next->setActive(true);
}

void DeliveryVan::NextBtn() {
    const Layout& l = places();
    stage_sound::play("Clicked");
    // Both branches go to the same onward scene; the layout's flag only picks the loading screen
    // or a direct load.
    if (l.throughLoading)
        shell::routeTo(runtime(), l.onward);
    else
        shell::loadDirect(runtime(), l.onward);
}
