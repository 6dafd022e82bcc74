// The memory match (scene 13) played with the pointer: the intro, turning cards, pairs and
// mismatches, the time bar counted per frame, the time-out and the win, and the ways out.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "minigames/Check.h"
#include "services/Preferences.h"
#include "shell/LoadingScene.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// The board as the scene deals it, and the game's timings as a child sees them.
constexpr int kCards = 14;
// Half of kCards, as each face is dealt to two cards; the deal test counts this many different
// faces.
constexpr int kPairs = 7;                 // seven pairs win
// faceUp() compares with exactly this value, so the tests see the moment the back's order changes,
// which comes in the middle of a turn and not at its end.
constexpr int kFaceUpOrder = -1;          // the back's sorting order while the face shows
constexpr float kBarStartWidth = 5.39f;   // the time bar at the start, in world units
// With all 14 cards the bar loses 14 * 9e-5 = 0.00126 a frame, so 5.39 lasts about 4278 frames, or
// 71.3 s at 60 frames a second. Time limits of 75 s in the tests below come from this.
constexpr float kBarStepPerCard = 9e-5f;  // what each card takes from it every frame
constexpr double kHalfTurn = 0.15;        // a card turns in 0.3 s: two halves
constexpr double kMismatchShows = 0.4;    // a mismatched pair stays open this long
constexpr double kFailAfter = 0.5;        // the failure panel, after the time has run out
// Two and a half frames, about 0.042 s: enough for an effect that is seen a frame or two late, yet
// far below the shortest timing checked, the 0.15 s half turn.
constexpr double kSlack = 2.5 / 60;       // frames between a step's cause and its effect

// Helpers shared by the tests. They act through the pointer and read the outcome from the scene's
// objects and from the static counters of Check. Those counters outlive a harness, so a test
// relies on loading the scene to start them afresh.
class MemoryMatch : public ::testing::Test {
protected:
    // Opens the board and runs its first frame (the intro starts).
    void open() {
        h_.load(scene::MemoryMatch);
        h_.frame();
    }
    // Leaves the board unlocked with about 2 s of the bar already used. A failed ASSERT in a
    // helper ends only the helper, so the calling test still runs on.
    void skipIntro() {
        open();
        ASSERT_TRUE(h_.runUntil([&] { return !shown("PopUp"); }, 3));
    }

    // Card numbers start at 1, so the valid names run from Card1 to Card14.
    static std::string card(int i) { return "Card" + std::to_string(i); }
    std::vector<std::string> cards() {
        std::vector<std::string> out;
        for (int i = 1; i <= kCards; ++i) out.push_back(card(i));
        return out;
    }
    // Looks among inactive objects too and then asks for the whole hierarchy, so a panel whose
    // parent is off counts as hidden. A name that is not found also gives false, so a misspelt
    // name would pass an EXPECT_FALSE.
    bool shown(const std::string& name) {
        const rt::GameObject* o = h_.rt().findIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    // Null once the card's pair has been found, which the tests use to tell cards still in play
    // from finished ones.
    rt::BoxCollider2D* collider(const std::string& name) {
        return h_.object(name).getComponent<rt::BoxCollider2D>();
    }
    // False both for a locked card, whose collider is disabled, and for a found one, which has no
    // collider. Use collider() where the two must be told apart.
    bool pressable(const std::string& name) {
        const rt::BoxCollider2D* c = collider(name);
        return c && c->enabled();
    }
    bool faceUp(const std::string& name) {
        return h_.object(name).getComponent<rt::SpriteRenderer>()->sortingOrder == kFaceUpOrder;
    }
    float scaleX(const std::string& name) { return h_.object(name).transform().localScale().x; }
    // The face is known by the sprite name on a separate object, Card3Picture for Card3. It can be
    // read while the card is face down, which is how the tests find pairs without turning
    // anything.
    std::string face(const std::string& name) {
        return h_.object(name + "Picture").getComponent<rt::SpriteRenderer>()->sprite.name;
    }
    // Needs both pictures to exist, so call it before a test destroys one. On failure it returns
    // the card itself, since a function with a return value cannot use ASSERT.
    std::string twinOf(const std::string& name) {
        for (const std::string& other : cards())
            if (other != name && face(other) == face(name)) return other;
        ADD_FAILURE() << "no twin for " << name;
        return name;
    }
    // Takes the first card in number order with another face and does not check whether that card
    // is still in play, so after a found pair the result may be a finished card.
    std::string differentFrom(const std::string& name) {
        for (const std::string& other : cards())
            if (face(other) != face(name)) return other;
        ADD_FAILURE() << "every card shows " << face(name);
        return name;
    }
    float barWidth() { return h_.object("TimeBar").getComponent<rt::SpriteRenderer>()->size.x; }
    double now() { return h_.rt().time().unscaledTime; }

    // A finger on the card and off it again: two frames. Works on a locked card too.
    void tap(const std::string& name) {
        const rt::Vec3 at = h_.object(name).transform().position();
        h_.pressAt(at);
        h_.releaseAt(at);
    }
    // Turns a card and waits for its turn to end.
    void turn(const std::string& name) {
        // doCheck counts the cards turned in the current try: 1, then 2, then back to 0 at the
        // pair check a frame later. Waiting for one more than before works for either card of a
        // try.
        const int before = Check::doCheck;
        tap(name);
        ASSERT_TRUE(h_.runUntil([&] { return Check::doCheck == before + 1; }, 1)) << name;
    }
    // Needs an unlocked board with no try begun, or the first card here would complete the earlier
    // try. The second card is only tapped, and the wait is on the match count, because doCheck
    // falls back to 0 when the pair is checked.
    void findPair(const std::string& name) {
        const int before = Check::numberOfMatches;
        const std::string twin = twinOf(name);
        turn(name);
        tap(twin);
        ASSERT_TRUE(h_.runUntil([&] { return Check::numberOfMatches == before + 1; }, 1)) << name;
    }
    // The collider is looked up anew for each name, so a card whose twin came earlier is skipped.
    // From a full board, 14 names lead to seven calls of findPair.
    void findEveryPair() {
        for (const std::string& name : cards())
            if (collider(name)) findPair(name);
    }
    bool arrive(int scene, double limit = 6) {
        return h_.runUntil([&] { return h_.rt().activeSceneIndex() == scene; }, limit);
    }

    // A new fixture object, and so a new harness with its clock, is made for each test. Tests that
    // loop over cases build their own harness inside the loop instead.
    Harness h_{true};
};

// The lock and the bar are independent: the cards refuse presses for the 2 s of the intro, but the
// time already runs.
TEST_F(MemoryMatch, DuringTheIntroNoCardTakesAPressWhileTheBarAlreadyShrinks) {
    open();
    EXPECT_TRUE(shown("PopUp"));
    for (const std::string& name : cards()) EXPECT_FALSE(pressable(name)) << name;
    EXPECT_LT(Check::barDecrement, kBarStartWidth);
    EXPECT_FLOAT_EQ(barWidth(), Check::barDecrement);

    // The tap falls in the middle of the intro. The 0.4 s after it is longer than a whole turn of
    // 0.3 s, so a turn started by mistake would have ended and been counted in doCheck.
    h_.seconds(1);
    tap("Card5");
    h_.seconds(0.4);
    EXPECT_FALSE(faceUp("Card5"));
    EXPECT_FLOAT_EQ(scaleX("Card5"), 1);
    EXPECT_EQ(Check::doCheck, 0);

    ASSERT_TRUE(h_.runUntil([&] { return !shown("PopUp"); }, 2));
    EXPECT_NEAR(now(), 2, kSlack);
    for (const std::string& name : cards()) EXPECT_TRUE(pressable(name)) << name;
    // 14 cards take 9e-5 each per frame from the very first frame.
    const double frames = std::round(now() / Harness::kFrame);
    // Two seconds are 120 frames, which take 120 * 0.00126 = 0.1512 and leave 5.2388. The
    // tolerance is just under half a frame's loss, so being a single frame off fails the test.
    EXPECT_NEAR(Check::barDecrement, kBarStartWidth - frames * kCards * kBarStepPerCard, 6e-4);
}

TEST_F(MemoryMatch, ACardTurnsOnceAndCannotBePressedAgain) {
    skipIntro();
    // tap() runs the press in the next frame, so the turn is timed from one frame after the
    // present time.
    const double pressed = now() + Harness::kFrame;
    tap("Card3");
    EXPECT_LT(scaleX("Card3"), 1);
    for (const std::string& name : cards()) EXPECT_FALSE(pressable(name)) << "locked: " << name;
    ASSERT_TRUE(h_.runUntil([&] { return Check::doCheck == 1; }, 1));
    EXPECT_NEAR(now() - pressed, 2 * kHalfTurn, kSlack);
    EXPECT_TRUE(faceUp("Card3"));
    EXPECT_FLOAT_EQ(scaleX("Card3"), 1);
    EXPECT_EQ(Check::cardObjectsNames[0], "Card3");
    // The whole board is locked while a card turns; when the turn ends, the others unlock and the
    // open card alone stays locked.
    for (const std::string& name : cards()) EXPECT_EQ(pressable(name), name != "Card3") << name;

    // If the open card took a second press, it would count as the second card of the try and be
    // compared with itself. The count staying at 1 and the empty match log rule that out.
    tap("Card3");
    h_.seconds(0.5);
    EXPECT_EQ(Check::doCheck, 1);
    EXPECT_TRUE(faceUp("Card3"));
    EXPECT_FLOAT_EQ(scaleX("Card3"), 1);
    EXPECT_EQ(h_.logCount("Match"), 0);
}

// Measured from the pair check, the turn back starts at 0.4 s, the faces vanish at 0.55 s and the
// board unlocks at 0.7 s. It stays locked throughout.
TEST_F(MemoryMatch, AMismatchShowsBothCardsForFourTenthsThenTurnsEachBackInThreeTenths) {
    skipIntro();
    const std::string a = "Card1";
    const std::string b = differentFrom(a);
    turn(a);
    tap(b);
    ASSERT_TRUE(h_.runUntil([&] { return Check::doCheck == 2; }, 1));
    for (const std::string& name : cards()) EXPECT_FALSE(pressable(name)) << name;
    // The check comes one frame after doCheck reaches 2. The count is then 0 again although both
    // cards are still open, so a count of 0 does not mean that the board is free.
    h_.frame();  // the pair check
    const double checked = now();
    EXPECT_EQ(Check::doCheck, 0);
    EXPECT_EQ(h_.logCount("Match"), 0);

    ASSERT_TRUE(h_.runUntil([&] { return scaleX(a) < 1 && scaleX(b) < 1; }, 1));
    EXPECT_NEAR(now() - checked, kMismatchShows, kSlack);
    EXPECT_TRUE(faceUp(a) && faceUp(b)) << "the faces show until the middle of the turn";
    ASSERT_TRUE(h_.runUntil([&] { return !faceUp(a) && !faceUp(b); }, 1));
    EXPECT_NEAR(now() - checked, kMismatchShows + kHalfTurn, kSlack);
    for (const std::string& name : cards()) EXPECT_FALSE(pressable(name)) << name;
    ASSERT_TRUE(h_.runUntil([&] { return pressable(a); }, 1));
    EXPECT_NEAR(now() - checked, kMismatchShows + 2 * kHalfTurn, kSlack);
    for (const std::string& name : cards()) EXPECT_TRUE(pressable(name)) << name;
    EXPECT_FLOAT_EQ(scaleX(a), 1);
    EXPECT_FLOAT_EQ(scaleX(b), 1);
}

TEST_F(MemoryMatch, AFoundPairStaysOpenAndIsSkippedByEveryLaterLockAndUnlock) {
    skipIntro();
    const std::string a = "Card7";
    const std::string twin = twinOf(a);
    findPair(a);
    EXPECT_EQ(h_.logCount("Match"), 1);
    // The colliders are gone, not just disabled, so a later unlock has nothing to enable on these
    // two cards.
    EXPECT_EQ(collider(a), nullptr);
    EXPECT_EQ(collider(twin), nullptr);
    for (const std::string& name : cards())
        if (name != a && name != twin) {
            EXPECT_TRUE(pressable(name)) << "unlocked: " << name;
        }

    // A mismatch locks and unlocks the board around the found pair.
    std::string c, d;
    // Picks the first card still in play; the next loop then picks the first one with another
    // face. The order matters, because the second search compares with the first card's face.
    for (const std::string& name : cards())
        if (collider(name) && c.empty()) c = name;
    for (const std::string& name : cards())
        if (collider(name) && name != c && face(name) != face(c) && d.empty()) d = name;
    turn(c);
    tap(d);
    // With the two frames of the tap this is about 0.33 s: the second turn is over and the
    // mismatch is within its 0.4 s of showing, so the board must be locked.
    h_.seconds(0.3);
    EXPECT_FALSE(pressable(c));
    ASSERT_TRUE(h_.runUntil([&] { return pressable(c); }, 2));
    for (const std::string& name : {a, twin}) {
        EXPECT_EQ(collider(name), nullptr) << name;
        EXPECT_TRUE(faceUp(name)) << name;
        EXPECT_FLOAT_EQ(scaleX(name), 1) << name;
    }
    EXPECT_EQ(Check::numberOfMatches, 1);
}

// The bar loses 9e-5 per card that carries the game per frame.
TEST_F(MemoryMatch, TheBarLastsLongerTheFewerCardsCarryTheGame) {
    struct Case {
        int carriers;
        int frames;  // about
    };
    // The frames are 5.39 divided by the loss per frame, rounded up. For 7 cards that is 5.39 /
    // 0.00063 = 8555.6, so 8556; for 2 cards it is 5.39 / 0.00018 = 29944.4, so 29945.
    const Case cases[] = {{14, 4278}, {7, 8556}, {2, 29945}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carriers);
        Harness h(true);
        h.load(scene::MemoryMatch);
        // Removes only the Check component and leaves the card in the scene, since it is the
        // component that takes width from the bar.
        for (int i = c.carriers + 1; i <= kCards; ++i)
            h.rt().destroyImmediate(*h.object(card(i)).getComponent<Check>());
        int frames = 0;
        // The cap lies well above the longest case of 29945 frames, so a bar that never empties
        // fails the comparison below instead of hanging the test.
        while (frames < 40000) {
            h.frame();
            ++frames;
            if (Check::barDecrement <= 0) break;
        }
        EXPECT_NEAR(frames, c.frames, 3);
        if (c.carriers == kCards) {
            EXPECT_NEAR(frames * Harness::kFrame, 71.3, 0.1);
        }
    }
}

TEST_F(MemoryMatch, TheBarEndsJustBelowZeroAndTheFailurePanelShowsOnceHalfASecondLater) {
    open();
    ASSERT_TRUE(h_.runUntil([] { return Check::barDecrement <= 0; }, 75));
    const float last = Check::barDecrement;
    EXPECT_LT(last, 0);
    // The bar stops at the first value at or below zero, so it can overshoot by less than one
    // frame's loss, 0.00126.
    EXPECT_GT(last, -kCards * kBarStepPerCard);
    EXPECT_FLOAT_EQ(barWidth(), last);
    const double out = now();
    ASSERT_TRUE(h_.runUntil([&] { return shown("Fail"); }, 1));
    EXPECT_NEAR(now() - out, kFailAfter, kSlack);
    EXPECT_TRUE(Check::timedOut());
    EXPECT_EQ(Check::barDecrement, last) << "not decreased again";

    // Shown once: put away, it stays away.
    h_.object("Fail").setActive(false);
    // Six times the delay of the panel, so a timer that started again would have shown it by now.
    h_.seconds(3);
    EXPECT_FALSE(shown("Fail"));
    EXPECT_EQ(Check::barDecrement, last);
    EXPECT_FALSE(shown("Win"));

    // The time-out leaves the board playable: the seventh pair still wins.
    for (const std::string& name : cards()) EXPECT_TRUE(pressable(name)) << name;
    findEveryPair();
    // The win panel appears in the frame after the seventh match is counted.
    h_.frame();
    EXPECT_TRUE(shown("Win"));
    EXPECT_FALSE(shown("Fail"));
}

TEST_F(MemoryMatch, SevenPairsWithTimeLeftShowTheWinPanelAndFreezeTheBar) {
    skipIntro();
    findEveryPair();
    h_.frame();
    EXPECT_EQ(h_.logCount("Match"), 7);
    EXPECT_TRUE(shown("Win"));
    for (const std::string& name : cards()) {
        EXPECT_TRUE(faceUp(name)) << name;
        EXPECT_TRUE(h_.object(name).getComponent<Check>()->OneTime) << name;
    }
    const float frozen = Check::barDecrement;
    const float width = barWidth();
    EXPECT_GT(frozen, 0);
    // Longer than the 71.3 s that a full bar lasts, so a bar that was still running would have
    // emptied and brought up the failure panel.
    h_.seconds(80);
    EXPECT_EQ(Check::barDecrement, frozen);
    EXPECT_EQ(barWidth(), width);
    EXPECT_FALSE(shown("Fail"));
    EXPECT_FALSE(Check::timedOut());
}

// Both panels' arrows go through the loading screen to the product selection, silently.
TEST_F(MemoryMatch, EachPanelsArrowRoutesToTheProductSelection) {
    for (const char* panel : {"Win", "Fail"}) {
        SCOPED_TRACE(panel);
        Harness h(true);
        h.load(scene::MemoryMatch);
        h.seconds(2.5);
        // The panel is switched on by hand, so its arrow can be tested without playing to a win or
        // waiting for the time-out.
        h.object(panel).setActive(true);
        h.frame();
        // Forgets the sounds heard so far, so that the count below covers the click alone.
        h.audio().clear();
        h.click(std::string(panel) + "Arrow");
        EXPECT_EQ(h.rt().activeSceneIndex(), scene::Loading);
        // While the loading scene is active, sceneInd already holds the scene that comes after it.
        EXPECT_EQ(h.rt().sceneRouting().sceneInd, scene::Selection);
        EXPECT_EQ(h.audio().audibleStarts("Clicked"), 0);
        EXPECT_TRUE(h.runUntil([&] { return h.rt().activeSceneIndex() == scene::Selection; }, 6));
    }
}

// A found pair lights up, and only that pair: a sparkle over each of its two cards, silently.
TEST_F(MemoryMatch, AFoundPairSparklesWithoutASound) {
    skipIntro();
    auto sparkle = [&](const std::string& name) {
        return h_.object(name + "Sparkle").getComponent<rt::ParticleSystem>()->playCount();
    };
    const std::string a = "Card3";
    const std::string twin = twinOf(a);
    // Has another face than the pair, so it can be neither of the two cards that sparkle.
    const std::string other = differentFrom(a);
    h_.audio().clear();
    findPair(a);
    h_.frames(2);
    EXPECT_EQ(sparkle(a), 1);
    EXPECT_EQ(sparkle(twin), 1);
    EXPECT_EQ(sparkle(other), 0) << "a card still face down";
    for (const auto& e : h_.audio().events())
        EXPECT_FALSE(e.started) << "the memory match plays no sounds: " << e.clip;
    h_.seconds(2);
    EXPECT_EQ(sparkle(a), 1) << "once per pair";
}

// Time is up: playing again is offered as big as going on, and starts a fresh board silently.
TEST_F(MemoryMatch, TheFailurePanelOffersPlayingAgainAsBigAsGoingOn) {
    open();
    h_.seconds(2.5);
    h_.object("Fail").setActive(true);
    h_.frame();
    const rt::Vec2 again = h_.object("FailReplay").getComponent<rt::Image>()->size;
    const rt::Vec2 on = h_.object("FailArrow").getComponent<rt::Image>()->size;
    EXPECT_GE(again.x, on.x);
    EXPECT_GE(again.y, on.y);
    h_.audio().clear();
    h_.click("FailReplay");
    EXPECT_EQ(h_.rt().activeSceneIndex(), scene::Loading);
    // The replay goes through the loading screen back to this same scene, so the new board comes
    // from an ordinary load.
    EXPECT_EQ(h_.rt().sceneRouting().sceneInd, scene::MemoryMatch);
    EXPECT_EQ(h_.audio().audibleStarts("Clicked"), 0);
    ASSERT_TRUE(arrive(scene::MemoryMatch));
    h_.frame();
    EXPECT_TRUE(shown("PopUp")) << "a new game opens with its intro";
    EXPECT_FALSE(shown("Fail"));
}

// The pressed card's turn is not over before the next frame's pair check, so a finger that
// lands in that frame must find the board locked: neither a third card nor the first card of
// the try may turn, whether the two cards match or not.
TEST_F(MemoryMatch, APressJustBeforeThePairCheckTurnsNoCard) {
    struct Case {
        bool pair;
        bool pressFirst;  // the first card of the try, else a third card
    };
    // The four cases cover both outcomes of the check with both kinds of late press. Each gets its
    // own harness and a newly dealt board.
    const Case cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pair ? "pair" : "mismatch") +
                     (c.pressFirst ? ", first card" : ", third card"));
        Harness h(true);
        h.load(scene::MemoryMatch);
        ASSERT_TRUE(h.runUntil([&] { return !h.object("PopUp").activeSelf(); }, 3));
        auto faceOf = [&](const std::string& n) {
            return h.object(n + "Picture").getComponent<rt::SpriteRenderer>()->sprite.name;
        };
        auto at = [&](const std::string& n) { return h.object(n).transform().position(); };
        const std::string a = "Card1";
        std::string b, third;
        // The second card is the first whose likeness to Card1 fits the case, and the third is a
        // differing card not already taken. In a mismatch where Card2 and Card3 both differ from
        // Card1, they become the second and the third.
        for (const std::string& n : cards()) {
            if (n == a) continue;
            const bool same = faceOf(n) == faceOf(a);
            if (b.empty() && same == c.pair)
                b = n;
            else if (third.empty() && !same)
                third = n;
        }
        h.pressAt(at(a));
        h.releaseAt(at(a));
        ASSERT_TRUE(h.runUntil([] { return Check::doCheck == 1; }, 1));
        h.pressAt(at(b));
        h.releaseAt(at(b));
        // Stops right after the frame in which the second turn ended, so the next press shares its
        // frame with the pair check.
        ASSERT_TRUE(h.runUntil([] { return Check::doCheck == 2; }, 1));
        const std::string late = c.pressFirst ? a : third;
        h.pressAt(at(late));  // its frame runs the pair check
        h.releaseAt(at(late));
        // Outlasts the 0.7 s that a mismatch needs to show and turn back, so what follows looks at
        // a board at rest.
        h.seconds(1.5);
        // A late press that was accepted would have begun a new try and left the count at 1.
        EXPECT_EQ(Check::doCheck, 0);
        EXPECT_EQ(Check::numberOfMatches, c.pair ? 1 : 0);
        EXPECT_FLOAT_EQ(h.object(late).transform().localScale().x, 1);
        const bool lateOpen =
            h.object(late).getComponent<rt::SpriteRenderer>()->sortingOrder == kFaceUpOrder;
        // The late card is open in one case of four: when it is the first card of a matching pair,
        // which stays open anyway.
        EXPECT_EQ(lateOpen, c.pair && c.pressFirst) << "only a found card stays open";
        for (const std::string& n : cards()) {
            const auto* col = h.object(n).getComponent<rt::BoxCollider2D>();
            const bool found = c.pair && (n == a || n == b);
            EXPECT_EQ(col == nullptr, found) << n;
            if (col) {
                EXPECT_TRUE(col->enabled()) << "unlocked: " << n;
            }
        }
    }
}

TEST_F(MemoryMatch, TheCardsAreDealtAnewOnEveryVisit) {
    // Each deal maps a slot to the face lying there, and a set keeps equal deals once, so its size
    // is the number of different deals.
    std::set<std::map<std::pair<int, int>, std::string>> deals;
    const int visits = 4;
    for (int v = 0; v < visits; ++v) {
        open();
        std::map<std::pair<int, int>, std::string> deal;  // slot (canvas units) -> face
        std::map<std::string, int> faces;
        for (const std::string& name : cards()) {
            const rt::Vec3 p = h_.object(name).transform().position();
            // Positions become whole numbers, hundredths of a world unit, so tiny float
            // differences between visits cannot make one slot look like two.
            deal[{static_cast<int>(std::lround(p.x * 100)),
                  static_cast<int>(std::lround(p.y * 100))}] = face(name);
            ++faces[face(name)];
        }
        EXPECT_EQ(deal.size(), static_cast<std::size_t>(kCards)) << "one card per slot";
        EXPECT_EQ(faces.size(), static_cast<std::size_t>(kPairs));
        for (const auto& [picture, count] : faces) EXPECT_EQ(count, 2) << picture;
        deals.insert(deal);
    }
    // Fourteen slots with seven pairs allow 14! / 2^7, about 681 million, layouts, so four
    // different deals are a fair demand on a shuffle.
    EXPECT_EQ(deals.size(), static_cast<std::size_t>(visits));
}

TEST_F(MemoryMatch, TheMainMenuShowsTheMemoryMatchButtonThatLeadsHere) {
    h_.rt().prefs().setInt("StartPolicy", 100);
    h_.load(scene::MainMenu);
    h_.frame();
    ASSERT_TRUE(shown("MiniGameButton13"));
    h_.click("MiniGameButton13");
    EXPECT_EQ(h_.rt().sceneRouting().sceneInd, scene::MemoryMatch);
    ASSERT_TRUE(arrive(scene::MemoryMatch));
    EXPECT_EQ(h_.rt().activeSceneName(), "13.MemoryMatch");
}

// The countdown does not depend on the object that draws it: without it the game still reaches the
// failure panel, inside the 75 s limit.
TEST_F(MemoryMatch, WithoutItsTimeBarTheGameStillTimesOutAndSaysSoOnce) {
    h_.load(scene::MemoryMatch);
    h_.rt().destroyImmediate(h_.object("empty"));
    h_.frame();
    ASSERT_TRUE(h_.runUntil([&] { return shown("Fail"); }, 75));
    // Counts missing references of any kind, so a second one from elsewhere would fail the test
    // too, as would a message repeated on each frame.
    int missing = 0;
    for (const std::string& line : h_.logLines())
        if (line.starts_with("missing reference")) ++missing;
    EXPECT_EQ(missing, 1);
}

TEST_F(MemoryMatch, APairWithoutAPictureIsLoggedAndTurnsBack) {
    skipIntro();
    const std::string a = "Card2";
    // Must be found before the picture is destroyed, because the twin is recognised by that
    // picture's sprite.
    const std::string twin = twinOf(a);
    h_.rt().destroyImmediate(h_.object(twin + "Picture"));
    turn(a);
    tap(twin);
    // The first card is locked from its own turn onwards, so it can become pressable again only
    // after the failed pair has turned back, about 1 s after the second tap.
    ASSERT_TRUE(h_.runUntil([&] { return pressable(a); }, 2));
    EXPECT_EQ(h_.logCount("Match"), 0);
    EXPECT_FALSE(faceUp(a));
    EXPECT_FALSE(faceUp(twin));
    EXPECT_EQ(h_.logCount("missing reference: the face picture of card " + twin), 1);
}

// A second game in the same run starts fresh: the pairs found, the bar, the try and the
// time-out of the first game are all forgotten.
TEST_F(MemoryMatch, ASecondGameInOneRunStartsFresh) {
    skipIntro();
    findPair("Card3");
    // Turns the first card still in play and leaves it alone, so the first game ends with a match,
    // an open try and a time-out to be forgotten.
    for (const std::string& name : cards())
        if (collider(name)) {
            turn(name);  // a try left half done
            break;
        }
    ASSERT_EQ(Check::doCheck, 1);
    ASSERT_TRUE(h_.runUntil([] { return Check::barDecrement <= 0; }, 75));
    ASSERT_TRUE(h_.runUntil([&] { return shown("Fail"); }, 1));
    ASSERT_TRUE(Check::timedOut());

    h_.load(scene::Selection);
    h_.frame();
    open();
    EXPECT_EQ(Check::numberOfMatches, 0);
    EXPECT_EQ(Check::doCheck, 0);
    EXPECT_FALSE(Check::timedOut());
    // The one frame run by open() has taken 0.00126, so the bar stands at 5.38874 instead of its
    // full width.
    EXPECT_NEAR(Check::barDecrement, kBarStartWidth - kCards * kBarStepPerCard, 1e-5)
        << "one frame into the new game";
    EXPECT_FALSE(shown("Fail"));
    EXPECT_TRUE(shown("PopUp"));
    h_.seconds(2.1);
    for (const std::string& name : cards()) EXPECT_TRUE(pressable(name)) << name;
    // Finding a pair proves that the half-done try is gone: a leftover count would make the first
    // card here finish the old try. The twin is looked up again, since the cards have been dealt
    // anew.
    findPair("Card3");
    EXPECT_EQ(Check::numberOfMatches, 1);
    EXPECT_FALSE(shown("Win"));
}

}  // namespace
