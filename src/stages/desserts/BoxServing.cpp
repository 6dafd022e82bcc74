/*
 * Runs the serving as a state machine: the handlers check stage_, advance it and start tween
 * sequences whose callbacks carry the flow on. OpenLid leads to startCreams, DropCream to
 * startToppings once each part has its scoop, and ToppingsDone to startEating and offerSpoon. Feed
 * then repeats, calling takeBite on each trip, until bites_ reaches two per part and finish runs.
 * Progress through creams and toppings is read from active scoops and topping lists, not from
 * separate flags. Delayed callbacks hold a handle to the component and do nothing once it no
 * longer resolves.
 */
#include "stages/desserts/BoxServing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/StageSound.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "interaction/HintHand.h"
#include "shell/SceneFlow.h"

namespace {

constexpr float kScoopPopSeconds = 0.35f;
constexpr float kNextStageDelay = 0.6f;  // the last drop of a stage is seen before it goes

template <class T>
T* needField(const rt::Handle<T>& handle, const char* name) {
    return rt::need(handle, std::string("BoxServing.") + name);
}

void setShown(const rt::Handle<rt::GameObject>& handle, bool shown, const char* name) {
    if (rt::GameObject* o = needField(handle, name)) o->setActive(shown);
}

void setInteractable(const rt::Handle<rt::Button>& handle, bool on, const char* name) {
    if (rt::Button* b = needField(handle, name)) b->interactable = on;
}

// Undoes only the parent's position and scale, so it needs an unrotated parent whose x and y scale
// are not zero. With the parent at x 100 and scale 2, world x 300 becomes local 100.
rt::Vec3 localOf(const rt::GameObject& parent, rt::Vec3 world) {
    const rt::Vec3 at = parent.transform().position();
    const rt::Vec3 scale = parent.transform().lossyScale();
    return {(world.x - at.x) / scale.x, (world.y - at.y) / scale.y, 0};
}

// A part whose scoop is missing from the scene is skipped: it never holds the stage up.
bool hasScoop(const BoxServing& b, int part) {
    const rt::GameObject* scoop = b.parts[static_cast<std::size_t>(part)].scoop.get();
    return !scoop || scoop->activeSelf();
}

// A part without a scoop counts as done, because DropTopping refuses such a part and the stage
// could otherwise never end.
bool hasTopping(const BoxServing& b, int part) {
    return !b.parts[static_cast<std::size_t>(part)].scoop || !b.toppingsOf(part).empty();
}

}  // namespace

void BoxServing::start() {
    // One empty list per part. DropTopping indexes this by part without a range check, so parts
    // must be filled in before start runs and must not grow afterwards.
    toppings_.assign(parts.size(), {});
    if (rt::GameObject* s = needField(spoon, "spoon")) spoonRest_ = s->transform().position();
    setInteractable(lidButton, true, "lidButton");
    if (rt::Button* b = needField(lidButton, "lidButton")) tapHintAt(b->transform().position());
}

BoxServing::Part* BoxServing::part(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= parts.size()) return nullptr;
    return &parts[static_cast<std::size_t>(index)];
}

// Edges count as inside and the first match wins, so where two areas touch the earlier part takes
// the drop. With centre x 2 and half width 1, x from 1 to 3 is on the part.
int BoxServing::partAt(rt::Vec3 world) const {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        if (std::fabs(world.x - p.centre.x) <= p.half.x &&
            std::fabs(world.y - p.centre.y) <= p.half.y)
            return static_cast<int>(i);
    }
    return -1;
}

// An index out of range gets a shared empty list, so callers can pass the -1 of partAt and still
// hold a valid reference.
const std::vector<BoxServing::Object>& BoxServing::toppingsOf(int part) const {
    static const std::vector<Object> none;
    if (part < 0 || static_cast<std::size_t>(part) >= toppings_.size()) return none;
    return toppings_[static_cast<std::size_t>(part)];
}

// False for an empty list, which keeps ToppingsDone from moving a tub without parts on to eating.
bool BoxServing::everyPart(bool (*has)(const BoxServing&, int)) const {
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!has(*this, static_cast<int>(i))) return false;
    return !parts.empty();
}

// Both points are in the space of the hint's parent; callers that start from a world point convert
// it with localOf first.
void BoxServing::aimHint(rt::Vec3 from, rt::Vec3 to) {
    rt::GameObject* h = needField(hint, "hint");
    if (!h) return;
    if (auto* hand = h->getComponent<HintHand>()) {
        hand->from = from;
        hand->to = to;
    }
    h->transform().setLocalPosition(from);
    h->setActive(false);  // shown afresh: the hand starts its gesture from the beginning
    h->setActive(true);
}

// A tap is a glide whose two ends coincide. Without a parent there is no space to convert into, so
// the hint is left as it is.
void BoxServing::tapHintAt(rt::Vec3 world) {
    rt::GameObject* h = hint.get();
    const rt::Transform* parent = h ? h->transform().parent() : nullptr;
    if (!parent) return;
    const rt::Vec3 at = localOf(parent->gameObject(), world);
    aimHint(at, at);
}

// Only the target is converted, since the starting points kept in creamHintFrom and
// toppingHintFrom are local already.
void BoxServing::aimHintAtWorld(rt::Vec3 from, rt::Vec3 worldTo) {
    rt::GameObject* h = hint.get();
    const rt::Transform* parent = h ? h->transform().parent() : nullptr;
    if (!parent) return;
    aimHint(from, localOf(parent->gameObject(), worldTo));
}

void BoxServing::slideTray(const Object& tray, float x, const char* field) {
    if (rt::GameObject* t = needField(tray, field))
        rt::Sequence(gameObject()).localMoveX(*t, x, kTraySeconds, rt::Ease::OutBack).start();
}

void BoxServing::OpenLid() {
    if (stage_ != Stage::Closed) return;
    // Advanced before the animation starts, so a second press during the 0.8 s flight is turned
    // away by the check above.
    stage_ = Stage::Creams;
    setInteractable(lidButton, false, "lidButton");
    setShown(hint, false, "hint");
    stage_sound::play("Clicked");
    stage_sound::play("play");
    rt::Sequence s(gameObject());
    if (rt::GameObject* l = needField(lid, "lid"))
        s.localMove(*l, l->transform().localPosition() + rt::Vec3{1000, 800, 0}, 0.8f,
                    rt::Ease::InOutQuad)
            .with()
            .localRotate(*l, {0, 0, -40}, 0.8f);
    // Added outside the lid check, so the creams follow even when there is no lid to move.
    s.call([self = rt::Handle<BoxServing>(this)] {
         if (BoxServing* b = self.get()) b->startCreams();
     }).start();
}

void BoxServing::startCreams() {
    slideTray(creamTray, trayInX, "creamTray");
    // Creams are accepted from the moment the lid is pressed, so a part may be filled by now; the
    // hand goes to the first one still waiting.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!hasScoop(*this, static_cast<int>(i))) {
            aimHintAtWorld(creamHintFrom, parts[i].centre);
            break;
        }
}

void BoxServing::DropCream(rt::Color color, rt::Vec3 world) {
    if (stage_ != Stage::Creams) return;
    const int i = partAt(world);
    Part* p = part(i);
    if (!p) return;
    rt::GameObject* scoop = needField(p->scoop, "parts.scoop");
    if (!scoop) return;
    stage_sound::play("Clicked");
    if (auto* image = scoop->getComponent<rt::Image>()) image->color = color;
    scoop->setActive(true);
    // Starting from half size makes the growth to 1 visible, also when a new cream recolours a
    // scoop that is already full size.
    scoop->transform().setLocalScale({0.5f, 0.5f, 1});
    rt::Sequence(gameObject()).scale(*scoop, 1, kScoopPopSeconds, rt::Ease::OutBack).start();
    if (happy) happy();
    if (!everyPart(&hasScoop)) {
        for (std::size_t k = 0; k < parts.size(); ++k)
            if (!hasScoop(*this, static_cast<int>(k))) {
                aimHintAtWorld(creamHintFrom, parts[k].centre);
                break;
            }
        return;
    }
    // Changed at once, ahead of the 0.6 s wait, so a cream dropped meanwhile is refused and the
    // trays are swapped only once.
    stage_ = Stage::Toppings;
    setShown(hint, false, "hint");
    rt::Sequence(gameObject())
        .wait(kNextStageDelay)
        .call([self = rt::Handle<BoxServing>(this)] {
            if (BoxServing* b = self.get()) b->startToppings();
        })
        .start();
}

void BoxServing::startToppings() {
    slideTray(creamTray, trayOutX, "creamTray");
    slideTray(toppingTray, trayInX, "toppingTray");
    if (!parts.empty()) aimHintAtWorld(toppingHintFrom, parts.front().centre);
}

void BoxServing::DropTopping(const std::string& art, rt::Vec2 size, rt::Vec3 world) {
    if (stage_ != Stage::Toppings) return;
    const int i = partAt(world);
    Part* p = part(i);
    if (!p) return;
    rt::GameObject* scoop = needField(p->scoop, "parts.scoop");
    if (!scoop) return;
    // Checked before the sound and the new object, so a refused drop leaves no trace. With the
    // default of 8, the ninth topping on a part is turned away.
    if (static_cast<int>(toppingsOf(i).size()) >= maxToppingsPerPart) return;
    stage_sound::play("Clicked");
    // On the scoop, so it goes with the part's bites; it keeps the place it was let go at.
    rt::GameObject& topping = gameObject().world().createObject("Topping", scoop);
    auto& image = topping.addComponent<rt::Image>();
    image.sprite = rt::Sprite{art};
    image.size = size;
    // The picture must not catch presses or drags meant for what lies beneath it.
    image.raycastTarget = false;
    // Only the height is capped: with top at 3, a drop at y 5 lands at 3, while one at y 2 stays
    // at 2.
    topping.transform().setPosition({world.x, std::min(world.y, p->top), world.z});
    toppings_[static_cast<std::size_t>(i)].emplace_back(&topping);
    if (happy) happy();
    const bool allHave = everyPart(&hasTopping);
    if (allHave) {
        if (rt::Button* done = needField(doneButton, "doneButton")) {
            // More toppings may be added after the arrow appears; this test keeps them from
            // restarting the hint each time.
            if (!done->gameObject().activeSelf()) {
                done->gameObject().setActive(true);
                tapHintAt(done->transform().position());
            }
        }
        return;
    }
    for (std::size_t k = 0; k < parts.size(); ++k)
        if (!hasTopping(*this, static_cast<int>(k))) {
            aimHintAtWorld(toppingHintFrom, parts[k].centre);
            break;
        }
}

void BoxServing::ToppingsDone() {
    // The stage alone is not enough, because it is Toppings from the last cream on, before any
    // part has a topping.
    if (stage_ != Stage::Toppings || !everyPart(&hasTopping)) return;
    stage_ = Stage::Eating;
    stage_sound::play("Clicked");
    setShown(hint, false, "hint");
    if (rt::Button* done = doneButton.get()) done->gameObject().setActive(false);
    startEating();
}

// Waits exactly as long as the tray slides, so the spoon is offered when the tray has gone.
void BoxServing::startEating() {
    slideTray(toppingTray, trayOutX, "toppingTray");
    rt::Sequence(gameObject())
        .wait(kTraySeconds)
        .call([self = rt::Handle<BoxServing>(this)] {
            if (BoxServing* b = self.get()) b->offerSpoon();
        })
        .start();
}

void BoxServing::offerSpoon() {
    setInteractable(spoonButton, true, "spoonButton");
    tapHintAt(spoonRest_);
}

void BoxServing::Feed() {
    // One trip at a time: a press while the spoon is travelling is ignored, so bites_ grows by one
    // per trip.
    if (stage_ != Stage::Eating || feeding_) return;
    const int total = static_cast<int>(parts.size()) * kBitesPerPart;
    if (bites_ >= total) return;
    rt::GameObject* sp = needField(spoon, "spoon");
    if (!sp) return;
    feeding_ = true;
    setInteractable(spoonButton, false, "spoonButton");
    setShown(hint, false, "hint");
    stage_sound::play("Clicked");
    // With two bites per part, counts 0 and 1 belong to part 0, and 2 and 3 to part 1; an even
    // count is the first bite of its part.
    const int partIndex = bites_ / kBitesPerPart;
    const bool first = bites_ % kBitesPerPart == 0;
    Part* p = part(partIndex);
    rt::Vec3 dip = p ? p->centre : spoonRest_;
    if (first && p) dip.x += p->half.x * 0.4f;  // the bite comes out of the scoop's right side
    const rt::Vec3 mouthAt = mouth ? mouth() : spoonRest_ + spoonBowl;
    const bool fromBelow = approach.x != 0 || approach.y != 0;
    // With the mouth at y 5 and an approach of y -2 the bowl passes y 3 on its way; with a zero
    // approach it passes the midpoint between dip and mouth.
    const rt::Vec3 nearMouth = fromBelow ? mouthAt + approach : (dip + mouthAt) * 0.5f;

    auto self = rt::Handle<BoxServing>(this);
    rt::Sequence s(gameObject());
    // The points say where the bowl must be, while the tween moves the spoon's middle, so
    // spoonBowl is subtracted from each target. The rest position is the spoon's own and needs no
    // offset.
    s.move(*sp, dip - spoonBowl, kDipSeconds, rt::Ease::InOutQuad)
        .call([self, partIndex, first] {
            if (BoxServing* b = self.get()) b->takeBite(partIndex, first);
        })
        .move(*sp, nearMouth - spoonBowl, kToMouthSeconds / 2, rt::Ease::InQuad)
        .call([self] {
            // Reached at the near point, 0.3 s before the spoonful arrives, because the trip is
            // split into two equal halves.
            if (BoxServing* b = self.get())
                if (b->mouthOpens) b->mouthOpens();
        })
        .move(*sp, mouthAt - spoonBowl, kToMouthSeconds / 2, rt::Ease::OutQuad)
        .call([self] {
            BoxServing* b = self.get();
            if (!b) return;
            if (rt::GameObject* f = b->spoonful.get()) f->setActive(false);
            stage_sound::play("bite");
            if (b->chews) b->chews();
        })
        .move(*sp, spoonRest_, kDipSeconds, rt::Ease::InOutQuad)
        .call([self] {
            BoxServing* b = self.get();
            if (!b) return;
            // Released and counted only when the spoon is back at rest. For three parts the sixth
            // bite ends the stage; the five before it offer the spoon again.
            b->feeding_ = false;
            ++b->bites_;
            if (b->bites_ >= static_cast<int>(b->parts.size()) * kBitesPerPart)
                b->finish();
            else
                b->offerSpoon();
        })
        .start();
}

void BoxServing::takeBite(int partIndex, bool first) {
    Part* p = part(partIndex);
    if (!p) return;
    rt::GameObject* scoop = needField(p->scoop, "parts.scoop");
    // Stays white when the part has no scoop or the scoop has no image, so the spoonful still
    // shows.
    rt::Color color = rt::Color::white();
    if (scoop)
        if (auto* image = scoop->getComponent<rt::Image>()) color = image->color;
    if (rt::GameObject* f = needField(spoonful, "spoonful")) {
        if (auto* image = f->getComponent<rt::Image>()) image->color = color;
        f->setActive(true);
    }
    if (rt::ParticleSystem* c = crumbs.get()) {
        c->transform().setPosition(p->centre);
        c->play();
    }
    if (first) {
        if (!scoop) return;
        if (auto* image = scoop->getComponent<rt::Image>(); image && !bittenArt.empty())
            image->sprite = rt::Sprite{bittenArt};
        // The scoop's middle divides the bites: toppings strictly to its right go now, and one
        // exactly on the line stays for the second bite.
        const float middle = scoop->transform().position().x;
        for (const Object& t : toppingsOf(partIndex))
            if (rt::GameObject* o = t.get(); o && o->transform().position().x > middle)
                o->setActive(false);
        return;
    }
    for (const Object& t : toppingsOf(partIndex))
        if (rt::GameObject* o = t.get()) o->setActive(false);
    if (scoop) scoop->setActive(false);
    rt::Sequence s(gameObject());
    bool any = false;
    for (const Object& c : p->cream)
        if (rt::GameObject* o = c.get())
            if (auto* image = o->getComponent<rt::Image>()) {
                // Joins this fill to the one before it, so all the creams drain together in 0.35
                // s. The first fill has nothing to join, hence the flag.
                if (any) s.with();
                any = true;
                s.fill(*image, 0, kCreamOutSeconds, rt::Ease::InQuad);
            }
    if (any) s.start();
}

void BoxServing::finish() {
    stage_ = Stage::Done;
    if (happy) happy();
    // May run long after this call, when celebrate is over, so it captures a handle and checks it
    // instead of using the raw pointer.
    auto showFinish = [self = rt::Handle<BoxServing>(this)] {
        if (BoxServing* b = self.get()) setShown(b->Finish, true, "Finish");
    };
    // Without a celebration the finishing object appears directly, so the child still gets the
    // ways on.
    if (celebrate)
        celebrate(showFinish);
    else
        showFinish();
}

void BoxServing::Leave(int buildIndex) {
    if (left_ || stage_ != Stage::Done) return;
    // Never cleared, so two buttons pressed in quick succession start only one scene change.
    left_ = true;
    for (const auto& b : leaveButtons)
        if (rt::Button* button = b.get()) button->interactable = false;
    stage_sound::play("Clicked");
    shell::routeTo(runtime(), buildIndex);
}
