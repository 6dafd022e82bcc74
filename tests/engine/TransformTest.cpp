// Transforms: local and world values through a hierarchy, re-parenting, sibling order and
// finding children by path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "support/Assertions.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::near;

// One row gives a top-level parent's position, rotation and scale, the child's position inside it,
// and the world point that must result. The parent has no parent of its own, so its local values
// are also its world values.
struct WorldCase {
    const char* name;
    rt::Vec3 parentPosition, parentEuler, parentScale;
    rt::Vec3 childLocal;
    rt::Vec3 expectedWorld;
};

class WorldPosition : public ::testing::TestWithParam<WorldCase> {};

// Each row is checked in both directions, and through the child's accessors as well as the
// parent's point conversions, so the two routes cannot drift apart unnoticed.
TEST_P(WorldPosition, FollowsTheParentAndRoundTrips) {
    const WorldCase& c = GetParam();
    Harness h;
    rt::GameObject& parent = h.rt().createObject("parent");
    parent.transform().setLocalPosition(c.parentPosition);
    parent.transform().setLocalEulerAngles(c.parentEuler);
    parent.transform().setLocalScale(c.parentScale);
    rt::GameObject& child = h.rt().createObject("child", &parent);
    child.transform().setLocalPosition(c.childLocal);
    // The child's point is scaled first, then turned, then offset. In ScaledAndTurned, x 10
    // becomes 20 and the quarter turn carries it to (0, 20, 0); turning before scaling would give
    // (0, 10, 0).
    EXPECT_TRUE(near(c.expectedWorld, child.transform().position()));

    // Setting the world position gives back the local one, and the other way round.
    child.transform().setLocalPosition({});
    // The local position was cleared just before, so a setPosition that did nothing would leave
    // zeros and fail the next check instead of passing on the old value.
    child.transform().setPosition(c.expectedWorld);
    EXPECT_TRUE(near(c.childLocal, child.transform().localPosition()));
    EXPECT_TRUE(near(c.childLocal, parent.transform().inverseTransformPoint(c.expectedWorld)));
    EXPECT_TRUE(near(c.expectedWorld, parent.transform().transformPoint(c.childLocal)));
}

// The last row pins down that a tilt about x leaves the children's points alone. A full 3D
// rotation by 60 degrees would shorten y from 10 to 5, but 10 is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldPosition,
    ::testing::Values(
        WorldCase{"Offset", {100, 50, 0}, {}, {1, 1, 1}, {10, 0, 0}, {110, 50, 0}},
        WorldCase{"QuarterTurn", {100, 0, 0}, {0, 0, 90}, {1, 1, 1}, {10, 0, 0}, {100, 10, 0}},
        WorldCase{"HalfTurn", {}, {0, 0, 180}, {1, 1, 1}, {10, 5, 0}, {-10, -5, 0}},
        WorldCase{"Scaled", {}, {}, {2, 3, 1}, {10, 10, 0}, {20, 30, 0}},
        WorldCase{"Mirrored", {5, 0, 0}, {}, {-1, 1, 1}, {10, 0, 0}, {-5, 0, 0}},
        WorldCase{"ScaledAndTurned", {0, 0, 0}, {0, 0, 90}, {2, 1, 1}, {10, 0, 0}, {0, 20, 0}},
        WorldCase{
            "TiltAboutXDoesNotMoveChildren", {}, {60, 0, 0}, {1, 1, 1}, {10, 10, 0}, {10, 10, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

// Angles about z add up and scales multiply along the chain. The object c keeps its own defaults,
// so what it reports comes from its ancestors: 30 + 15 = 45 degrees, and scale (2 * 0.5, 2 * 3, 1)
// = (1, 6, 1).
TEST(Transform, RotationAndScaleComposeThroughTheHierarchy) {
    Harness h;
    rt::GameObject& a = h.rt().createObject("a");
    rt::GameObject& b = h.rt().createObject("b", &a);
    rt::GameObject& c = h.rt().createObject("c", &b);
    a.transform().setLocalEulerAngles({0, 0, 30});
    b.transform().setLocalEulerAngles({0, 0, 15});
    a.transform().setLocalScale({2, 2, 1});
    b.transform().setLocalScale({0.5f, 3, 1});
    EXPECT_TRUE(near({0, 0, 45}, c.transform().eulerAngles()));
    EXPECT_TRUE(near({1, 6, 1}, c.transform().lossyScale()));
    // Setting a world angle has to take off what the ancestors contribute: 90 - 45 leaves 45 as
    // the local angle.
    c.transform().setEulerAngles({0, 0, 90});
    EXPECT_TRUE(near({0, 0, 45}, c.transform().localEulerAngles()));
}

struct ReparentCase {
    const char* name;
    bool keepWorld;
};

class Reparent : public ::testing::TestWithParam<ReparentCase> {};

TEST_P(Reparent, KeepsWorldOrLocalValuesAsAsked) {
    const bool keepWorld = GetParam().keepWorld;
    Harness h;
    rt::GameObject& holder = h.rt().createObject("holder");
    holder.transform().setLocalPosition({200, 100, 0});
    holder.transform().setLocalEulerAngles({0, 0, 90});
    holder.transform().setLocalScale({2, 2, 1});
    rt::GameObject& obj = h.rt().createObject("obj");
    obj.transform().setLocalPosition({10, 20, 0});
    obj.transform().setLocalEulerAngles({0, 0, 10});
    obj.transform().setLocalScale({4, 4, 1});

    // The holder is moved, turned and scaled, so the two modes give clearly different results.
    // Keeping the world values means rewriting the local ones: the position becomes (-40, 95, 0),
    // the angle -80 and the scale 2. Keeping the local values lets the object jump in the world.
    obj.transform().setParent(&holder.transform(), keepWorld);
    ASSERT_EQ(&holder.transform(), obj.transform().parent());
    EXPECT_EQ(1, holder.transform().childCount());
    EXPECT_EQ(1u, h.rt().roots().size()) << "obj left the top level";
    if (keepWorld) {
        EXPECT_TRUE(near({10, 20, 0}, obj.transform().position()));
        EXPECT_TRUE(near({0, 0, 10}, obj.transform().eulerAngles()));
        EXPECT_TRUE(near({4, 4, 1}, obj.transform().lossyScale()));
    } else {
        EXPECT_TRUE(near({10, 20, 0}, obj.transform().localPosition()));
        EXPECT_TRUE(near({0, 0, 10}, obj.transform().localEulerAngles()));
        EXPECT_TRUE(near({4, 4, 1}, obj.transform().localScale()));
    }
    // A null parent puts the object back at the top level. With keepWorld this is the second
    // conversion, so the position checked below has gone into the holder's space and out again.
    obj.transform().setParent(nullptr, keepWorld);
    EXPECT_EQ(nullptr, obj.transform().parent());
    EXPECT_EQ(2u, h.rt().roots().size());
    EXPECT_EQ(0, holder.transform().childCount());
    if (keepWorld) {
        EXPECT_TRUE(near({10, 20, 0}, obj.transform().position()));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Reparent,
                         ::testing::Values(ReparentCase{"KeepWorld", true},
                                           ReparentCase{"KeepLocal", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Both a descendant and the object itself are refused as a parent. The refusal leaves the
// hierarchy as it was: a stays the single root and c stays under b, so walks up or down the tree
// still end.
TEST(Transform, ReparentingThatWouldMakeACycleIsRefused) {
    Harness h;
    rt::GameObject& a = h.rt().createObject("a");
    rt::GameObject& b = h.rt().createObject("b", &a);
    rt::GameObject& c = h.rt().createObject("c", &b);
    a.transform().setParent(&c.transform());
    a.transform().setParent(&a.transform());
    EXPECT_EQ(nullptr, a.transform().parent());
    EXPECT_EQ(&b.transform(), c.transform().parent());
    EXPECT_EQ(1u, h.rt().roots().size());
}

TEST(Transform, ZeroScaledParentMapsTheAxisToItsOwnPosition) {
    Harness h;
    rt::GameObject& parent = h.rt().createObject("parent");
    parent.transform().setLocalPosition({50, 60, 0});
    parent.transform().setLocalScale({0, 1, 1});
    rt::GameObject& child = h.rt().createObject("child", &parent);
    child.transform().setPosition({300, 70, 0});
    // With a zero x scale no local x can reach world x 300, and dividing 250 by 0 would give
    // infinity. The local x must be exactly 0, which puts the child at the parent's x of 50. The y
    // axis still converts normally: 70 - 60 = 10.
    EXPECT_EQ(0.f, child.transform().localPosition().x);
    EXPECT_TRUE(near({50, 70, 0}, child.transform().position()));
}

TEST(Transform, SiblingOrderIsKeptAndClamped) {
    Harness h;
    rt::GameObject& parent = h.rt().createObject("parent");
    std::vector<rt::GameObject*> kids;
    for (const char* n : {"k0", "k1", "k2", "k3"}) kids.push_back(&h.rt().createObject(n, &parent));
    // Joins the child names in sibling order with a space after each one, which is why the
    // expected strings end in a space.
    auto order = [&] {
        std::string s;
        for (rt::Transform* t : parent.transform().children()) s += t->gameObject().name() + " ";
        return s;
    };
    EXPECT_EQ("k0 k1 k2 k3 ", order());
    kids[3]->transform().setAsFirstSibling();
    EXPECT_EQ("k3 k0 k1 k2 ", order());
    kids[3]->transform().setAsLastSibling();
    EXPECT_EQ("k0 k1 k2 k3 ", order());
    // The index is the place the object has after the move, not a slot counted before it is taken
    // out: k0 leaves k1 k2 k3 behind and goes in at 2, giving k1 k2 k0 k3.
    kids[0]->transform().setSiblingIndex(2);
    EXPECT_EQ("k1 k2 k0 k3 ", order());
    EXPECT_EQ(2, kids[0]->transform().siblingIndex());
    // An index past the end means last, and a negative one means first. Reading with child() is
    // stricter: outside 0 to 3 it returns null instead of clamping.
    kids[1]->transform().setSiblingIndex(99);
    EXPECT_EQ("k2 k0 k3 k1 ", order());
    kids[1]->transform().setSiblingIndex(-5);
    EXPECT_EQ("k1 k2 k0 k3 ", order());
    EXPECT_EQ(kids[2], &parent.transform().child(1)->gameObject());
    EXPECT_EQ(nullptr, parent.transform().child(4));
    EXPECT_EQ(nullptr, parent.transform().child(-1));

    // Top-level objects have a sibling order too.
    rt::GameObject& other = h.rt().createObject("other");
    other.transform().setAsFirstSibling();
    EXPECT_EQ(&other.transform(), h.rt().roots().front());
    EXPECT_EQ(0, other.transform().siblingIndex());
}

TEST(Transform, FindsChildrenByNameOrPathActiveOrNot) {
    Harness h;
    rt::GameObject& root = h.rt().createObject("root");
    rt::GameObject& panel = h.rt().createObject("panel", &root);
    rt::GameObject& button = h.rt().createObject("button", &panel);
    h.rt().createObject("button", &root);  // same name, other level
    // Switching off the panel also hides the button below it from the runtime's search, so the
    // later search by name has to arrive at root's own button. Lookups through a transform ignore
    // the active state.
    panel.setActive(false);
    EXPECT_EQ(&panel.transform(), root.transform().find("panel"));
    EXPECT_EQ(&button.transform(), root.transform().find("panel/button"));
    EXPECT_EQ(nullptr, root.transform().find("panel/missing"));
    EXPECT_EQ(nullptr, root.transform().find("missing/button"));
    // Each path step looks among the direct children of the previous match. Root does have a
    // button, but that button has no panel below it.
    EXPECT_EQ(nullptr, root.transform().find("button/panel"));
    // Being a child counts at any depth: button is a grandchild of root. The relation does not
    // hold the other way round.
    EXPECT_TRUE(button.transform().isChildOf(root.transform()));
    EXPECT_FALSE(root.transform().isChildOf(button.transform()));
    // The runtime's search skips inactive objects unless asked.
    EXPECT_EQ(&root.transform().find("button")->gameObject(), h.rt().find("button"));
    EXPECT_EQ(&panel, h.rt().findIncludingInactive("panel"));
    EXPECT_EQ(nullptr, h.rt().find("panel"));
}

}  // namespace
