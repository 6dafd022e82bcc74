#include "engine/DrawList.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace rt {

namespace {

std::size_t componentIndex(const Component& c) {
    const auto& list = c.gameObject().components();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &c) return i;
    return list.size();
}

void collect(const Transform& t, std::uint32_t& tree, std::vector<DrawItem>& out) {
    const GameObject& go = t.gameObject();
    if (!go.alive() || !go.activeSelf()) return;
    ++tree;
    for (const auto& c : go.components()) {
        if (!c->alive() || !c->enabled()) continue;
        if (const auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
            out.push_back({DrawKind::Sprite,
                           s,
                           {sortingLayerRank(s->sortingLayerName), s->sortingOrder, tree}});
        } else if (dynamic_cast<const Image*>(c.get())) {
            out.push_back({DrawKind::Image, c.get(), canvasKey(go, tree)});
        } else if (dynamic_cast<const Text*>(c.get())) {
            out.push_back({DrawKind::Text, c.get(), canvasKey(go, tree)});
        } else if (dynamic_cast<const ParticleSystem*>(c.get())) {
            // Effects draw above what surrounds them in their layer.
            SortKey k = canvasKey(go, tree);
            k.order += 50;
            out.push_back({DrawKind::Particles, c.get(), k});
        }
    }
    for (const Transform* child : t.children()) collect(*child, tree, out);
}

}  // namespace

void collectDrawList(const World& world, std::vector<DrawItem>& out) {
    out.clear();
    std::uint32_t tree = 0;
    for (const Transform* root : world.roots()) collect(*root, tree, out);
    // Keys tie only for items of one object (the tree position is per object); those keep the
    // order of their components. An in-place sort with that last key orders exactly as a stable
    // sort would, without the scratch buffer a stable sort allocates every frame.
    std::sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.key != b.key) return a.key < b.key;
        return componentIndex(*a.component) < componentIndex(*b.component);
    });
}

}  // namespace rt
