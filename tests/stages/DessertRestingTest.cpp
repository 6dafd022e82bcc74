// Everything at rest in the dessert scenes stands on something: the cones stand in their stands
// on the counter, the cup and the spoon lie on the counter, and the toppings sit on the scoops.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "StagePlay.h"
#include "runtime/Image.h"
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
