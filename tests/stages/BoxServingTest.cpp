// The ice-cream box from the tub the child fills and stamps (scene 11) to the tub the child
// tops and feeds to the friend (scene 12): the same tub and prints arrive, the toppings stay
// where the child let go of them until a bite takes them, and the last bite leaves a clean tub.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "StagePlay.h"
#include "scenes/friend/Friend.h"
#include "shell/LoadingScene.h"
#include "shell/SceneIndex.h"
#include "stages/desserts/BoxRecord.h"
#include "stages/desserts/BoxServing.h"
#include "support/Assertions.h"

namespace {

using namespace stage_play;

// Plays two scenes in a row the way a child would, with presses and drags, and checks that what
// was made in the box scene is what the serving scene shows. BoxRecord links the two: the box
// scene writes it, the serving scene reads it, and one test sets it directly. Serving covers the
// second half, and its steps have to run in order: open, lid, cream on each part, toppings, then
// bites. Most waits run the game until a condition holds, with a time limit, because trays, stamps
// and the spoon take time to move.
const std::array<const char*, 3> kFruits{"mango", "strawberry", "grape"};
// The three lists share one index: fruit 0 is the art for flavour 0, which fills part 0.
// Lower-case names appear in sprite paths, capitalised ones in object names, so a change of order
// must be made in all three.
const std::array<const char*, 3> kFlavours{"Mango", "Strawberry", "Grape"};
const std::array<const char*, 3> kParts{"LeftPart", "MiddlePart", "RightPart"};
constexpr float kMouthBob = 0.15f;  // world units: the friend bobs as it idles

// The result refers to the name held by the live image, so use it before anything changes the
// sprite or loads another scene.
const std::string& artOf(Harness& h, const std::string& name) {
    return h.object(name).getComponent<rt::Image>()->sprite.name;
}

bool shownNamed(Harness& h, const std::string& name) {
    // An object that is not found counts as not shown, so this can also ask about pieces that a
    // scene may have left out. An object under a hidden parent is not shown either.
    rt::GameObject* o = h.rt().find(name);
    return o && o->activeInHierarchy();
}

// The box scene played as a child plays it: the three creams, Next, the three stamps.
void fillAndStamp(Harness& h) {
    // Returns right after the last stamp is pressed, while its print may still be on the way, so
    // callers must wait for whatever they need next. A failed ASSERT here leaves only this
    // function; callers have to check for a fatal failure themselves.
    h.load(scene::IceCreamBox);
    for (const char* f : kFlavours) {
        const std::string cream = std::string(f) + "Cream";
        // A press counts only on an interactable button, so each cream waits its turn instead of
        // being clicked straight after the one before.
        ASSERT_TRUE(h.runUntil(
            [&] { return h.object(cream).getComponent<rt::Button>()->interactable; }, 5));
        h.click(cream);
    }
    clickWhenShown(h, "NextButton");
    for (const char* f : kFlavours) {
        const std::string stamp = std::string(f) + "Stamp";
        ASSERT_TRUE(h.runUntil(
            [&] { return h.object(stamp).getComponent<rt::Button>()->interactable; }, 8));
        h.click(stamp);
    }
}

// Plays the box scene as a child: the three creams, Next, the three stamps, Complete.
void fillAndStampTheBox(Harness& h) {
    fillAndStamp(h);
    // Without this check a failure in the first half would go on to wait for a button that cannot
    // appear, and hide the real cause.
    if (testing::Test::HasFatalFailure()) return;
    waitUntilActive(h, "CompleteButton", 8);
    // Each stamp printed the fruit it shows.
    for (std::size_t i = 0; i < kFlavours.size(); ++i) {
        const std::string f = kFlavours[i];
        EXPECT_EQ(artOf(h, f + "StampSign"), std::string("fruit/") + kFruits[i]);
        EXPECT_TRUE(active(h, f + "Print"));
        // The print's art need only contain the fruit's name, while the sign on the stamp must
        // match its path exactly.
        EXPECT_NE(artOf(h, f + "Print").find(kFruits[i]), std::string::npos)
            << artOf(h, f + "Print");
    }
    // The button is shown before it can be pressed, hence a second wait after the one for its
    // appearance.
    waitUntilPressable(h, "CompleteButton", 3);
    h.click("CompleteButton");
    h.frame();
    // Checks only where the button routes to. Tests that go on to the serving load that scene
    // themselves.
    ASSERT_EQ(h.rt().sceneRouting().sceneInd, scene::Finale);
}

// Scene 11 ends with its moment showing the child's own tub as it is then, big: the tub's
// front, its lid and the three prints the child stamped, in their places on the tub one to
// another (the same sizes and offsets, all scaled alike), not a picture of some other box.
TEST(BoxServing, TheBoxSceneEndsShowingTheChildsOwnStampedTubBig) {
    Harness h(true);
    fillAndStamp(h);
    if (HasFatalFailure()) return;
    waitFor(
        h, [&] { return shownNamed(h, "MomentPicture1"); }, 8);
    h.seconds(0.8);  // grown to its whole size
    rt::GameObject& picture = h.object("MomentPicture1");
    // The holder may have no image or an empty one. Art of its own would show a ready-made picture
    // along with the child's pieces.
    const auto* own = picture.getComponent<rt::Image>();
    EXPECT_TRUE(!own || own->sprite.empty()) << "no stock picture under the child's tub";
    std::vector<rt::GameObject*> pieces;
    std::vector<std::string> arts;
    for (rt::Transform* child : picture.transform().children()) {
        pieces.push_back(&child->gameObject());
        arts.push_back(child->gameObject().getComponent<rt::Image>()->sprite.name);
    }
    const std::vector<std::string> tub{"desserts/tub_front", "desserts/tub_lid",
                                       "desserts/print_mango", "desserts/print_strawberry",
                                       "desserts/print_grape"};
    // Compares the order as well as the names, and must stop the test on failure, because the loop
    // below pairs each piece with its scene object by index.
    ASSERT_EQ(arts, tub);
    // Width as it appears in the world: the image's own width times the scale of the object and
    // all its parents. Scene and picture may split size and scale differently and still compare
    // equal.
    const auto sizeOf = [](rt::GameObject& o) {
        return o.getComponent<rt::Image>()->size.x * o.transform().lossyScale().x;
    };
    const std::vector<std::string> inScene{"ClosedTub", "TubLid", "MangoPrint", "StrawberryPrint",
                                           "GrapePrint"};
    // The tub front sets the scale for all the rest. With a fit of 0.5, for example, a print 2
    // units right of the tub in the scene must appear 1 unit right of it in the picture, at half
    // its width.
    const float fit = sizeOf(*pieces[0]) / sizeOf(h.object("ClosedTub"));
    EXPECT_GT(fit, 0.3f) << "shown big";
    const rt::Vec3 tubAt = h.object("ClosedTub").transform().position();
    const rt::Vec3 shownAt = pieces[0]->transform().position();
    // Starts at 1 because piece 0 is the tub front, the measure for the others.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        SCOPED_TRACE(inScene[i]);
        rt::GameObject& real = h.object(inScene[i]);
        EXPECT_NEAR(sizeOf(*pieces[i]), sizeOf(real) * fit, 0.01f);
        const rt::Vec3 want = (real.transform().position() - tubAt) * fit;
        const rt::Vec3 got = pieces[i]->transform().position() - shownAt;
        EXPECT_NEAR(got.x, want.x, 0.01f);
        EXPECT_NEAR(got.y, want.y, 0.01f);
    }
}

// One run of the game with the serving scene in it. The harness exists from the start, so a test
// can first play the box scene in the same run; s is null until open() has been called.
struct Serving {
    Harness h{true};
    BoxServing* s = nullptr;

    void open() {
        h.load(scene::Finale);
        // Belongs to the scene just loaded. After any other load the pointer is stale until open()
        // runs again.
        s = h.rt().findObjectOfType<BoxServing>();
        ASSERT_NE(s, nullptr);
    }
    // Offsets are given in canvas units, 100 to a world unit: {-60, 40} means 0.6 left of the
    // part's position and 0.4 above it.
    rt::Vec3 partAt(int part, rt::Vec3 offsetCanvas = {}) {
        return h.object(kParts[static_cast<std::size_t>(part)]).transform().position() +
               offsetCanvas * 0.01f;
    }
    bool trayIn(const char* tray) {
        // A tray has arrived when its x is within 0.001 of the centre. The result is false if that
        // takes longer than 4 seconds, so callers should assert it.
        return h.runUntil(
            [&] { return std::abs(h.object(tray).transform().position().x) < 0.001f; }, 4);
    }
    void carryTo(const std::string& thing, rt::Vec3 world) {
        // A complete drag. The thing is dropped by the release, so the point given here is where
        // the drop is judged.
        h.pressOn(thing);
        h.dragTo(world, 8);
        h.release();
    }
    // Brings the serving to the point where toppings can be dropped. The topping tray comes only
    // after all three parts have cream, so no part may be skipped; one jar does for all of them.
    void openAndCream() {
        h.frame();
        h.click("TubLid");
        ASSERT_TRUE(trayIn("CreamTray"));
        for (int p = 0; p < 3; ++p) carryTo("GrapeCreamJar", partAt(p));
        ASSERT_TRUE(trayIn("ToppingTray"));
    }
};

TEST(BoxServing, TheTubTheChildFilledAndStampedIsTheOneServedWithItsFruitPrints) {
    Serving t;
    // Uses the serving's own harness, so what the box scene recorded is still there when the
    // serving scene opens.
    fillAndStampTheBox(t.h);
    t.open();
    for (std::size_t i = 0; i < kFlavours.size(); ++i) {
        const std::string f = kFlavours[i];
        SCOPED_TRACE(f);
        EXPECT_TRUE(active(t.h, f + "Print"));
        EXPECT_NE(artOf(t.h, f + "Print").find(kFruits[i]), std::string::npos);
        for (const char* mound : {"Cream1", "Cream2"}) {
            const auto* image = t.h.object(f + mound).getComponent<rt::Image>();
            EXPECT_EQ(image->fillAmount(), 1.f) << "the tub arrives full";
        }
    }
    EXPECT_EQ(artOf(t.h, "OpenTub"), "desserts/tub_back") << "the round tub, not a tray";
    EXPECT_TRUE(active(t.h, "TubLid"));
}

TEST(BoxServing, TheServedTubShowsWhatWasMadeInThisRun) {
    struct Case {
        const char* what;
        BoxRecord record;
        std::array<bool, 3> prints, creams;
    };
    // A record with nothing in it stands for a whole box, so the serving can be opened by itself.
    // In the second case creams follow poured and prints follow stamped, each separately:
    // strawberry has cream but no print, grape a print but no cream.
    const std::vector<Case> cases{
        {"nothing made this run: a whole box", BoxRecord{}, {true, true, true}, {true, true, true}},
        {"two stamped, two poured",
         BoxRecord{.recorded = true, .poured = {true, true, false}, .stamped = {true, false, true}},
         {true, false, true},
         {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Serving t;
        // Set after the harness is made and before the scene loads, since the scene is built from
        // the record it finds then.
        BoxRecord::made() = c.record;
        t.open();
        for (std::size_t i = 0; i < kFlavours.size(); ++i) {
            const std::string f = kFlavours[i];
            EXPECT_EQ(shownNamed(t.h, f + "Print"), c.prints[i]) << f;
            EXPECT_EQ(shownNamed(t.h, f + "Cream1"), c.creams[i]) << f;
        }
    }
}

// A second visit of the box scene begins a new box: what the first visit made is not served
// for it. Here the child fills the whole box once, then comes back, pours strawberry only and
// goes on to the serving.
TEST(BoxServing, ANewVisitOfTheBoxSceneBeginsANewBox) {
    Serving t;
    fillAndStampTheBox(t.h);
    // Entering the box scene again must forget the full box, even though nothing has been poured
    // yet on this visit.
    t.h.load(scene::IceCreamBox);
    ASSERT_TRUE(t.h.runUntil(
        [&] { return t.h.object("StrawberryCream").getComponent<rt::Button>()->interactable; }, 5));
    t.h.click("StrawberryCream");
    // Lets the strawberry pour go on before the scene is left. The visit ends without stamps and
    // without the Complete button, yet the poured cream must be on record.
    t.h.seconds(2);
    t.open();
    for (std::size_t i = 0; i < kFlavours.size(); ++i) {
        const std::string f = kFlavours[i];
        EXPECT_EQ(shownNamed(t.h, f + "Cream1"), f == "Strawberry") << f;
        EXPECT_FALSE(shownNamed(t.h, f + "Print")) << f << ": nothing was stamped this visit";
    }
}

TEST(BoxServing, AToppingStaysWhereItWasDroppedUntilTheBiteThatEatsIt) {
    Serving t;
    t.open();
    t.openAndCream();
    EXPECT_EQ(t.s->stage(), BoxServing::Stage::Toppings);

    // On the left part: a cherry left of its middle (eaten with the part's second bite) and a
    // heart right of it (the first bite takes the scoop's right side).
    const rt::Vec3 cherryAt = t.partAt(0, {-60, 40, 0});
    const rt::Vec3 heartAt = t.partAt(0, {70, 10, 0});
    // The order of these two drops matters: the toppings of a part are listed as they were
    // dropped, and the cherry and heart are fetched by index further down.
    t.carryTo("CherryTopping", cherryAt);
    t.carryTo("HeartTopping", heartAt);
    t.carryTo("StarTopping", t.partAt(0, {0, 0, 0}) + rt::Vec3{0, 6, 0});  // up in the air
    // The star was let go 6 units above the part, well away from the tub, so the count stays at
    // the cherry and the heart.
    EXPECT_EQ(t.s->toppingsOf(0).size(), 2u) << "a drop off the tub is not taken";
    EXPECT_FALSE(active(t.h, "ToppingsDoneButton")) << "two parts have no topping yet";
    t.carryTo("ChipTopping", t.partAt(1, {10, 30, 0}));
    // Let go in the air just above the middle scoop: it settles on the scoop, not in the air.
    const rt::Vec3 above = t.partAt(1, {-40, 135, 0});
    // The drop is 1.35 units above the part's position. It is still accepted: x is kept, and y is
    // brought down to between the scoop's middle and its top edge.
    t.carryTo("StarTopping", above);
    ASSERT_EQ(t.s->toppingsOf(1).size(), 2u);
    const rt::Vec3 settled = t.s->toppingsOf(1)[1]->transform().position();
    const rt::Rect scoop = t.h.object("MiddlePartScoop").getComponent<rt::Image>()->bounds();
    EXPECT_NEAR(settled.x, above.x, 0.02f);
    EXPECT_LT(settled.y, scoop.center.y + scoop.half.y) << "on the scoop";
    EXPECT_GT(settled.y, scoop.center.y);
    t.carryTo("WaferTopping", t.partAt(2, {-20, 50, 0}));
    // Ten chips from x -50 to 40 after one wafer make eleven drops, more than the part accepts.
    // The extra ones must be refused without pushing out earlier toppings.
    for (int i = 0; i < 10; ++i)
        t.carryTo("ChipTopping", t.partAt(2, {10 * static_cast<float>(i) - 50, 0, 0}));
    EXPECT_EQ(t.s->toppingsOf(2).size(), static_cast<std::size_t>(t.s->maxToppingsPerPart))
        << "a full part takes no more";
    waitUntilActive(t.h, "ToppingsDoneButton", 1);

    // Fetched before feeding starts, so that the same two objects can be followed through both
    // bites.
    rt::GameObject* cherry = t.s->toppingsOf(0)[0].get();
    rt::GameObject* heart = t.s->toppingsOf(0)[1].get();
    ASSERT_TRUE(cherry && heart);
    t.h.click("ToppingsDoneButton");

    // Takes one bite and returns once it is counted, which may be before the spoon is back. The
    // next call therefore begins by waiting for the spoon to be pressable again.
    auto feed = [&] {
        ASSERT_TRUE(t.h.runUntil(
            [&] { return t.h.object("Spoon").getComponent<rt::Button>()->interactable; }, 4));
        const int before = t.s->bitesTaken();
        t.h.click("Spoon");
        ASSERT_TRUE(t.h.runUntil([&] { return t.s->bitesTaken() == before + 1; }, 4));
    };
    // Pressing Done changes the stage but must not shift the toppings, so both are compared with
    // their drop points before the first bite.
    EXPECT_TRUE(testing_support::near(cherryAt, cherry->transform().position(), 0.02f));
    EXPECT_TRUE(testing_support::near(heartAt, heart->transform().position(), 0.02f));
    feed();
    EXPECT_FALSE(heart->activeInHierarchy()) << "the first bite took the scoop's right side";
    EXPECT_TRUE(cherry->activeInHierarchy());
    EXPECT_TRUE(testing_support::near(cherryAt, cherry->transform().position(), 0.02f))
        << "still where it was dropped when its bite comes";
    // The part's second bite takes its left side, where the cherry lies 0.6 left of the middle,
    // and with it the rest of the scoop.
    feed();
    EXPECT_FALSE(cherry->activeInHierarchy());
    EXPECT_FALSE(active(t.h, "LeftPartScoop"));
}

TEST(BoxServing, FeedingGoesSpoonBySpoonToACleanTubThenTheWaysOnTakeOnce) {
    struct Case {
        const char* button;
        int takenFirst;  // a way on taken just before the button is pressed, or -1
        int goesTo;
    };
    // The first two cases take each button's own way. In the third a way to the selection is taken
    // just before the home button is pressed, and the press must not change the target.
    for (const Case& c : {Case{"AnotherDessertButton", -1, scene::Selection},
                          Case{"GoHomeButton", -1, scene::MainMenu},
                          Case{"GoHomeButton", scene::Selection, scene::Selection}}) {
        SCOPED_TRACE(std::string(c.button) + " after " + std::to_string(c.takenFirst));
        Serving t;
        t.open();
        t.openAndCream();
        for (int p = 0; p < 3; ++p) t.carryTo("SprinklesTopping", t.partAt(p, {0, 40, 0}));
        t.h.click("ToppingsDoneButton");
        // Leave is ignored until the feeding is finished, whoever calls it. A frame is run because
        // a load that had been accepted would show up only then.
        t.s->Leave(c.goesTo);
        t.h.frame();
        EXPECT_EQ(t.h.rt().activeSceneIndex(), scene::Finale) << "not done yet";

        const int bitesBefore = t.h.audio().audibleStarts("bite");
        // Six bites, two for each of the three parts.
        for (int bite = 0; bite < 6; ++bite) {
            ASSERT_TRUE(t.h.runUntil(
                [&] { return t.h.object("Spoon").getComponent<rt::Button>()->interactable; }, 4))
                << bite;
            t.h.click("Spoon");
            t.h.click("Spoon");  // a second press while the spoon is away does nothing
            // The looks last only a short while, so they are collected while the bite runs instead
            // of read at its end. Chewing counts only after the mouth has opened, which checks the
            // order too.
            bool opened = false, chewed = false, reached = false;
            const rt::Vec3 mouth = scenes::kit::friendMouth(t.h.rt());
            ASSERT_TRUE(t.h.runUntil(
                [&] {
                    const auto look = scenes::kit::friendLook(t.h.rt());
                    opened = opened || look == scenes::kit::FriendLook::MouthOpen;
                    chewed = chewed || (opened && look == scenes::kit::FriendLook::Chewing);
                    const rt::Vec3 bowl = t.h.object("Spoonful").transform().position();
                    // The mouth's position was read once before the bite, while the friend keeps
                    // moving, so the spoonful need only come within the size of that movement.
                    reached = reached || testing_support::near(mouth, bowl, kMouthBob);
                    return !t.s->feeding();
                },
                4));
            EXPECT_TRUE(opened && chewed) << "bite " << bite << ": the mouth opens, then it chews";
            EXPECT_TRUE(reached) << "bite " << bite << ": the spoonful goes to the friend's mouth";
        }
        // Had any second press started a bite of its own, there would be more than six sounds.
        EXPECT_EQ(t.h.audio().audibleStarts("bite") - bitesBefore, 6);
        for (int p = 0; p < 3; ++p) {
            EXPECT_FALSE(active(t.h, std::string(kParts[static_cast<std::size_t>(p)]) + "Scoop"));
            // The cream drains over a short time after the bite, so each mound gets up to a second
            // to reach zero. Part p empties the two mounds of flavour p.
            for (const char* mound : {"Cream1", "Cream2"})
                EXPECT_TRUE(t.h.runUntil(
                    [&] {
                        return t.h.object(std::string(kFlavours[static_cast<std::size_t>(p)]) +
                                          mound)
                                   .getComponent<rt::Image>()
                                   ->fillAmount() == 0;
                    },
                    1))
                    << "a clean tub";
        }
        waitUntilActive(t.h, "FinishPanel", 6);
        // Counted before either way is taken. Exactly one click may follow in every case: the
        // first way taken makes it, and a later press makes neither a click nor a new route.
        const int clicks = t.h.audio().audibleStarts("Clicked");
        if (c.takenFirst >= 0) t.s->Leave(c.takenFirst);
        t.h.click(c.button);
        t.h.frame();
        EXPECT_EQ(t.h.rt().activeSceneIndex(), scene::Loading);
        EXPECT_EQ(t.h.rt().sceneRouting().sceneInd, c.goesTo) << "the first way taken is the one";
        EXPECT_EQ(t.h.audio().audibleStarts("Clicked"), clicks + 1);
    }
}

// Each case removes one object and then plays the serving through to the end. A missing reference
// must cost only its own effect and never block the way to the finish panel.
TEST(BoxServing, AMissingPieceOfTheSceneIsLoggedAndThePlayGoesOnWithoutIt) {
    struct Case {
        const char* gone;
        const char* logged;
    };
    const std::vector<Case> cases{
        {"ServeHint", "missing reference: BoxServing.hint"},
        {"MiddlePartScoop", "missing reference: BoxServing.parts.scoop"},
        {"Spoonful", "missing reference: BoxServing.spoonful"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gone);
        Serving t;
        t.open();
        // Removed after the scene has loaded and before its first frame, so the component has to
        // cope with the gap from the beginning of play.
        t.h.rt().destroy(t.h.object(c.gone));
        t.h.frame();
        t.h.click("TubLid");
        ASSERT_TRUE(t.trayIn("CreamTray"));
        for (int p = 0; p < 3; ++p) t.carryTo("MangoCreamJar", t.partAt(p));
        // A fixed wait in place of a check on the topping tray, so the test does not depend on how
        // the tray behaves when a piece is missing.
        t.h.seconds(2);
        for (int p = 0; p < 3; ++p) t.carryTo("ChipTopping", t.partAt(p));
        t.h.click("ToppingsDoneButton");
        for (int bite = 0; bite < 6; ++bite) {
            // The results of these waits are left unchecked, as bites may run differently without
            // the piece. What counts is the log line and the finish panel at the end.
            t.h.runUntil(
                [&] { return t.h.object("Spoon").getComponent<rt::Button>()->interactable; }, 4);
            t.h.click("Spoon");
            t.h.runUntil([&] { return !t.s->feeding(); }, 4);
        }
        EXPECT_TRUE(t.h.logCount(c.logged) > 0) << c.logged;
        waitUntilActive(t.h, "FinishPanel", 6);
    }
}

}  // namespace
