// What the pointer hooks are told: the pointer's screen point and its world point, the one the
// press was hit-tested at, through the scene's main camera (moved, zoomed, on a picture of
// another size, or none), for presses in the letterbox bars, and for the keyboard's presses.
#include "engine/PointerEvent.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "runtime/Runtime.h"
#include "support/Harness.h"

namespace {

using rt::GameKey;
using rt::PointerEvent;
using testing_support::Harness;
using Phase = PointerEvent::Phase;

// Writes down every pointer event it is told.
class Recorder : public rt::Component {
public:
    bool takesFinger = false;
    std::vector<PointerEvent> events;
    bool takesAFinger() const override { return takesFinger; }

    // The last event of a phase; fails the test when there is none.
    PointerEvent last(Phase phase) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->phase == phase) return *it;
        ADD_FAILURE() << "no event of that phase";
        return {};
    }

protected:
    void onPointerDown(const PointerEvent& e) override { events.push_back(e); }
    void onPointerDrag(const PointerEvent& e) override { events.push_back(e); }
    void onPointerUp(const PointerEvent& e) override { events.push_back(e); }
};

// A small thing at a world point: only a press converted to that point reaches it.
Recorder& thingAt(Harness& h, rt::Vec3 world, rt::Vec2 size = {4, 4}) {
    auto& o = h.rt().createObject("Thing");
    o.transform().setPosition(world);
    o.addComponent<rt::BoxCollider2D>().size = size;
    return o.addComponent<Recorder>();
}

rt::Camera& cameraAt(Harness& h, rt::Vec3 eye, float orthographicSize, bool isMain = true) {
    auto& o = h.rt().createObject(isMain ? "Main Camera" : "Other Camera");
    o.transform().setPosition(eye);
    auto& c = o.addComponent<rt::Camera>();
    c.orthographicSize = orthographicSize;
    c.isMain = isMain;
    return c;
}

void expectPoints(const PointerEvent& e, Phase phase, rt::Vec2 screen, rt::Vec3 world) {
    EXPECT_EQ(phase, e.phase);
    EXPECT_EQ(screen.x, e.screen.x);
    EXPECT_EQ(screen.y, e.screen.y);
    EXPECT_NEAR(world.x, e.world.x, 1e-3f);
    EXPECT_NEAR(world.y, e.world.y, 1e-3f);
    EXPECT_EQ(0.f, e.world.z);
}

// The worlds below are worked out by hand: an orthographic camera shows 2 * size units of
// height and 1.5 times that of width around its position over the whole picture; without a
// camera the picture shows 1000 units of height around the origin.
TEST(PointerEvent, CarriesTheWorldPointThePressWasHitTestedAtThroughTheMainCamera) {
    const struct {
        const char* name;
        rt::Vec2 picture;
        bool camera;
        rt::Vec3 eye;
        float size;
        rt::Vec2 press;
        rt::Vec3 pressWorld;
        rt::Vec2 drag;
        rt::Vec3 dragWorld;
    } cases[] = {
        {"NoCamera",
         {1500, 1000},
         false,
         {},
         0,
         {1050, 700},
         {300, -200, 0},
         {1200, 600},
         {450, -100, 0}},
        {"MovedCamera",
         {1500, 1000},
         true,
         {100, 50, 0},
         500,
         {1050, 700},
         {400, -150, 0},
         {1200, 600},
         {550, -50, 0}},
        {"ZoomedCamera",
         {1500, 1000},
         true,
         {-200, 100, 0},
         125,
         {1050, 700},
         {-125, 50, 0},
         {1200, 600},
         {-87.5f, 75, 0}},
        {"SmallerPicture",
         {1200, 900},
         true,
         {0, 0, 0},
         100,
         {900, 225},
         {75, 50, 0},
         {1050, 450},
         {112.5f, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.rt().setScreenSize(c.picture);
        if (c.camera) {
            cameraAt(h, {5000, 5000, 0}, 40, false);  // enabled, but not the main one
            cameraAt(h, c.eye, c.size);
        }
        Recorder& thing = thingAt(h, c.pressWorld);
        h.frame();
        h.rt().input().pointerDown(c.press);
        h.frame();
        ASSERT_EQ(&thing.gameObject(), h.rt().input().capturedObject())
            << "the runtime hit the thing at the press's world point";
        ASSERT_FALSE(thing.events.empty());
        expectPoints(thing.events.front(), Phase::Down, c.press, c.pressWorld);
        h.rt().input().pointerMove(c.drag);
        h.frame();
        expectPoints(thing.events.back(), Phase::Drag, c.drag, c.dragWorld);
        h.rt().input().pointerUp(c.drag);
        h.frame();
        expectPoints(thing.events.back(), Phase::Up, c.drag, c.dragWorld);
    }
}

// Each drag step is converted when it is delivered: a camera that moved while the finger was
// held shows the same screen point at another place of the world.
TEST(PointerEvent, ADragStepGoesThroughTheCameraWhereItIsNow) {
    Harness h;
    rt::Camera& camera = cameraAt(h, {0, 0, 0}, 250);  // half a unit per pixel
    Recorder& thing = thingAt(h, {0, 0, 0});
    h.frame();
    h.rt().input().pointerDown({750, 500});
    h.frame();
    camera.transform().setPosition({40, -30, 0});
    h.frame();
    expectPoints(thing.events.back(), Phase::Drag, {750, 500}, {40, -30, 0});
    h.rt().input().pointerMove({850, 400});
    h.frame();
    expectPoints(thing.events.back(), Phase::Drag, {850, 400}, {90, 20, 0});
}

// A press in the bars beside the picture counts at the picture's edge. The hook gets the edge
// itself; the hit test looks half a pixel further in, so a thing whose edge lies a hair inside
// the picture's still takes the press.
TEST(PointerEvent, APressInTheLetterboxCarriesThePicturesEdge) {
    Harness h;
    cameraAt(h, {100, 50, 0}, 250);  // 750 x 500 units; the picture's left edge is at x -275
    Recorder& thing = thingAt(h, {-264.9f, 100, 0}, {20, 20});  // its left edge at -274.9
    h.frame();
    h.rt().input().pointerDown({-300, 400});  // in the left bar
    h.frame();
    ASSERT_EQ(&thing.gameObject(), h.rt().input().capturedObject());
    expectPoints(thing.last(Phase::Down), Phase::Down, {0, 400}, {-275, 100, 0});
    h.rt().input().pointerMove({600, 1250});  // below the picture
    h.frame();
    expectPoints(thing.events.back(), Phase::Drag, {600, 1000}, {25, -200, 0});
    h.rt().input().pointerUp({1800, 300});  // in the right bar
    h.frame();
    expectPoints(thing.events.back(), Phase::Up, {1500, 300}, {475, 150, 0});
}

// The keys press at the focused thing's middle and carry it a step (4 % of the picture's
// height) per arrow: their events carry those points as a finger's would.
TEST(PointerEvent, TheKeysPressesCarryTheRingsMiddleAndTheirSteps) {
    Harness h;
    cameraAt(h, {100, 50, 0}, 250);                       // half a unit per pixel
    Recorder& thing = thingAt(h, {200, 0, 0}, {60, 60});  // its middle on screen: (950, 600)
    thing.takesFinger = true;
    h.frame();
    const auto key = [&](GameKey k, bool down) {
        if (down)
            h.rt().input().keyDown(k);
        else
            h.rt().input().keyUp(k);
        h.frame();
    };
    key(GameKey::Tab, true);  // shows the ring on the only thing
    key(GameKey::Tab, false);
    key(GameKey::Enter, true);
    expectPoints(thing.last(Phase::Down), Phase::Down, {950, 600}, {200, 0, 0});
    key(GameKey::Enter, false);  // picked up: it stays pressed
    key(GameKey::Right, true);
    expectPoints(thing.events.back(), Phase::Drag, {990, 600}, {220, 0, 0});
    key(GameKey::Right, false);
    key(GameKey::Up, true);
    expectPoints(thing.events.back(), Phase::Drag, {990, 560}, {220, 20, 0});
    key(GameKey::Up, false);
    key(GameKey::Enter, true);  // let go where it is
    expectPoints(thing.events.back(), Phase::Up, {990, 560}, {220, 20, 0});
}

}  // namespace
