#pragma once
// Drawing order. Everything drawn has a sort key: sorting layer, then order within the layer,
// then position in the hierarchy (later objects draw on top). The same key decides which
// object is top-most for the pointer.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

class GameObject;

// Known sorting layers, bottom to top. Unknown names sort with "Default".
int sortingLayerRank(std::string_view layer);

struct SortKey {
    int layer = 0;
    int order = 0;
    std::uint32_t tree = 0;  // depth-first position in the hierarchy
    friend auto operator<=>(const SortKey&, const SortKey&) = default;
};

// Sort key of an object for drawing and for pointer hits: its own renderer, image or label,
// else its nearest canvas; `tree` is its depth-first position.
SortKey sortKeyOf(const GameObject& object, std::uint32_t tree);
// The key of an object's nearest canvas (itself or a parent); layer and order 0 without one.
SortKey canvasKey(const GameObject& object, std::uint32_t tree);

}  // namespace rt
