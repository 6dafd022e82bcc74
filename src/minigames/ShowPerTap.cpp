/*
 * Turns the TapSpot's running count into a list index, so Tapped() must run after that count has
 * gone up.
 */
#include "minigames/ShowPerTap.h"

#include "minigames/TapSpot.h"

void ShowPerTap::Tapped() {
    const TapSpot* spot = gameObject().getComponent<TapSpot>();
    if (!spot) return;
    const int taken = spot->tapsTaken();
    if (taken < 1 || static_cast<std::size_t>(taken) > shows.size()) return;
    if (rt::GameObject* o = shows[static_cast<std::size_t>(taken - 1)].get()) o->setActive(true);
}
