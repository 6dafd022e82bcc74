// Everything at rest in the dessert scenes stands on something: the cones stand in their stands
// on the counter, the cup and the spoon lie on the counter, and the toppings sit on the scoops.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "StagePlay.h"
#include "engine/Image.h"
#include "shell/SceneIndex.h"
#include "stages/desserts/DessertSteps.h"

namespace {

using namespace stage_play;

// The parlour's counter top, in world units (canvas y -245), and how far a resting prop may be
// off it.
constexpr float kCounterTop = -2.45f;
constexpr float kOnIt = 0.12f;

struct Box {
    float left, right, bottom, top;
};

// The world box of a UI image at rest (no turn).
Box boxOf(Harness& h, const std::string& name) {
    rt::GameObject& o = h.object(name);
    const auto* image = o.getComponent<rt::Image>();
    EXPECT_NE(image, nullptr) << name;
    const rt::Vec3 at = o.transform().position();
    const rt::Vec3 scale = o.transform().lossyScale();
    const float w = image ? image->size.x * scale.x / 2 : 0;
    const float hgt = image ? image->size.y * scale.y / 2 : 0;
    return {at.x - w, at.x + w, at.y - hgt, at.y + hgt};
}

// A cone stands in its stand: its tip is inside the stand's ring (the top half of the stand),
// and the stand's foot is on the counter.
void expectConeInStand(Harness& h, const std::string& cone, const std::string& stand) {
    SCOPED_TRACE(cone + " in " + stand);
    const Box c = boxOf(h, cone);
    const Box s = boxOf(h, stand);
    const float tip = c.bottom + (c.top - c.bottom) * 0.05f;  // the picture's tip is at 95%
    EXPECT_GT(tip, (s.bottom + s.top) / 2) << "the tip is held by the ring";
    EXPECT_LT(tip, s.top);
    EXPECT_GT((c.left + c.right) / 2, s.left);
    EXPECT_LT((c.left + c.right) / 2, s.right);
    EXPECT_NEAR(s.bottom, kCounterTop, kOnIt) << "the stand stands on the counter";
}

TEST(DessertResting, ConesStandInTheirStandsOnTheCounter) {
    {
        Harness h(true);
        h.load(scene::ChocolateCone);
        h.frame();
        expectConeInStand(h, "EmptyCone", "EmptyStand");
        expectConeInStand(h, "FullCone", "FullStand");
    }
    {
        Harness h(true);
        h.load(scene::Cone);
        h.frame();
        expectConeInStand(h, "Waffle", "ConeStand");
    }
}

TEST(DessertResting, TheCupAndTheSpoonRestOnTheCounter) {
    Harness h(true);
    h.load(scene::IceCreamCup);
    h.frame();
    // The cup's picture has a little shadow below its foot.
    EXPECT_NEAR(boxOf(h, "Cup").bottom, kCounterTop - 0.06f, kOnIt);
    // The spoon lies on its side: its picture is turned a quarter, so its width is its height.
    rt::GameObject& spoon = h.object("SpoonPicture");
    EXPECT_NEAR(std::fmod(std::abs(spoon.transform().eulerAngles().z), 180.f), 90.f, 1.f)
        << "lying, not standing";
    const float halfThickness =
        spoon.getComponent<rt::Image>()->size.x * spoon.transform().lossyScale().x / 2;
    auto* steps = h.rt().findObjectOfType<DessertSteps>();
    ASSERT_NE(steps, nullptr);
    const rt::Vec3 rest = steps->phases[2].trayIn * 0.01f;  // where the spoon waits while eating
    EXPECT_NEAR(rest.y - halfThickness, kCounterTop, kOnIt);
}

// The things on a tray stand on its board: the tray's picture shows the board's top face (its
// light stripe) from 26 of its 90 high down, and every thing's foot is there, not in the air.
TEST(DessertResting, TheThingsOnATrayStandOnItsBoard) {
    const struct {
        int scene;
        const char* tray;
    } trays[] = {{scene::Cone, "ScoopTray"},
                 {scene::Cone, "ToppingTray"},
                 {scene::IceCreamCup, "ScoopTray"},
                 {scene::IceCreamCup, "FruitTray"}};
    for (const auto& t : trays) {
        SCOPED_TRACE(std::string(t.tray) + " in scene " + std::to_string(t.scene));
        Harness h(true);
        h.load(t.scene);
        h.frame();
        const std::string boardName = std::string(t.tray) + "Board";
        const Box board = boxOf(h, boardName);
        const float boardTop = board.top - (board.top - board.bottom) * 26 / 90;
        int things = 0;
        for (rt::Transform* child : h.object(t.tray).transform().children()) {
            const std::string name = child->gameObject().name();
            if (name == boardName || !child->gameObject().getComponent<rt::Image>()) continue;
            SCOPED_TRACE(name);
            EXPECT_NEAR(boxOf(h, name).bottom, boardTop, 0.03f);
            ++things;
        }
        EXPECT_GE(things, 2) << "the tray holds things";
    }
}

}  // namespace

// Scene 11: between presses each stamp hangs by its knob from its hook (the knob's top, the top
// of the stamp's picture, is inside the hook's picture), and a stamp that comes down lands with
// its pad (the bottom 26 of the stamp's 200 high) on the middle of the print it shows.
TEST(DessertResting, EachStampHangsOnItsHookAndPrintsWhereItsPadLands) {
    const char* const flavours[] = {"Mango", "Strawberry", "Grape"};
    for (const std::string f : flavours) {
        SCOPED_TRACE(f);
        Harness h(true);
        h.load(scene::IceCreamBox);
        h.seconds(2);
        h.click("MangoCream");
        h.click("StrawberryCream");
        h.click("GrapeCream");
        waitUntilActive(h, "NextButton", 10);
        h.click("NextButton");
        waitFor(
            h, [&] { return h.object(f + "Stamp").getComponent<rt::Button>()->interactable; }, 4);
        const Box stamp = boxOf(h, f + "StampPicture");
        const Box hook = boxOf(h, f + "StampHook");
        EXPECT_GT(stamp.top, hook.bottom) << "the knob hangs on the hook";
        EXPECT_LT(stamp.top, hook.top);
        const float knobX = (stamp.left + stamp.right) / 2;
        EXPECT_GT(knobX, hook.left);
        EXPECT_LT(knobX, hook.right);

        h.click(f + "Stamp");
        waitFor(
            h, [&] { return active(h, f + "Box"); }, 2);
        const Box down = boxOf(h, f + "StampPicture");
        const Box print = boxOf(h, f + "Print");
        const float padTop = down.bottom + (down.top - down.bottom) * 50 / 200;
        const float padBottom = down.bottom + (down.top - down.bottom) * 24 / 200;
        const float printY = (print.bottom + print.top) / 2;
        EXPECT_GT(printY, padBottom) << "the print's middle is under the pad";
        EXPECT_LT(printY, padTop);
        EXPECT_NEAR((print.left + print.right) / 2, (down.left + down.right) / 2, 0.05f);
    }
}

// Scene 12, the party: the tub, the friend's gift box and the spoon's paper cup stand on the
// party table; the friend stands on its gift box and the spoon in its cup.
TEST(DessertResting, AtThePartyEverythingStandsOnTheTable) {
    Harness h(true);
    h.load(scene::Finale);
    h.seconds(1);
    const Box table = boxOf(h, "PartyTable");
    const float tableTop = table.top - (table.top - table.bottom) * 26 / 150;  // the cloth's top
    for (const char* onTable : {"OpenTub", "TubFront", "GiftStep", "SpoonCup"}) {
        SCOPED_TRACE(onTable);
        EXPECT_NEAR(boxOf(h, onTable).bottom, tableTop, kOnIt);
    }
    const Box gift = boxOf(h, "GiftStep");
    const rt::Vec3 feet = h.object("Friend").transform().position();
    EXPECT_NEAR(feet.y, gift.top, kOnIt) << "the friend stands on its gift box";
    EXPECT_GT(feet.x, gift.left);
    EXPECT_LT(feet.x, gift.right);
    const Box spoon = boxOf(h, "SpoonPicture");
    const Box cup = boxOf(h, "SpoonCup");
    EXPECT_GT(spoon.bottom, cup.bottom) << "the spoon's handle ends inside its cup";
    EXPECT_LT(spoon.bottom, cup.top);
}

// Scene 12: each tray stands on two legs on the party table: the legs' caps meet the board's
// underside (its bar ends 16 above the bottom of its 90 high picture), their feet stand on the
// table, one under each end of the board; and they travel with the tray as it slides in, frame
// by frame, never left behind.
TEST(DessertResting, AtThePartyEachTrayStandsOnItsLegsOnTheTable) {
    Harness h(true);
    h.load(scene::Finale);
    h.seconds(1);
    const Box table = boxOf(h, "PartyTable");
    const float tableTop = table.top - (table.top - table.bottom) * 26 / 150;
    const auto expectStanding = [&](const std::string& tray) {
        SCOPED_TRACE(tray);
        const Box board = boxOf(h, tray + "Board");
        const float underside = board.bottom + (board.top - board.bottom) * 16 / 90;
        const float middle = (board.left + board.right) / 2;
        const Box left = boxOf(h, tray + "LeftLeg");
        const Box right = boxOf(h, tray + "RightLeg");
        for (const Box& leg : {left, right}) {
            EXPECT_NEAR(leg.top, underside, 0.05f) << "the leg holds the board up";
            EXPECT_NEAR(leg.bottom, tableTop, kOnIt) << "the leg stands on the table";
            EXPECT_GT(leg.left, board.left);
            EXPECT_LT(leg.right, board.right);
        }
        EXPECT_LT(left.right, middle);
        EXPECT_GT(right.left, middle);
        EXPECT_NEAR((left.left + right.right) / 2, middle, 0.01f) << "the legs go with the tray";
    };
    h.click("TubLid");
    for (int frame = 0; frame < 120; ++frame) {
        expectStanding("CreamTray");
        if (::testing::Test::HasFailure()) return;
        h.frame();
    }
    EXPECT_NEAR(h.object("CreamTray").transform().position().x, 0, 0.001f) << "the tray came in";
    expectStanding("ToppingTray");
}

// Scene 8: the piping bags wait above the cone with room between their tops and the top edge
// of the picture (y 5 in world units), turned as they are.
TEST(DessertResting, ThePipingBagsKeepClearOfTheTopEdge) {
    Harness h(true);
    h.load(scene::ChocolateCone);
    h.frame();
    for (const char* bag : {"StrawberryCream", "MangoCream", "GrapeCream"}) {
        SCOPED_TRACE(bag);
        const Box b = boxOf(h, bag);
        const float turn = std::fabs(h.object(bag).transform().eulerAngles().z) * 3.14159265f / 180;
        // The top corner of a turned picture reaches this far above its middle.
        const float reach =
            (b.top - b.bottom) / 2 * std::cos(turn) + (b.right - b.left) / 2 * std::sin(turn);
        EXPECT_LT((b.top + b.bottom) / 2 + reach, 5 - 0.2f);
    }
}
