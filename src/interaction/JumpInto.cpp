#include "interaction/JumpInto.h"

#include "runtime/Sequence.h"
#include "runtime/Transform.h"

void JumpInto::Jump() {
    rt::GameObject* in = into.get();
    if (!in) return;
    rt::Sequence(gameObject())
        .wait(delay)
        .move(gameObject(), in->transform().position(), seconds)
        .call([self = rt::Handle<rt::GameObject>(&gameObject()), target = into] {
            if (rt::GameObject* o = self.get()) o->setActive(false);
            if (rt::GameObject* o = target.get()) o->setActive(true);
        })
        .start();
}
