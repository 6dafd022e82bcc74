/*
 * Reduces a sprite renderer's or nearest canvas's layer name and order to a key compared by layer
 * rank first, then order, then tree position.
 */
#include "engine/Sorting.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace rt {

int sortingLayerRank(std::string_view layer) {
    if (layer == "Background") return -1;
    if (layer == "Drag") return 1;
    if (layer == "UI") return 2;
    if (layer == "Overlay") return 3;
    // "Default" and unknown names rank 0, between Background at -1 and Drag at 1.
    return 0;
}

SortKey canvasKey(const GameObject& object, std::uint32_t tree) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().getComponent<Canvas>())
            return {sortingLayerRank(c->sortingLayerName), c->sortingOrder, tree};
    return {0, 0, tree};
}

SortKey sortKeyOf(const GameObject& object, std::uint32_t tree) {
    // The object's own sprite renderer takes precedence over a canvas.
    if (const auto* s = object.getComponent<SpriteRenderer>())
        return {sortingLayerRank(s->sortingLayerName), s->sortingOrder, tree};
    return canvasKey(object, tree);
}

}  // namespace rt
