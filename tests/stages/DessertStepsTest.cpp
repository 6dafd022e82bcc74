// The press-by-press desserts (the cone, the cup) played through their buttons (serving the box:
// BoxServingTest.cpp): the main path of each scene, presses made twice or out of turn, the child's
// choices (creams, toppings and where they go) and the dessert eaten as it was made.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "StagePlay.h"
#include "engine/Image.h"
#include "interaction/HintHand.h"
#include "scenes/effects/Stickers.h"
#include "scenes/friend/Friend.h"
#include "services/Preferences.h"
#include "shell/LoadingScene.h"
#include "shell/SceneIndex.h"
#include "stages/desserts/DessertSteps.h"
#include "stages/desserts/ToppingBoard.h"
#include "support/Assertions.h"

namespace {

using namespace stage_play;

// Canvas points: the scenes lay out their desserts in canvas units, 100 to a world unit.
rt::Vec3 world(rt::Vec3 canvas) {
    return canvas * 0.01f;
}

struct Dessert {
    Harness h{true};
    DessertSteps* d = nullptr;
    int presses = 0;

    explicit Dessert(int scene) {
        h.load(scene);
        d = h.rt().findObjectOfType<DessertSteps>();
        EXPECT_NE(d, nullptr);
    }
    std::size_t phaseCount() const { return d->phases.size(); }
    const DessertSteps::Step& step(int phase, int step) const {
        return d->phases[static_cast<std::size_t>(phase)].steps[static_cast<std::size_t>(step)];
    }
    std::string buttonOf(int phase, int s) const {
        return step(phase, s).button.get()->gameObject().name();
    }
    bool waitForOffer(double limit = 8) {
        return h.runUntil([&] { return d->offering(); }, limit);
    }
    // Carries a topping from its tray and lets go at a world point.
    void putOn(const std::string& topping, rt::Vec3 at) {
        h.pressOn(topping);
        h.dragTo(at);
        h.release();
    }
    // Takes the offered step as a child would: a choice in turn among its things, or a topping
    // on the dessert and then the way on.
    void pressNext() {
        ASSERT_TRUE(waitForOffer()) << "phase " << d->phase() << " step " << d->step();
        const DessertSteps::Step& st = step(d->phase(), d->step());
        ++presses;
        if (!st.choices.empty()) {
            const auto& pick = st.choices[static_cast<std::size_t>(presses) % st.choices.size()];
            h.click(pick.button.get()->gameObject().name());
            return;
        }
        if (!st.button.get()->gameObject().activeInHierarchy()) {
            auto* board = h.rt().findObjectOfType<ToppingBoard>();
            ASSERT_NE(board, nullptr) << "a hidden way on waits for a topping";
            rt::GameObject& top = *board->parts.back().part.get();
            putOn(board->sources.front().thing.get()->name(), top.transform().position());
            ASSERT_TRUE(st.button.get()->gameObject().activeInHierarchy());
        }
        h.click(buttonOf(d->phase(), d->step()));
    }
    int totalSteps() const {
        int n = 0;
        for (const auto& p : d->phases) n += static_cast<int>(p.steps.size());
        return n;
    }
    // Plays the scoops and the toppings, up to the first bite being offered.
    void playToEating() {
        for (std::size_t i = 0; i < d->phases[0].steps.size() + d->phases[1].steps.size(); ++i)
            pressNext();
        ASSERT_TRUE(h.runUntil([&] { return d->phase() == 2 && d->offering(); }, 10));
    }
    std::string art(const std::string& name) {
        return h.object(name).getComponent<rt::Image>()->sprite.name;
    }
};

struct SceneCase {
    int scene;
    std::vector<const char*> panels;                // of the phases, in order
    std::vector<std::pair<const char*, int>> ways;  // finishing buttons and where they go
};

const std::vector<SceneCase>& sceneCases() {
    static const std::vector<SceneCase> cases{
        {scene::Cone,
         {"ScoopPanel", "ToppingPanel", "EatPanel"},
         {{"CompleteButton", scene::Selection}}},
        {scene::IceCreamCup,
         {"ScoopPanel", "FruitPanel", "EatPanel"},
         {{"CompleteButton", scene::Selection}}},
    };
    return cases;
}

TEST(DessertScenes, EachIsPlayedStepByStepToItsFinishAndLeavesThroughTheLoadingScreen) {
    for (const SceneCase& c : sceneCases())
        for (const auto& [button, target] : c.ways) {
            SCOPED_TRACE(std::string(scene::name(c.scene)) + " " + button);
            Dessert s(c.scene);
            ASSERT_EQ(s.phaseCount(), c.panels.size());
            s.h.frame();
            // A first phase without a tray offers its first step at once.
            const rt::Button* offered = s.d->offering() ? s.step(0, 0).button.get() : nullptr;
            for (std::size_t p = 0; p < s.phaseCount(); ++p) {
                for (const auto& st : s.d->phases[p].steps) {
                    if (st.button.get() != offered) {
                        EXPECT_FALSE(st.button.get()->interactable) << "locked until offered";
                    }
                    for (const auto& choice : st.choices)
                        EXPECT_FALSE(choice.button.get()->interactable) << "locked until offered";
                }
                EXPECT_EQ(active(s.h, c.panels[p]), p == 0) << c.panels[p];
            }
            EXPECT_FALSE(active(s.h, s.d->Finish.get()->name()));

            for (std::size_t p = 0; p < s.phaseCount(); ++p) {
                for (std::size_t i = 0; i < s.d->phases[p].steps.size(); ++i) {
                    s.pressNext();
                    EXPECT_EQ(s.d->step(), static_cast<int>(i));
                    EXPECT_FALSE(s.d->offering()) << "the show runs";
                }
                // The phase ends: ribbons and "wow" once; then the wipe to the next panel.
                EXPECT_TRUE(s.h.runUntil(
                    [&] { return s.h.audio().audibleStarts("wow") == static_cast<int>(p) + 1; },
                    5));
                if (p + 1 < s.phaseCount()) {
                    EXPECT_TRUE(s.h.runUntil([&] { return !active(s.h, "SettingsButton"); }, 4))
                        << "the settings button is hidden while the wipe runs";
                    EXPECT_TRUE(s.h.runUntil([&] { return active(s.h, c.panels[p + 1]); }, 4));
                    EXPECT_FALSE(active(s.h, c.panels[p]));
                }
            }
            EXPECT_EQ(s.presses, s.totalSteps());
            waitUntilActive(s.h, s.d->Finish.get()->name(), 8);
            EXPECT_TRUE(s.d->finished());
            EXPECT_TRUE(active(s.h, "SettingsButton"));

            s.h.click(button);
            s.h.frame();
            EXPECT_EQ(s.h.rt().activeSceneIndex(), scene::Loading);
            EXPECT_EQ(s.h.rt().sceneRouting().sceneInd, target);
        }
}

TEST(DessertScenes, APressMadeTwiceTakesOneStep) {
    Dessert s(scene::Cone);
    ASSERT_TRUE(s.waitForOffer());
    s.h.click("StrawberryTub");
    s.h.click("StrawberryTub");
    s.h.click("MangoTub");  // another choice, while the first scoop comes
    s.d->Press(0, 0);       // straight to the handler, as a second binding would
    s.h.seconds(0.2);
    EXPECT_EQ(s.d->step(), 0) << "the first scoop's show is still running";
    EXPECT_EQ(s.h.audio().audibleStarts("cream"), 1);
    ASSERT_TRUE(s.waitForOffer());
    EXPECT_EQ(s.d->step(), 1);
    EXPECT_TRUE(active(s.h, "Scoop1"));
    EXPECT_EQ(s.art("Scoop1"), "desserts/scoop_strawberry");
    EXPECT_FALSE(active(s.h, "Scoop2"));
}

TEST(DessertScenes, APressBeforeItsTurnDoesNothing) {
    Dessert s(scene::Cone);
    s.h.click("StrawberryTub");  // before the tray has arrived
    EXPECT_EQ(s.h.audio().audibleStarts("Clicked"), 0);
    ASSERT_TRUE(s.waitForOffer());
    s.d->Press(0, 2);  // straight to the handlers, out of turn
    s.d->Press(2, 0);
    s.h.seconds(1.5);
    EXPECT_EQ(s.d->step(), 0);
    EXPECT_TRUE(s.d->offering());
    EXPECT_FALSE(active(s.h, "Scoop1"));
    EXPECT_EQ(s.h.audio().audibleStarts("Clicked"), 0);
    EXPECT_TRUE(active(s.h, "StrawberryTubHint")) << "one hint shows what comes next";
    EXPECT_FALSE(active(s.h, "GrapeTubHint"));
    EXPECT_FALSE(active(s.h, "MangoTubHint"));
}

// Every cream is a good choice for every scoop, the same one again too: each scoop shows the
// cream it was filled with, and its tub keeps its colours while it waits.
TEST(DessertScenes, EachScoopTakesTheCreamTheChildPicks) {
    const struct {
        int scene;
        std::vector<const char*> tubs;
        std::vector<const char*> creams;
    } cases[] = {
        {scene::Cone, {"GrapeTub", "GrapeTub", "MangoTub"}, {"grape", "grape", "mango"}},
        {scene::IceCreamCup,
         {"MangoTub", "StrawberryTub", "GrapeTub"},
         {"mango", "strawberry", "grape"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(scene::name(c.scene));
        Dessert s(c.scene);
        for (std::size_t i = 0; i < c.tubs.size(); ++i) {
            ASSERT_TRUE(s.waitForOffer());
            for (const char* tub : {"StrawberryTub", "MangoTub", "GrapeTub"})
                EXPECT_TRUE(s.h.object(tub).getComponent<rt::Button>()->interactable) << tub;
            s.h.click(c.tubs[i]);
        }
        ASSERT_TRUE(s.h.runUntil([&] { return s.d->phase() == 1; }, 8));
        for (std::size_t i = 0; i < c.creams.size(); ++i) {
            const std::string scoop = "Scoop" + std::to_string(i + 1);
            EXPECT_EQ(s.art(scoop), std::string("desserts/scoop_") + c.creams[i]) << scoop;
        }
        EXPECT_EQ(s.h.object("GrapeTubPicture").getComponent<rt::Image>()->color,
                  rt::Color::white())
            << "a used tub keeps its colours";
    }
}

// The child's own toppings stay where they were dropped, on the scoop under them, up to the
// moment that scoop is eaten; a drop beside the dessert sticks nothing, and the topping is
// back on its tray for the next.
TEST(DessertScenes, AToppingSticksWhereItIsDroppedUntilItIsEaten) {
    const struct {
        int scene;
        const char* topping;
        rt::Vec3 at;  // canvas units
        const char* scoop;
        const char* done;
    } cases[] = {
        {scene::Cone, "HeartTopping", {260, 150, 0}, "Scoop2", "ToppingTrayDone"},
        {scene::IceCreamCup, "CherryTopping", {190, 30, 0}, "Scoop1", "FruitTrayDone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(scene::name(c.scene));
        Dessert s(c.scene);
        for (int i = 0; i < 3; ++i) s.pressNext();
        ASSERT_TRUE(s.h.runUntil([&] { return s.d->phase() == 1 && s.d->offering(); }, 10));
        const rt::Vec3 home = s.h.object(c.topping).transform().position();
        EXPECT_FALSE(active(s.h, c.done)) << "nothing on the dessert yet";
        const std::string hint = std::string(c.done).substr(0, std::strlen(c.done) - 4) + "Hint";
        ASSERT_TRUE(active(s.h, hint)) << "a hint shows how to put a topping on";
        EXPECT_EQ(s.h.object(hint).getComponent<HintHand>()->shownGesture(), HintGesture::Drag);

        s.putOn(c.topping, world({-100, 300, 0}));  // on the wall
        EXPECT_FALSE(active(s.h, c.done));
        EXPECT_TRUE(
            testing_support::near(s.h.object(c.topping).transform().position(), home, 1e-3f))
            << "back on its tray";

        s.putOn(c.topping, world(c.at));
        ASSERT_TRUE(active(s.h, c.done));
        EXPECT_FALSE(active(s.h, hint)) << "the way on's own tap hint takes over";
        s.h.seconds(0.5);
        rt::Transform* stuck =
            s.h.object(c.scoop).transform().find(std::string(c.scoop) + "Topping1");
        ASSERT_NE(stuck, nullptr) << "on the scoop it was dropped on";
        EXPECT_TRUE(
            testing_support::near(s.h.object(c.topping).transform().position(), home, 1e-3f));

        s.h.click(c.done);
        ASSERT_TRUE(s.h.runUntil([&] { return s.d->phase() == 2 && s.d->offering(); }, 10));
        EXPECT_TRUE(stuck->gameObject().activeInHierarchy());
        EXPECT_TRUE(testing_support::near(stuck->position(), world(c.at), 0.02f))
            << "where it was dropped, when the eating begins";
        EXPECT_EQ(stuck->gameObject().getComponent<rt::Image>()->sprite.name,
                  s.h.object(c.topping).getComponent<rt::Image>()->sprite.name);
    }
}

// The cone is eaten from the top down, a bite out of each scoop at a time: a scoop shows its
// bitten pictures and then is gone, the waffle last; the stand is left and the friend chews at
// every bite. A press while a bite is on its way counts nothing.
TEST(DessertScenes, EachBiteTakesABiteOutOfTheConeFromTheTopDown) {
    Dessert s(scene::Cone);
    s.playToEating();
    std::vector<std::string> creams;
    for (const char* scoop : {"Scoop1", "Scoop2", "Scoop3"}) creams.push_back(s.art(scoop));
    const struct {
        const char* part;
        std::string after;  // the part's picture after the bite; empty: gone
    } bites[] = {
        {"Scoop3", creams[2] + "_bite1"},
        {"Scoop3", creams[2] + "_bite2"},
        {"Scoop3", ""},
        {"Scoop2", creams[1] + "_bite1"},
        {"Scoop2", creams[1] + "_bite2"},
        {"Scoop2", ""},
        {"Scoop1", creams[0] + "_bite1"},
        {"Scoop1", creams[0] + "_bite2"},
        {"Scoop1", ""},
        {"Waffle", "desserts/cone_bite1"},
        {"Waffle", ""},
    };
    int bitesHeard = 0;
    for (const auto& b : bites) {
        SCOPED_TRACE(std::string(b.part) + " -> " + (b.after.empty() ? "gone" : b.after));
        s.pressNext();
        s.h.click("ConeBite");  // while the bite's show runs
        EXPECT_EQ(s.h.audio().audibleStarts("bite"), ++bitesHeard);
        bool chewed = false;
        ASSERT_TRUE(s.h.runUntil(
            [&] {
                chewed =
                    chewed || scenes::kit::friendLook(s.h.rt()) == scenes::kit::FriendLook::Chewing;
                // the next bite, or the phase is over
                return s.d->offering() || s.d->step() == static_cast<int>(std::size(bites));
            },
            4));
        EXPECT_TRUE(chewed);
        if (b.after.empty())
            EXPECT_FALSE(active(s.h, b.part));
        else
            EXPECT_EQ(s.art(b.part), b.after);
    }
    EXPECT_TRUE(active(s.h, "ConeStand")) << "a clean stand is left";
    waitUntilActive(s.h, "CompleteButton", 8);
    EXPECT_EQ(s.h.audio().audibleStarts("bite"), 11);
}

// The last spoonful leaves a clean cup; then the reward: the cup's sticker is kept, and the
// way back shows only once the celebration is over.
TEST(DessertScenes, TheLastSpoonfulLeavesACleanCupAndEarnsItsSticker) {
    Dessert s(scene::IceCreamCup);
    s.playToEating();
    const std::size_t spoonfuls = s.d->phases[2].steps.size();
    EXPECT_EQ(spoonfuls, 9u) << "three spoonfuls of each scoop";
    for (std::size_t i = 0; i < spoonfuls; ++i) s.pressNext();
    ASSERT_TRUE(s.h.runUntil([&] { return s.h.rt().find("Celebration") != nullptr; }, 8));
    for (const char* scoop : {"Scoop1", "Scoop2", "Scoop3"}) EXPECT_FALSE(active(s.h, scoop));
    EXPECT_TRUE(active(s.h, "Cup"));
    EXPECT_FALSE(active(s.h, "CompleteButton")) << "not during the celebration";
    EXPECT_TRUE(scenes::stickers::earned(s.h.rt().prefs(), "Cup"));
    waitUntilActive(s.h, "CompleteButton", 5);
}

TEST(DessertScenes, TheWayOnIsTakenOnceAndNotBeforeTheDessertIsDone) {
    Dessert s(scene::IceCreamCup);
    s.d->Leave(scene::MainMenu);
    s.h.frame();
    EXPECT_EQ(s.h.rt().activeSceneIndex(), scene::IceCreamCup) << "not done yet";
    for (int i = 0; i < s.totalSteps(); ++i) s.pressNext();
    waitUntilActive(s.h, s.d->Finish.get()->name(), 8);
    const int clicks = s.h.audio().audibleStarts("Clicked");
    s.d->Leave(scene::Selection);
    s.d->Leave(scene::MainMenu);
    EXPECT_EQ(s.h.rt().sceneRouting().sceneInd, scene::Selection);
    EXPECT_EQ(s.h.audio().audibleStarts("Clicked"), clicks + 1);
    EXPECT_FALSE(s.h.object("CompleteButton").getComponent<rt::Button>()->interactable);
}

TEST(DessertScenes, TheSettingsPanelHoldsAStepUntilItCloses) {
    Dessert s(scene::IceCreamCup);
    s.pressNext();
    s.h.click("SettingsButton");
    ASSERT_TRUE(active(s.h, "SettingPanel"));
    s.h.seconds(5);
    EXPECT_FALSE(s.d->offering()) << "the scoop's show stands still";
    EXPECT_EQ(s.d->step(), 0);
    s.h.click("SettingCloseButton");
    ASSERT_TRUE(s.waitForOffer(2));
    EXPECT_EQ(s.d->step(), 1);
}

TEST(DessertScenes, AMissingWipeIsLoggedAndThePhasesStillChange) {
    Dessert s(scene::IceCreamCup);
    s.d->CutScene = nullptr;
    for (int i = 0; i < 3; ++i) s.pressNext();
    ASSERT_TRUE(s.h.runUntil([&] { return active(s.h, "FruitPanel"); }, 6));
    EXPECT_TRUE(s.h.logged("missing reference: DessertSteps.CutScene"));
    EXPECT_FALSE(active(s.h, "ScoopPanel"));
    EXPECT_TRUE(s.waitForOffer());
    EXPECT_EQ(s.d->phase(), 1);
}

}  // namespace

namespace {

// A topping let go over a part that is gone sticks nothing, and the way on stays hidden.
TEST(DessertScenes, AToppingOverAPartThatIsGoneSticksNothing) {
    Dessert s(scene::Cone);
    for (int i = 0; i < 3; ++i) s.pressNext();
    ASSERT_TRUE(s.h.runUntil([&] { return s.d->phase() == 1 && s.d->offering(); }, 10));
    const rt::Vec3 at = s.h.object("Scoop3").transform().position();
    s.h.rt().destroy(s.h.object("Scoop3"));
    s.h.frame();
    s.putOn("CherryTopping", at + rt::Vec3{0, 0.3f, 0});
    EXPECT_FALSE(active(s.h, "ToppingTrayDone"));
    EXPECT_EQ(s.h.rt().findObjectOfType<ToppingBoard>()->stuck(), 0);
}

}  // namespace

namespace {

// A topping let go low on a scoop in the cup, where the cup's front hides it, sits on the
// scoop just above the rim instead (the rim is 90 canvas units above the cup's middle).
TEST(DessertScenes, AToppingDroppedIntoTheCupSitsAboveItsRim) {
    Dessert s(scene::IceCreamCup);
    for (int i = 0; i < 3; ++i) s.pressNext();
    ASSERT_TRUE(s.h.runUntil([&] { return s.d->phase() == 1 && s.d->offering(); }, 10));
    const float rim = s.h.object("Cup").transform().position().y + 0.9f;
    const rt::Vec3 low = s.h.object("Scoop1").transform().position() + rt::Vec3{0, -0.45f, 0};
    ASSERT_LT(low.y, rim);
    s.putOn("GrapePieces", low);
    rt::Transform* stuck = s.h.object("Scoop1").transform().find("Scoop1Topping1");
    ASSERT_NE(stuck, nullptr);
    EXPECT_GT(stuck->position().y, rim);
    EXPECT_NEAR(stuck->position().x, low.x, 0.01f) << "only lifted, not moved aside";
}

}  // namespace
