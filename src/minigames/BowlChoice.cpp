/*
 * Takes a bowl through choosing, serving and emptying, driven by calls from the tap spots and the
 * feeding. `served_` links the stages: Tapped() sets it to the bowl's own stew, serve() may
 * replace it with the stew the child made, and Spoonful() shrinks whichever it holds.
 */
#include "minigames/BowlChoice.h"

#include "audio/SoundManager_Own.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"

namespace {

SoundManager_Own* board() {
    return rt::need(SoundManager_Own::Instance, "SoundManager_Own.Instance");
}

}  // namespace

void BowlChoice::Tapped(std::size_t bowl) {
    if (bowl >= bowls.size()) return;
    TapSpot* chosen = bowls[bowl].spot.get();
    if (!chosen) return;
    // The tap spot must have counted the present tap already. `served_` is set before serve()
    // runs, because serve() reads it.
    if (chosen->tapsTaken() == 2) served_ = bowls[bowl].stew;
    if (chosen->tapsTaken() == 1)
        choose(*chosen);
    else
        serve();
}

void BowlChoice::choose(TapSpot& chosen) {
    for (const Bowl& other : bowls)
        if (TapSpot* t = other.spot.get(); t && t != &chosen) {
            t->gameObject().setActive(false);
            // Disabled as well as hidden, so showing the object again does not by itself bring its
            // taps back.
            t->setEnabled(false);
        }
    // The glide belongs to the bowls' parent: the bowl's own squash on a quick second tap must
    // not stop it half-way.
    rt::GameObject& b = chosen.gameObject();
    if (rt::Transform* holder = b.transform().parent())
        rt::Sequence(holder->gameObject()).localMove(b, middle, glideSeconds).start();
    if (auto* s = board()) s->Pouring_Sound();
}

void BowlChoice::serve() {
    rt::GameObject* own = served_.get();
    // If both were the same object, the steps below would show it and then hide it.
    if (rt::GameObject* stew = made.get(); stew && own && own != stew) {
        if (rt::Transform* bowl = own->transform().parent()) {
            stew->transform().setParent(bowl, false);
            // Copied after the change of parent, so that the position counts from the bowl.
            stew->transform().setLocalPosition(own->transform().localPosition());
            stew->setActive(true);
            own->setActive(false);
            served_ = stew;
        }
    }
    if (auto* s = board()) {
        s->Celebration_s();
        s->P_Fire_Cracker_Boom();
    }
    if (rt::GameObject* o = spoon.get()) o->setActive(true);
}

void BowlChoice::Spoonful() {
    const FeedSpot* f = feeding.get();
    rt::GameObject* stew = served_.get();
    if (!f || !stew || spoonfuls <= 0) return;
    // With 3 spoonfuls, one bite leaves 0.67, so the height is 0.67 and the width about 0.87; the
    // third leaves 0 and the stew is hidden.
    const float left = 1 - static_cast<float>(f->bitesTaken()) / static_cast<float>(spoonfuls);
    stew->transform().setLocalScale({0.6f + 0.4f * left, left, 1});
    if (left <= 0) stew->setActive(false);
}
