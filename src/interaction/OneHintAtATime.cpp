/*
 * Looks up the first shown holder every frame and sets the children of all holders to match.
 */
#include "interaction/OneHintAtATime.h"

#include "engine/Transform.h"

rt::GameObject* OneHintAtATime::showing() const {
    for (const auto& h : holders)
        if (rt::GameObject* o = h.get(); o && o->activeInHierarchy()) return o;
    return nullptr;
}

void OneHintAtATime::start() {
    apply();
}

void OneHintAtATime::update() {
    apply();
}

void OneHintAtATime::apply() {
    // With no holder shown this is null, which equals no holder, so all the hands are switched
    // off.
    const rt::GameObject* first = showing();
    for (const auto& h : holders)
        if (rt::GameObject* o = h.get())
            for (rt::Transform* hand : o->transform().children())
                if (hand->gameObject().activeSelf() != (o == first))
                    hand->gameObject().setActive(o == first);
}
