/*
 * Counts bites, and each one removes the part bitten before and shrinks the next.
 */
#include "minigames/BiteByBite.h"

#include "engine/Transform.h"

void BiteByBite::Bite() {
    ++bites_;
    const auto k = static_cast<std::size_t>(bites_);
    // With three parts, bite 1 shrinks part 0, bite 2 hides it and shrinks part 1, and bite 4 only
    // hides part 2.
    if (k >= 2 && k - 2 < parts.size())
        if (rt::GameObject* gone = parts[k - 2].get()) gone->setActive(false);
    if (k - 1 < parts.size())
        if (rt::GameObject* part = parts[k - 1].get()) {
            const rt::Vec3 s = part->transform().localScale();
            part->transform().setLocalScale({s.x * bitten.x, s.y * bitten.y, s.z * bitten.z});
        }
}
