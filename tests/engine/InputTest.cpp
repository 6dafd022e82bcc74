// Pointer and back-key input: which object takes a press, drag steps while held, the release
// going to the pressed object, button clicks, and screen/world conversion.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Probe.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "runtime/Runtime.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::Hook;
using testing_support::Journal;
using testing_support::Probe;
using Lines = std::vector<std::string>;

// Two 100 x 100 sprites with colliders, both at the origin: "first" created before "second".
struct Pair {
    // Must stay ahead of the two references: members are initialised in the order of their
    // declaration, and both objects are created through this harness.
    Harness h;
    Journal journal;
    rt::GameObject& first;
    rt::GameObject& second;
    // Both objects are roots with equal layer and order, so at first the hierarchy alone decides,
    // and "second", created later, lies on top.
    Pair() : first(h.rt().createObject("first")), second(h.rt().createObject("second")) {
        for (rt::GameObject* o : {&first, &second}) {
            o->addComponent<rt::SpriteRenderer>();
            o->addComponent<rt::BoxCollider2D>();
            // The probe writes under the name of its object, giving journal lines such as
            // "first.down".
            o->addComponent<Probe>(&journal, o->name());
        }
        h.frame();
    }
    // Dereferences without a check, relying on the constructor having given both objects a sprite.
    rt::SpriteRenderer& sprite(rt::GameObject& o) { return *o.getComponent<rt::SpriteRenderer>(); }
};

struct RouteCase {
    const char* name;
    // Changes the untouched pair before the press; an empty body keeps the starting position, in
    // which "second" wins.
    std::function<void(Pair&)> arrange;
    const char* expected;  // who gets the press; "" for nobody
    // World point of the press. The origin lies under both colliders unless the case moves one
    // away.
    rt::Vec3 at{0, 0, 0};
};

class PointerRouting : public ::testing::TestWithParam<RouteCase> {};

// Looks at the press from two sides: which probes heard it, and which object the input holds as
// captured. Both must name the same object, or none.
TEST_P(PointerRouting, GoesToTheTopMostEnabledCollider) {
    const RouteCase& c = GetParam();
    Pair p;
    c.arrange(p);
    p.h.pressAt(c.at);
    const std::string expected = c.expected;
    // Collects the lines of both objects, so a press delivered to the two of them would show as an
    // extra line.
    Lines downs = p.journal.with("first.down");
    for (const auto& line : p.journal.with("second.down")) downs.push_back(line);
    EXPECT_EQ(expected.empty() ? Lines{} : Lines{expected + ".down"}, downs);
    rt::GameObject* captured = p.h.rt().input().capturedObject();
    EXPECT_EQ(expected, captured ? captured->name() : "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerRouting,
    ::testing::Values(
        RouteCase{"LaterInTheHierarchyIsOnTop", [](Pair&) {}, "second"},
        RouteCase{"HigherOrderWins", [](Pair& p) { p.sprite(p.first).sortingOrder = 5; }, "first"},
        RouteCase{"HigherLayerBeatsOrder",
                  [](Pair& p) {
                      // "UI" with order 0 must beat "Default" with order 99, because the order
                      // counts only within one layer.
                      p.sprite(p.first).sortingLayerName = "UI";
                      p.sprite(p.second).sortingOrder = 99;
                  },
                  "first"},
        RouteCase{"BackgroundLiesBelowDefault",
                  [](Pair& p) { p.sprite(p.second).sortingLayerName = "Background"; }, "first"},
        RouteCase{"UnknownLayerCountsAsDefault",
                  [](Pair& p) { p.sprite(p.second).sortingLayerName = "Nonsense"; }, "second"},
        RouteCase{"DragLayerAboveDefault",
                  [](Pair& p) {
                      // The same rule one step lower: "Drag" with order 0 lies above "Default"
                      // with order 50.
                      p.sprite(p.first).sortingLayerName = "Drag";
                      p.sprite(p.second).sortingOrder = 50;
                  },
                  "first"},
        RouteCase{"ChildLiesOverItsParent",
                  [](Pair& p) { p.first.transform().setParent(&p.second.transform()); }, "first"},
        RouteCase{"SiblingOrderCounts", [](Pair& p) { p.second.transform().setAsFirstSibling(); },
                  "first"},
        RouteCase{"DisabledColliderIsIgnored",
                  [](Pair& p) { p.second.getComponent<rt::BoxCollider2D>()->setEnabled(false); },
                  "first"},
        RouteCase{"InactiveObjectIsIgnored", [](Pair& p) { p.second.setActive(false); }, "first"},
        RouteCase{"ObjectUnderAnInactiveParentIsIgnored",
                  [](Pair& p) {
                      // "second" is itself active, but its parent is switched off, so neither of
                      // the two can take the press.
                      p.second.transform().setParent(&p.first.transform());
                      p.first.setActive(false);
                  },
                  ""},
        RouteCase{"OnlyTheOneUnderThePointer",
                  [](Pair& p) {
                      // The collider is 100 wide and now spans x 250 to 350, which leaves only
                      // "first" at the origin.
                      p.second.transform().setLocalPosition({300, 0, 0});
                  },
                  "first"},
        RouteCase{"MissHitsNobody", [](Pair&) {}, "", {400, 400, 0}},
        RouteCase{"ScaledColliderReachesFurther",
                  [](Pair& p) {
                      // Scaled by 3, the collider reaches 150 from the centre and takes the press
                      // at x = 120, where "second" ends at 50.
                      p.first.transform().setLocalScale({3, 3, 1});
                  },
                  "first",
                  {120, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

// Counts drag steps frame by frame: 1 in the frame of the press, 5 while held still, 4 during the
// move, which makes 10. The release and the frames after it add none.
TEST(Pointer, DragEveryFrameWhileHeldAndReleaseToThePressedObject) {
    Pair p;
    p.second.transform().setLocalPosition({400, 0, 0});
    p.h.pressAt({0, 0, 0});
    // The text "first.d" matches both the down and the drag lines, so this also checks that down
    // comes first.
    EXPECT_EQ((Lines{"first.down", "first.drag"}), p.journal.with("first.d"))
        << "the frame of the press has its first drag step";
    EXPECT_TRUE(p.h.rt().input().pointerWentDown());
    p.h.frames(5);
    // The "went down" flag belongs to the frame of the press; pointerHeld is what lasts until the
    // release.
    EXPECT_FALSE(p.h.rt().input().pointerWentDown());
    EXPECT_EQ(6u, p.journal.with("first.drag").size()) << "one drag step per frame held";
    // The move ends over "second", yet the steps still go to "first", which took the press.
    p.h.dragTo({400, 0, 0}, 4);  // over the other object
    EXPECT_EQ(10u, p.journal.with("first.drag").size());
    p.h.release();
    EXPECT_EQ(1, p.journal.count("first.up"));
    for (const char* hook : {"second.down", "second.drag", "second.up"})
        EXPECT_EQ(0, p.journal.count(hook)) << "the object under the release heard " << hook;
    EXPECT_FALSE(p.h.rt().input().pointerHeld());
    p.h.frames(3);
    EXPECT_EQ(10u, p.journal.with("first.drag").size());
}

// The origin of the world is the middle of the 1500 x 1000 picture, and screen y runs downwards
// while world y runs upwards. So (-750, 500) becomes (750 - 750, 500 - 500), the top left corner.
TEST(Pointer, PositionFollowsThePointerInScreenPixels) {
    Pair p;
    p.h.pressAt({0, 0, 0});
    EXPECT_EQ(750.f, p.h.rt().input().pointerPosition().x);
    EXPECT_EQ(500.f, p.h.rt().input().pointerPosition().y);
    p.h.moveTo({-750, 500, 0});
    EXPECT_EQ(0.f, p.h.rt().input().pointerPosition().x);
    EXPECT_EQ(0.f, p.h.rt().input().pointerPosition().y);
}

// A drag carried off the picture into the letterbox bars: the pointer the game sees stays on
// the picture's nearest edge (the picture is 1500 x 1000 screen pixels), so a dragged thing
// stops at the edge instead of leaving the picture.
TEST(Pointer, ADragIntoTheLetterboxStaysOnThePicturesEdge) {
    const struct {
        const char* name;
        rt::Vec2 screen, seen;
    } cases[] = {
        {"LeftBar", {-300, 400}, {0, 400}},        {"RightBar", {1800, 400}, {1500, 400}},
        {"AboveThePicture", {600, -90}, {600, 0}}, {"BelowThePicture", {600, 1250}, {600, 1000}},
        {"OffACorner", {-50, 1400}, {0, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pair p;
        p.h.pressAt({0, 0, 0});
        // Passes a raw screen point straight to the input. Each axis is limited on its own: (-50,
        // 1400) is seen as (0, 1000), while (600, -90) keeps its x.
        p.h.rt().input().pointerMove(c.screen);
        p.h.frame();
        EXPECT_EQ(c.seen.x, p.h.rt().input().pointerPosition().x);
        EXPECT_EQ(c.seen.y, p.h.rt().input().pointerPosition().y);
        // The release carries its own position, which must be limited in the same way as the move.
        p.h.rt().input().pointerUp(c.screen);
        p.h.frame();
        EXPECT_EQ(c.seen.x, p.h.rt().input().pointerPosition().x);
        EXPECT_EQ(c.seen.y, p.h.rt().input().pointerPosition().y);
    }
}

TEST(Pointer, PressedObjectDestroyedWhileHeldGetsNothingMore) {
    Pair p;
    p.h.pressAt({0, 0, 0});
    // "second" had taken the press as the top one. Destroying it must end the capture, so that the
    // release goes to nobody.
    p.h.rt().destroyImmediate(p.second);
    p.h.frames(2);
    p.h.release();
    EXPECT_EQ(0, p.journal.count("second.up"));
    EXPECT_EQ(nullptr, p.h.rt().input().capturedObject());
    // With "second" gone the same point now belongs to "first". A single line also shows that
    // "first" did not inherit the earlier press or its release.
    p.h.pressAt({0, 0, 0});
    EXPECT_EQ(1u, p.journal.with("first.down").size()) << "the next press finds what is left";
}

TEST(Pointer, DisabledComponentOfThePressedObjectIsNotTold) {
    Pair p;
    // Only the probe is disabled. The collider still counts, so the object takes the press and
    // shields "first", although nobody on it is told.
    p.second.getComponent<Probe>()->setEnabled(false);
    p.h.pressAt({0, 0, 0});
    p.h.release();
    EXPECT_EQ(&p.second, p.h.rt().find("second"));
    EXPECT_TRUE(p.journal.with("second.down").empty());
    EXPECT_TRUE(p.journal.with("first.down").empty()) << "the press still went to second";
}

// ---- buttons ----

struct ClickCase {
    const char* name;
    rt::Vec3 press, release;
    // Run just before the press, and between press and release.
    std::function<void(rt::Button&)> beforePress, whileHeld;
    int clicks;
};

// Stands in where a case changes nothing. An empty std::function would throw when called, so the
// test needs a callable in both places.
void nothing(rt::Button&) {}

class ButtonClick : public ::testing::TestWithParam<ClickCase> {};

// A click needs the press and the release over the button, and the button must be usable at both
// moments; each case breaks one of these conditions, except the first.
TEST_P(ButtonClick, NeedsPressAndReleaseOverAnInteractableButton) {
    const ClickCase& c = GetParam();
    Harness h;
    rt::GameObject& obj = h.rt().createObject("button");
    // 200 x 100 around the origin reaches 100 sideways and 50 up and down: (90, 40) is inside,
    // (150, 0) is outside.
    obj.addComponent<rt::Image>().size = {200, 100};
    rt::Button& button = obj.addComponent<rt::Button>();
    int clicks = 0;
    button.onClick([&] { ++clicks; });
    h.frame();
    c.beforePress(button);
    h.pressAt(c.press);
    c.whileHeld(button);
    // Lets a change made while held pass through a whole frame before the release.
    h.frame();
    h.releaseAt(c.release);
    EXPECT_EQ(c.clicks, clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClick,
    ::testing::Values(ClickCase{"PressAndReleaseOver", {0, 0, 0}, {90, 40, 0}, nothing, nothing, 1},
                      ClickCase{"ReleasedOutside", {0, 0, 0}, {150, 0, 0}, nothing, nothing, 0},
                      ClickCase{"PressedOutside", {150, 0, 0}, {0, 0, 0}, nothing, nothing, 0},
                      ClickCase{"NotInteractable",
                                {0, 0, 0},
                                {0, 0, 0},
                                [](rt::Button& b) { b.interactable = false; },
                                nothing,
                                0},
                      ClickCase{"TurnedNonInteractableWhileHeld",
                                {0, 0, 0},
                                {0, 0, 0},
                                nothing,
                                [](rt::Button& b) { b.interactable = false; },
                                0},
                      ClickCase{"Disabled",
                                {0, 0, 0},
                                {0, 0, 0},
                                [](rt::Button& b) { b.setEnabled(false); },
                                nothing,
                                0},
                      ClickCase{"DisabledWhileHeld",
                                {0, 0, 0},
                                {0, 0, 0},
                                nothing,
                                [](rt::Button& b) { b.setEnabled(false); },
                                0},
                      ClickCase{"HiddenWhileHeld",
                                {0, 0, 0},
                                {0, 0, 0},
                                nothing,
                                [](rt::Button& b) { b.gameObject().setActive(false); },
                                0},
                      ClickCase{"MovedAwayWhileHeld",
                                {0, 0, 0},
                                {0, 0, 0},
                                nothing,
                                [](rt::Button& b) {
                                    // The button now spans x 400 to 600, so a release at the
                                    // origin, where the press was, no longer lies over it.
                                    b.transform().setLocalPosition({500, 0, 0});
                                },
                                0}),
    [](const auto& p) { return std::string(p.param.name); });

// Both buttons lie at the origin, and "over" is on top because it was created later. Only its
// handlers may run, in the order in which they were added.
TEST(Buttons, TopMostButtonTakesTheClickAndHandlersRunInOrder) {
    Harness h;
    Lines order;
    rt::GameObject& under = h.rt().createObject("under");
    under.addComponent<rt::Image>();
    under.addComponent<rt::Button>().onClick([&] { order.push_back("under"); });
    rt::GameObject& over = h.rt().createObject("over");
    over.addComponent<rt::Image>();
    rt::Button& top = over.addComponent<rt::Button>();
    top.onClick([&] {
        order.push_back("over 1");
        // Adds to the list of handlers while that list is being run; the new one must wait for a
        // later click.
        top.onClick([&] { order.push_back("added while clicking"); });
    });
    top.onClick([&] { order.push_back("over 2"); });
    h.frame();
    h.click("over");
    EXPECT_EQ((Lines{"over 1", "over 2"}), order) << "a handler added by a click waits";
    order.clear();
    // Clears the handler added during the click as well. The click that follows must still stop at
    // "over" and not fall through to "under".
    top.clearHandlers();
    h.click("over");
    EXPECT_TRUE(order.empty());
}

TEST(Buttons, ButtonWithoutAnImageUsesItsOwnSize) {
    Harness h;
    rt::GameObject& obj = h.rt().createObject("b");
    rt::Button& button = obj.addComponent<rt::Button>();
    // 80 x 80 reaches 40 from the centre, so the click on the button counts and the press at x =
    // 60 misses: one click in total.
    button.size = {80, 80};
    int clicks = 0;
    button.onClick([&] { ++clicks; });
    h.frame();
    h.click("b");
    h.pressAt({60, 0, 0});
    h.release();
    EXPECT_EQ(1, clicks);
}

TEST(Buttons, ImageThatTakesPressesShieldsWhatLiesBelow) {
    Harness h;
    Journal journal;
    rt::GameObject& below = h.rt().createObject("below");
    below.addComponent<rt::BoxCollider2D>();
    below.addComponent<Probe>(&journal, "below");
    // Created after "below", so the image lies on top of it. The panel has no button or probe;
    // being a raycast target is enough to swallow the press.
    rt::GameObject& panel = h.rt().createObject("panel");
    rt::Image& image = panel.addComponent<rt::Image>();
    h.frame();
    h.pressAt({0, 0, 0});
    h.release();
    EXPECT_TRUE(journal.with("below.down").empty());
    image.raycastTarget = false;  // decoration lets presses through
    // The same press again, now reaching "below"; the single line proves that the first one left
    // nothing behind.
    h.pressAt({0, 0, 0});
    EXPECT_EQ(1u, journal.with("below.down").size());
}

// A press in the letterbox around the picture: a button reaching past the left edge is pressed
// at the edge while nothing covers it, and never through a veil that covers the picture.
TEST(Buttons, APressOutsideThePictureCountsAtItsEdgeAndNeverPassesAVeil) {
    struct LetterboxCase {
        const char* name;
        rt::Vec2 screen;  // the press and the release
        bool veil;        // a panel's veil over the whole picture (1500 x 1000)
        int clicks;       // of the button at the left edge
    };
    // A press outside counts at the nearest point of the picture. (-1, 500) becomes (0, 500), in
    // the world (-750, 0), which is on the button; (1600, 500) becomes (1500, 500), which is far
    // from it. With the veil the limited point lies on the veil too, and the veil is on top. Taken
    // as it came, (-1, 500) would miss the veil and still hit the half of the button beyond the
    // edge.
    for (const LetterboxCase& c : {
             LetterboxCase{"JustLeftOfThePicture", {-1, 500}, false, 1},
             LetterboxCase{"FarLeftOfThePicture", {-300, 500}, false, 1},
             LetterboxCase{"JustLeftUnderAVeil", {-1, 500}, true, 0},
             LetterboxCase{"FarLeftUnderAVeil", {-300, 500}, true, 0},
             LetterboxCase{"LeftCornerUnderAVeil", {-40, -40}, true, 0},
             LetterboxCase{"AboveThePictureUnderAVeil", {20, -5}, true, 0},
             LetterboxCase{"OffTheFarRightEdge", {1600, 500}, false, 0},
         }) {
        SCOPED_TRACE(c.name);
        Harness h;
        int clicks = 0;
        // 200 wide, centred on the picture's left edge (x = -750): half of it lies off the picture.
        rt::GameObject& edge = h.rt().createObject("edge");
        // The button spans x -850 to -650, while the picture begins at -750.
        edge.transform().setLocalPosition({-750, 0, 0});
        edge.addComponent<rt::Image>().size = {200, 1000};
        edge.addComponent<rt::Button>().onClick([&clicks] { ++clicks; });
        // Made after the button, so the veil lies over it, and just as large as the picture.
        if (c.veil) {
            rt::GameObject& panel = h.rt().createObject("panel");
            panel.addComponent<rt::Image>().size = {1500, 1000};
        }
        h.frame();
        // Uses raw screen points, like the letterbox drags above, to send the press exactly where
        // the case says.
        h.rt().input().pointerDown(c.screen);
        h.frame();
        h.rt().input().pointerUp(c.screen);
        h.frame();
        EXPECT_EQ(c.clicks, clicks);
    }
}

// ---- back key and conversions ----

TEST(Input, BackKeyIsDownDuringTheFollowingFrameOnly) {
    Harness h;
    std::vector<bool> seen;
    Probe& probe = h.rt().createObject("menu").addComponent<Probe>();
    // Notes the state of the key in every update, one entry for each frame.
    probe.on(Hook::Update, [&](Probe& p) { seen.push_back(p.runtime().input().backKeyDown()); });
    h.frame();
    h.back();
    h.frames(2);
    // Four entries: one for the first frame, one for the frame that back() itself runs, and two
    // for the frames after it. Only the second may see the key.
    EXPECT_EQ((std::vector<bool>{false, true, false, false}), seen);
}

// Each pair of points is checked in both directions, so the two conversions must be inverses of
// each other and agree with the expected numbers.
TEST(Input, ScreenAndWorldPointsConvertBothWays) {
    struct ConvertCase {
        const char* name;
        bool camera;
        rt::Vec3 world;
        rt::Vec2 screen;
    };
    for (const ConvertCase& c :
         {ConvertCase{"NoCameraCentre", false, {0, 0, 0}, {750, 500}},
          ConvertCase{"NoCameraTopLeft", false, {-750, 500, 0}, {0, 0}},
          ConvertCase{"CameraCentre", true, {100, 50, 0}, {750, 500}},
          ConvertCase{"CameraBottomRight", true, {850, -450, 0}, {1500, 1000}}}) {
        SCOPED_TRACE(c.name);
        Harness h;
        if (c.camera) {
            rt::GameObject& cam = h.rt().createObject("Main Camera");
            cam.addComponent<rt::Camera>();
            // The camera's position becomes the middle of the picture. The bottom right corner is
            // then (100 + 750, 50 - 500) = (850, -450).
            cam.transform().setLocalPosition({100, 50, 0});
        }
        const rt::Vec2 s = h.rt().worldToScreen(c.world);
        EXPECT_NEAR(c.screen.x, s.x, 1e-3f);
        EXPECT_NEAR(c.screen.y, s.y, 1e-3f);
        const rt::Vec3 w = h.rt().screenToWorld(c.screen);
        EXPECT_NEAR(c.world.x, w.x, 1e-3f);
        EXPECT_NEAR(c.world.y, w.y, 1e-3f);
    }
}

}  // namespace

namespace {

TEST(Input, MainCameraIsTheFirstEnabledMainOneElseAnyEnabledOne) {
    Harness h;
    // The return type is spelled out because a lambda would otherwise return the camera by value,
    // and the checks below compare addresses.
    auto camera = [&](const char* name, bool isMain) -> rt::Camera& {
        rt::Camera& c = h.rt().createObject(name).addComponent<rt::Camera>();
        c.isMain = isMain;
        return c;
    };
    // With no camera at all the result is null, so callers have to allow for that.
    EXPECT_EQ(nullptr, h.rt().mainCamera());
    rt::Camera& side = camera("side", false);
    EXPECT_EQ(&side, h.rt().mainCamera()) << "any enabled camera when none is main";
    rt::Camera& first = camera("first", true);
    rt::Camera& second = camera("second", true);
    // "side" is older, but a camera marked as main goes before it; between two main ones the
    // earlier wins.
    EXPECT_EQ(&first, h.rt().mainCamera());
    first.setEnabled(false);
    EXPECT_EQ(&second, h.rt().mainCamera());
    // Switching off the object counts just like disabling the component. No main camera is left,
    // so the choice falls back to "side".
    second.gameObject().setActive(false);
    EXPECT_EQ(&side, h.rt().mainCamera());
    rt::GameObject& copy = h.rt().instantiate(first.gameObject());
    // The source was disabled above. Enabling the copy makes sure that it is passed over for being
    // a copy, not for being switched off.
    copy.getComponent<rt::Camera>()->setEnabled(true);
    EXPECT_EQ(&side, h.rt().mainCamera()) << "a copied camera never takes over as the main one";
    // Makes "second" the main camera again before it is destroyed, so the last check shows that a
    // destroyed camera is not kept as the choice.
    second.gameObject().setActive(true);
    h.rt().destroyImmediate(second.gameObject());
    h.frame();
    EXPECT_EQ(&side, h.rt().mainCamera());
}

}  // namespace
