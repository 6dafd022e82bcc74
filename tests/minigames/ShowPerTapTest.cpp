// The cheese lands on the plate a pinch a tap: after k taps the k-th pinch shows, and taps past
// the pinches show nothing more.
#include "minigames/ShowPerTap.h"

#include <gtest/gtest.h>

#include "engine/BoxCollider2D.h"
#include "minigames/CookingTask.h"
#include "minigames/TapSpot.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

TEST(ShowPerTap, EachTapShowsItsOwnPinchAndNoOther) {
    Harness h;
    auto& task = h.rt().createObject("Task").addComponent<CookingTask>();
    rt::GameObject& cheese = h.rt().createObject("Cheese");
    cheese.addComponent<rt::BoxCollider2D>().size = {2, 2};
    auto& spot = cheese.addComponent<TapSpot>();
    spot.task = &task;
    spot.taps = 3;  // one tap more than there are pinches
    std::vector<rt::GameObject*> pinches;
    auto& show = cheese.addComponent<ShowPerTap>();
    for (const char* name : {"Pinch1", "Pinch2"}) {
        rt::GameObject& p = h.rt().createObject(name);
        p.setActive(false);
        pinches.push_back(&p);
        show.shows.emplace_back(&p);
    }
    spot.onTap = [&show] { show.Tapped(); };
    h.frame();

    const std::vector<std::vector<bool>> shownAfterTap = {
        {true, false}, {true, true}, {true, true}};
    for (std::size_t tap = 0; tap < shownAfterTap.size(); ++tap) {
        SCOPED_TRACE(tap + 1);
        h.pressAt({0, 0, 0});
        h.releaseAt({0, 0, 0});
        h.frames(2);
        EXPECT_EQ(spot.tapsTaken(), static_cast<int>(tap + 1));
        for (std::size_t k = 0; k < pinches.size(); ++k)
            EXPECT_EQ(pinches[k]->activeSelf(), shownAfterTap[tap][k]) << "pinch " << k + 1;
    }
}

TEST(ShowPerTap, WithoutItsTapSpotOrWithAPinchGoneNothingBreaks) {
    Harness h;
    rt::GameObject& alone = h.rt().createObject("Alone");
    rt::GameObject& pinch = h.rt().createObject("Pinch");
    pinch.setActive(false);
    auto& show = alone.addComponent<ShowPerTap>();
    show.shows.emplace_back(&pinch);
    show.Tapped();  // no TapSpot: no taps to count
    EXPECT_FALSE(pinch.activeSelf());
    h.rt().destroy(pinch);
    h.frame();
    show.Tapped();
    EXPECT_TRUE(h.errors().empty());
}

}  // namespace
