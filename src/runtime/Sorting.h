#pragma once
// Drawing order. Everything drawn has a sort key: sorting layer, then order within the layer,
// then position in the hierarchy (later objects draw on top). The same key decides which
// object is top-most for the pointer.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// Known sorting layers, bottom to top. Unknown names sort with "Default".
int sortingLayerRank(std::string_view layer);

struct SortKey {
    int layer = 0;
    int order = 0;
    std::uint32_t tree = 0;  // depth-first position in the hierarchy
    friend auto operator<=>(const SortKey&, const SortKey&) = default;
};

}  // namespace rt
