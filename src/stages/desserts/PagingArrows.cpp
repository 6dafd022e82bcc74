/*
 * Each frame, derives both arrows' alpha and raycast flag afresh from the selection's counter, so
 * no page state is kept here.
 */
#include "stages/desserts/PagingArrows.h"

#include "engine/Image.h"

namespace {

void show(rt::GameObject* arrow, bool shown) {
    if (!arrow) return;
    if (auto* picture = arrow->getComponent<rt::Image>()) {
        picture->color.a = shown ? 1.f : 0.f;
        picture->raycastTarget = shown;
    }
}

}  // namespace

void PagingArrows::update() {
    const Selection* s = selection.get();
    if (!s) return;
    const int pages = static_cast<int>(s->Scenes.size());
    show(previous.get(), s->counter > 0);
    // With no pages the limit is -1, so this arrow hides too.
    show(next.get(), s->counter < pages - 1);
}
