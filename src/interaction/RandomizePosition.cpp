/*
 * Shuffles the list of props in place, then puts entry i at slot i.
 */
#include "interaction/RandomizePosition.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/World.h"

void RandomizePosition::start() {
    const int n = static_cast<int>(toys.size());
    // Each entry i takes a uniform pick from the entries not yet placed.
    for (int i = 0; i < n; ++i) {
        // The pick may be i itself, which leaves the entry where it is; n must stay out of the
        // range, as it is no valid index.
        const int r = world().random().range(i, n);
        std::swap(toys[static_cast<std::size_t>(i)], toys[static_cast<std::size_t>(r)]);
    }
    // The shorter list decides: 5 x values and 4 y values make 4 slots.
    const std::size_t slots = std::min(positionX.size(), positionY.size());
    if (toys.size() > slots)
        log().info("RandomizePosition on " + gameObject().name() + ": " +
                   std::to_string(toys.size()) + " props but only " + std::to_string(slots) +
                   " slots");
    for (std::size_t i = 0; i < toys.size() && i < slots; ++i)
        if (auto* toy = rt::need(toys[i], "RandomizePosition.toys"))
            toy->transform().setPosition({positionX[i], positionY[i], 0});
}
