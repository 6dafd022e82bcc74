#pragma once
// What a frame shows, back to front: sprite renderers, UI images, text labels and particle
// effects of active objects in sort order, then the immediate-mode overlay quads (higher depth
// first, so a lower depth draws in front).
#include <vector>

#include "runtime/Math.h"
#include "runtime/Sorting.h"
#include "runtime/Sprite.h"

namespace rt {

class Runtime;
class Component;
class GameObject;

enum class DrawKind { Sprite, Image, Text, Particles };

struct DrawItem {
    DrawKind kind;
    const Component* component;
    SortKey key;
};

struct OverlayQuad {
    Sprite texture;
    Color color;
    int depth = 0;
};

void collectDrawList(const Runtime& runtime, std::vector<DrawItem>& out);
// Sort key of an object for drawing and for pointer hits: its own renderer, image or label,
// else its nearest canvas; `tree` is its depth-first position.
SortKey sortKeyOf(const GameObject& object, std::uint32_t tree);

}  // namespace rt
