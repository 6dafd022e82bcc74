#pragma once
// What a frame shows, back to front: sprite renderers, UI images, text labels and particle
// effects of active objects in sort order, then the immediate-mode overlay quads (higher depth
// first, so a lower depth draws in front).
#include <vector>

#include "engine/Math.h"
#include "engine/OverlayQuad.h"
#include "engine/Sorting.h"
#include "engine/Sprite.h"

namespace rt {

class Component;
class GameObject;
class World;

enum class DrawKind { Sprite, Image, Text, Particles };

struct DrawItem {
    DrawKind kind;
    const Component* component;
    SortKey key;
};

void collectDrawList(const World& world, std::vector<DrawItem>& out);

}  // namespace rt
