/*
 * Checks that a RandomizePosition component deals its toys onto slots given as matching lists of x
 * and y. makeDeal builds a table with toys as its children and fills the component's lists, but
 * the dealing itself happens in the next frame. Each test must therefore run a frame before it
 * reads any position.
 */
#include "interaction/RandomizePosition.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/Harness.h"

namespace {

using testing_support::Harness;

struct Deal {
    std::vector<rt::GameObject*> props;
    RandomizePosition* dealer;
};

Deal makeDeal(rt::Runtime& rt, int props, std::vector<float> xs, std::vector<float> ys) {
    Deal d;
    auto& table = rt.createObject("Table");
    table.transform().setPosition({100, 100, 0});  // slots are world points, not local ones
    for (int i = 0; i < props; ++i) {
        auto& toy = rt.createObject("Toy" + std::to_string(i), &table);
        // The z of 5 marks a toy that has not been dealt, since dealing sets z to 0; the test with
        // too few slots counts placed toys by it.
        toy.transform().setLocalPosition({-1, -1, 5});
        d.props.push_back(&toy);
    }
    d.dealer = &table.addComponent<RandomizePosition>();
    for (auto* p : d.props) d.dealer->toys.emplace_back(p);
    d.dealer->positionX = std::move(xs);
    d.dealer->positionY = std::move(ys);
    return d;
}

TEST(RandomizePosition, EveryOrderIsEquallyLikely) {
    Harness h;
    const std::uint64_t seed = 4242;
    // A fixed seed makes the counts below the same on every run.
    h.rt().random().seed(seed);
    std::map<std::string, int> seen;
    const int runs = 6000;
    for (int run = 0; run < runs; ++run) {
        Deal d = makeDeal(h.rt(), 3, {0, 10, 20}, {0, 0, 0});
        h.frame();
        std::string order;
        for (float slot : {0.f, 10.f, 20.f})
            for (auto* p : d.props)
                if (p->transform().position().x == slot) order += p->name().back();
        ++seen[order];
        h.rt().destroy(d.dealer->gameObject());
    }
    ASSERT_EQ(seen.size(), 6u) << "seed " << seed;
    // Three toys have 3! = 6 orders, so each is expected 6000 / 6 = 1000 times. The standard
    // deviation is about 29, which makes 150 a margin of roughly five deviations.
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, runs / 6, 150) << "order " << order << ", seed " << seed;
}

TEST(RandomizePosition, DealsOntoWorldSlotsWithZZero) {
    Harness h;
    Deal d = makeDeal(h.rt(), 1, {-300}, {250});
    h.frame();
    const rt::Vec3 p = d.props[0]->transform().position();
    EXPECT_EQ(p.x, -300);
    EXPECT_EQ(p.y, 250);
    EXPECT_EQ(p.z, 0);
}

TEST(RandomizePosition, NoPropsDoNothingAndMissingSlotsAreLoggedNotRead) {
    Harness h;
    // This empty table stays in the runtime, so the frame below runs its deal too.
    makeDeal(h.rt(), 0, {}, {});
    Deal shortOfSlots = makeDeal(h.rt(), 3, {1, 2}, {1, 2});
    h.frame();
    int placed = 0;
    for (auto* p : shortOfSlots.props) placed += p->transform().position().z == 0 ? 1 : 0;
    EXPECT_EQ(placed, 2);
    EXPECT_TRUE(h.logged("RandomizePosition on Table: 3 props but only 2 slots"));
}

}  // namespace
