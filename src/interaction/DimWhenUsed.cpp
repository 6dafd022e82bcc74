/*
 * Watches the button each frame until it goes from pressable to locked, dims once, then switches
 * itself off.
 */
#include "interaction/DimWhenUsed.h"

#include "engine/Image.h"
#include "engine/Transform.h"

namespace {

void dimAll(rt::GameObject& o, float k) {
    for (rt::Image* image : o.getComponents<rt::Image>())
        image->color = {image->color.r * k, image->color.g * k, image->color.b * k, image->color.a};
    for (rt::Transform* child : o.transform().children()) dimAll(child->gameObject(), k);
}

}  // namespace

void DimWhenUsed::update() {
    const rt::Button* b = gameObject().getComponent<rt::Button>();
    if (!b) return;
    if (b->interactable) {
        wasReady_ = true;
        return;
    }
    if (!wasReady_) return;
    if (rt::GameObject* p = picture.get()) dimAll(*p, dim);
    // Without this the next frame would dim again: 0.85 * 0.85 leaves about 0.72.
    setEnabled(false);
}
