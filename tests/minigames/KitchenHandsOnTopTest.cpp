// Scene data: a kitchen's hint hand is drawn above the thing it shows the child, also once the
// child has picked that thing up and let it go (a thing picked up draws last in its panel):
// the hand over the oil bottle of the frying step, and every hand of every step panel of both
// kitchens over everything else in its panel.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Sorting.h"
#include "interaction/Drag.h"
#include "minigames/CookingTask.h"
#include "minigames/KitchenPlay.h"
#include "shell/SceneIndex.h"

namespace {

using kitchen_play::Harness;

// Depth-first places of every object, as the pictures are drawn.
std::map<const rt::GameObject*, std::uint32_t> treeOrder(Harness& h) {
    std::map<const rt::GameObject*, std::uint32_t> order;
    std::uint32_t n = 0;
    std::vector<const rt::Transform*> open;
    for (auto it = h.rt().roots().rbegin(); it != h.rt().roots().rend(); ++it) open.push_back(*it);
    while (!open.empty()) {
        const rt::Transform* t = open.back();
        open.pop_back();
        order[&t->gameObject()] = n++;
        const auto& c = t->children();
        for (auto it = c.rbegin(); it != c.rend(); ++it) open.push_back(*it);
    }
    return order;
}

bool drawnAbove(Harness& h, const rt::GameObject& a, const rt::GameObject& b) {
    const auto order = treeOrder(h);
    return rt::sortKeyOf(a, order.at(&a)) > rt::sortKeyOf(b, order.at(&b));
}

bool isHand(const rt::GameObject& o) {
    return o.name().find("Hint") != std::string::npos;
}

// Every picture of `holder` that is not part of a hand.
void picturesOf(const rt::GameObject& holder, std::vector<const rt::GameObject*>& out) {
    for (const rt::Transform* t : holder.transform().children()) {
        const rt::GameObject& o = t->gameObject();
        if (isHand(o)) continue;
        if (o.getComponent<rt::Image>()) out.push_back(&o);
        picturesOf(o, out);
    }
}

TEST(KitchenHandsOnTop, TheHandOverTheOilBottleStaysAboveItOnceTheBottleWasPickedUp) {
    Harness h(true);
    h.load(scene::Stove);
    h.frames(2);
    for (int k = 0; k < 2; ++k) {
        h.object("next").setActive(true);
        kitchen_play::pressNext(h);
        h.frames(2);
    }
    ASSERT_TRUE(h.rt().find("DoughFrying"));
    kitchen_play::touch(h, {"Knob"});
    h.seconds(2.1);
    // Picked up and let go beside the pan: it glides back, and the hand comes again.
    const rt::Vec3 at = kitchen_play::aim(h, "Oil");
    h.pressAt(at);
    kitchen_play::glide(h, at, at + rt::Vec3{0.5f, 0, 0}, 10);
    h.releaseAt(at + rt::Vec3{0.5f, 0, 0});
    ASSERT_TRUE(h.runUntil([&] { return h.rt().find("OilPourHintPicture") != nullptr; }, 6));
    EXPECT_TRUE(drawnAbove(h, h.object("OilPourHintPicture"), h.object("Oil")));
}

TEST(KitchenHandsOnTop, EveryHandOfEveryStepIsDrawnAboveEverythingInItsPanel) {
    for (int scene : {scene::Stove, scene::Boiling}) {
        Harness h(true);
        h.load(scene);
        h.frames(2);
        int panels = 0;
        std::vector<const rt::GameObject*> tasks;
        std::vector<const rt::Transform*> open(h.rt().roots().begin(), h.rt().roots().end());
        while (!open.empty()) {
            const rt::Transform* t = open.back();
            open.pop_back();
            if (t->gameObject().getComponent<CookingTask>()) tasks.push_back(&t->gameObject());
            for (const rt::Transform* c : t->children()) open.push_back(c);
        }
        for (const rt::GameObject* panel : tasks) {
            SCOPED_TRACE(panel->name());
            ++panels;
            // As if the child had picked up every carried thing once.
            const std::vector<rt::Transform*> things = panel->transform().children();
            for (rt::Transform* t : things)
                if (t->gameObject().getComponent<Drag>()) t->setAsLastSibling();
            std::vector<const rt::GameObject*> pictures;
            picturesOf(*panel, pictures);
            for (const auto& hint : panel->getComponent<CookingTask>()->hints) {
                const rt::GameObject* hand = hint.get();
                ASSERT_NE(hand, nullptr);
                const rt::Transform* picture = hand->transform().find(hand->name() + "Picture");
                ASSERT_NE(picture, nullptr);
                for (const rt::GameObject* p : pictures)
                    EXPECT_TRUE(drawnAbove(h, picture->gameObject(), *p))
                        << hand->name() << " under " << p->name();
            }
        }
        EXPECT_GE(panels, 6);
    }
}

}  // namespace
