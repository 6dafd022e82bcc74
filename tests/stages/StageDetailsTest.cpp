// Details of scenes 3 to 7 a child would notice if they broke: how long the vans take to
// arrive, which buttons click, where each prop arrives, the pieces' place among their new
// parent's children and how long each piece takes to fade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FruitProcessingPlay.h"
#include "engine/DrawList.h"
#include "shell/SceneIndex.h"

namespace {

using namespace stage_play;

// Counts the events of a clip that really started. The list keeps growing, so a test clears the
// audio just before the action it wants to count.
int starts(Harness& h, const std::string& clip) {
    int n = 0;
    for (const auto& e : h.audio().events()) n += e.started && e.clip == clip ? 1 : 0;
    return n;
}

TEST(StageDetails, EachVanDrivesInOverOnePointSixSecondsAndItsNextButtonClicks) {
    struct Case {
        int scene;
        const char* van;
        const char* goods[3];
    };
    const Case cases[] = {
        {scene::FruitDelivery, "FruitVanBody", {"Grapes", "Magoes", "Strawberries"}},
        {scene::MilkDelivery, "MilkVanBody", {"Essence", "Bottles", "Milk Packs"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(scene::name(c.scene));
        Harness h(true);
        h.load(c.scene);
        // Exact equality is meant: the wait ends on the frame where the van lands on 220, not when
        // it comes near. The time runs from the end of the load.
        const double arrived = waitFor(
            h, [&] { return h.object(c.van).transform().localPosition().x == 220; }, 3);
        EXPECT_NEAR(arrived, 1.6, kFrameSlack);
        for (const char* good : c.goods) {
            drop(h, good, "van");
            // Lets one good be dealt with before the next is picked up.
            h.seconds(1.3);
        }
        waitUntilActive(h, "NextButton", 4);
        // Being shown is not enough: the button is enabled later than it appears, and a click
        // before that would do nothing.
        waitUntilPressable(h, "NextButton", 3);
        h.audio().clear();
        h.click("NextButton");
        EXPECT_EQ(starts(h, "Clicked"), 1);
    }
}

TEST(StageDetails, ThePropsArriveAtTheirSpots) {
    // Each position is read as soon as its prop is ready, before the next step carries the prop
    // away.
    FruitPlay p(scene::Strawberry);
    const auto localX = [&](const char* name) {
        return p.h.object(name).transform().localPosition().x;
    };
    p.washing();
    p.h.click("WashDoneButton");
    p.basketReady();
    EXPECT_NEAR(localX("basket"), -280, 1e-3);
    EXPECT_EQ(p.canvasOrder(p.h.object("basket")), 0) << "under the pieces until it tips";
    p.basketOntoCutter();
    p.cut();
    p.h.click("CuttingDoneButton");
    p.milkReady();
    EXPECT_NEAR(localX("Milk"), -487, 1e-3);
    p.milkIntoBowl();
    p.essenceReady();
    EXPECT_NEAR(localX("Essence"), 427, 1e-3);
}

TEST(StageDetails, TheWashingPiecesGoFirstAmongTheirNewParentsChildren) {
    FruitPlay p(scene::Strawberry);
    // Checks membership, not order: each of the eight pieces must be somewhere in child slots 0 to
    // 7. As the pieces are distinct, together they fill those slots and no other child can stand
    // before them.
    const auto firstEight = [&](const char* parent) {
        const rt::Transform& t = p.h.object(parent).transform();
        for (std::size_t k = 0; k < 8; ++k) {
            bool found = false;
            for (int i = 0; i < 8; ++i) found = found || t.child(i) == &p.piece(k).transform();
            EXPECT_TRUE(found) << "piece " << k << " among the first eight children of " << parent;
        }
    };
    p.netArrives();
    p.netOntoTrolley();
    // Waits for piece 0 alone, so the check that follows also needs the other seven to have moved
    // by the same frame. The result is not tested here; if the piece never moves, firstEight
    // fails.
    p.h.runUntil([&] { return p.piece(0).transform().isChildOf(p.h.object("net").transform()); },
                 1);
    firstEight("net");
    p.washingJumpsEnd();
    p.netIntoContainer();
    p.h.runUntil(
        [&] { return p.piece(0).transform().isChildOf(p.h.object("container").transform()); }, 2);
    firstEight("container");
}

TEST(StageDetails, DoneButtonsClickAndCutDoneStopsTheMachine) {
    FruitPlay p(scene::Strawberry);
    p.washing();
    p.h.audio().clear();
    p.h.click("WashDoneButton");
    EXPECT_EQ(starts(p.h, "Clicked"), 1) << "wash done";
    p.basketReady();
    p.basketOntoCutter();
    p.cut();
    // The machine stops with the first puree fade; start it again to see cut-done stop it.
    for (auto* s : p.h.rt().findObjectsOfType<rt::AudioSource>())
        if (s->clip.name == "machine") s->play();
    // Without a running machine the final check would pass whatever the button did.
    ASSERT_TRUE(p.playing("machine"));
    p.h.audio().clear();
    p.h.click("CuttingDoneButton");
    EXPECT_EQ(starts(p.h, "Clicked"), 1) << "cut done";
    EXPECT_FALSE(p.playing("machine"));
}

TEST(StageDetails, EachCuttingPieceFadesOutOverOneAndAHalfSeconds) {
    FruitPlay p(scene::Strawberry);
    p.washing();
    p.h.click("WashDoneButton");
    p.basketReady();
    p.basketOntoCutter();
    rt::Image& image = *p.cuttingPiece(5).getComponent<rt::Image>();
    // A piece stops taking the pointer when its fade begins, so this moment is the start of the
    // measured time. The 12 s limit covers the pieces cut before it.
    ASSERT_TRUE(p.h.runUntil([&] { return !image.raycastTarget; }, 12));
    const double fading = waitFor(
        p.h, [&] { return image.color.a == 0; }, 3);
    // The slack is a frame and a half, 0.025 s, so 1.475 s to 1.525 s passes.
    EXPECT_NEAR(fading, 1.5, kFrameSlack);
}

TEST(StageDetails, TheWaterSplashesAsTheNetGoesIntoTheTub) {
    FruitPlay p(scene::Strawberry);
    const auto* splash = p.h.object("Splash").getComponent<rt::ParticleSystem>();
    p.netArrives();
    p.netOntoTrolley();
    p.washingJumpsEnd();
    // By now the net has been on the trolley and the washing jumps are over, so a splash wrongly
    // tied to either would show.
    EXPECT_FALSE(splash->isPlaying()) << "not for the trolley";
    p.netIntoContainer();
    EXPECT_TRUE(splash->isPlaying());
}

// What draws over what (back to front, as the window draws it): the fireworks over the wipe
// that starts as they burst, and the washed fruit over the basket and the cutting panel.
TEST(StageDetails, TheFireworksDrawOverTheWipeAndTheFruitOverTheBasket) {
    FruitPlay p(scene::Strawberry);
    p.washing();
    p.h.click("WashDoneButton");
    // The list is taken before the basket is carried to the cutter, while it still lies under the
    // pieces.
    p.basketReady();
    std::vector<rt::DrawItem> items;
    rt::collectDrawList(p.h.rt().world(), items);
    // Returns the position of the first item with this name and kind; a higher position is drawn
    // later and so on top. A missing item gives -1, which the fruit would pass as greater than, so
    // the explicit failure is what catches a basket or background that is not drawn.
    const auto place = [&](const std::string& name, rt::DrawKind kind) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].kind == kind && items[i].component->gameObject().name() == name)
                return static_cast<int>(i);
        ADD_FAILURE() << name << " is not drawn";
        return -1;
    };
    const int fruit = place(p.cuttingPiece(0).name(), rt::DrawKind::Image);
    EXPECT_GT(fruit, place("basket", rt::DrawKind::Image));
    EXPECT_GT(fruit, place("CuttingPanelBackground", rt::DrawKind::Image));
    // Both must be in the list already at this step, although the burst comes at the end of the
    // scene.
    EXPECT_GT(place("Fireworks", rt::DrawKind::Particles), place("CutScene", rt::DrawKind::Image));
}

}  // namespace
