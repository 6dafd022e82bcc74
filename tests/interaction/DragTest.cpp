// Drag and drop: pick up, carry, release and return; stages taking an object over; the pause.
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/PointerEvent.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "interaction/Drag.h"
#include "scenes/PersistentObjects.h"
#include "shell/SettingController.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

constexpr int kScene = 40;
// The depth of 5 is deliberate: it lets the tests tell a carried crate, which lies at depth 0,
// from one put back where it was picked up.
const rt::Vec3 kStart{200, 100, 5};
const rt::Vec3 kVan{-400, -250, 0};

// A stage stand-in: takes a carried object over on contact, as the delivery vans do.
class Taker : public rt::Component {
public:
    int taken = 0;
    rt::Vec3 takenAt{};

protected:
    // Counts only objects that are being carried at the moment of contact. Clearing isColide is
    // how the object is taken from its Drag, which from then on ignores the finger; the position
    // is stored so that a test can check the crate stayed there.
    void onTriggerEnter2D(rt::BoxCollider2D& other) override {
        auto* drag = other.gameObject().getComponent<Drag>();
        if (!drag || !drag->isColide) return;
        drag->isColide = false;
        takenAt = other.transform().position();
        ++taken;
    }
};

// A drag whose hooks a test may call with events of its own making.
class OpenDrag : public Drag {
public:
    using Drag::onPointerDown;
    using Drag::onPointerDrag;
    using Drag::onPointerUp;
};

// Fills in only the phase and the world point; the member between them keeps its default.
rt::PointerEvent at(rt::PointerEvent::Phase phase, rt::Vec3 world) {
    return {phase, {}, world};
}

// Half grey and half transparent, so that a change to white by Drag can be seen.
rt::SpriteRenderer& sprite(rt::GameObject& o) {
    auto& r = o.addComponent<rt::SpriteRenderer>();
    r.color = {0.5f, 0.5f, 0.5f, 0.5f};
    return r;
}

struct DragScene {
    bool translate = false;
    bool withSettings = true;
};

class DragTest : public ::testing::Test {
protected:
    // The scene is described in a builder that runs on load, so options is captured by value.
    // Fields a test sets on the Drag afterwards, such as isAssembling or showIndicator, are set on
    // a scene that has already run one frame.
    void build(DragScene options = {}) {
        h_.rt().scenes().add(kScene, "drag test", [options](rt::Runtime& rt) {
            scenes::addPersistentObjects(rt);
            if (options.withSettings) {
                // The panel starts inactive, which means that play is not paused; pause() switches
                // it.
                auto& panel = rt.createObject("SettingPanel");
                panel.setActive(false);
                auto& settings = rt.createObject("Settings").addComponent<SettingController>();
                settings.settingPanel = &panel;
            }
            auto& van = rt.createObject("Van");
            van.transform().setPosition(kVan);
            van.addComponent<rt::BoxCollider2D>().size = {200, 200};
            van.addComponent<Taker>();
            auto& hand = rt.createObject("Hand");
            sprite(hand);
            auto& crate = rt.createObject("Crate");
            crate.transform().setPosition(kStart);
            sprite(crate);
            crate.addComponent<rt::BoxCollider2D>().size = {100, 100};
            auto& drag = crate.addComponent<Drag>();
            drag.isTranslate = options.translate;
            drag.ind = &hand;
            auto& label = rt.createObject("Label", &crate);
            sprite(label);
            auto& hidden = rt.createObject("Hidden", &crate);
            sprite(hidden);
            hidden.setActive(false);
            // Made after the crate so that the crate is not already the last root, and moving it
            // to the end on a press can be noticed.
            rt.createObject("Sibling");
        });
        h_.load(kScene);
        h_.frame();
    }
    Drag& drag() { return *h_.object("Crate").getComponent<Drag>(); }
    rt::Transform& crate() { return h_.object("Crate").transform(); }
    rt::BoxCollider2D& collider() { return *h_.object("Crate").getComponent<rt::BoxCollider2D>(); }
    std::string layer(const char* name) {
        return h_.object(name).getComponent<rt::SpriteRenderer>()->sortingLayerName;
    }
    void pause(bool paused) { h_.object("SettingPanel").setActive(paused); }

    Harness h_{true};
};

TEST_F(DragTest, CarriedUnderTheFingerAtDepthZeroAndDrawnOnTheDragLayer) {
    build();
    // The finger is at (220, 90), which is 20 right of the crate's middle and 10 below it. With
    // the finger at (-100, 300) the middle must therefore be at (-120, 310).
    h_.pressAt(kStart + rt::Vec3{20, -10, 0});  // off-centre: the grip point is kept
    EXPECT_TRUE(drag().isColide);
    EXPECT_TRUE(nearlyEqual(drag().originalPosition, kStart));
    h_.dragTo({-100, 300, 0});
    EXPECT_TRUE(nearlyEqual(crate().position(), {-120, 310, 0}))
        << crate().position().x << ", " << crate().position().y << ", " << crate().position().z;
    EXPECT_EQ(layer("Crate"), "Drag");
    EXPECT_EQ(layer("Label"), "Drag");
    EXPECT_EQ(layer("Hidden"), "Default");  // inactive children are left alone
    EXPECT_EQ(h_.object("Crate").getComponent<rt::SpriteRenderer>()->color, rt::Color::white());
    EXPECT_EQ(h_.object("Label").getComponent<rt::SpriteRenderer>()->color, rt::Color::white());
    // The last root has the index size - 1: picking the crate up moved it behind Sibling.
    EXPECT_EQ(crate().siblingIndex(), static_cast<int>(h_.rt().roots().size()) - 1);
}

// A camera showing half a unit per pixel, right of the origin: moving the finger 100 pixels
// right and 60 up carries the crate 50 units right and 30 up, keeping the grip.
TEST_F(DragTest, ThroughAZoomedCameraTheCrateFollowsTheFingerOnTheScreen) {
    build();
    auto& eye = h_.rt().createObject("Main Camera");
    eye.transform().setPosition({100, 0, 0});
    // An orthographic size of 250 is half the view's height, so 500 units cover the 1000 pixels of
    // the screen. The middle pixel (750, 500) shows the camera's (100, 0), and the crate, 100
    // units right and 100 up from there, appears 200 pixels right and 200 up, at (950, 300).
    eye.addComponent<rt::Camera>().orthographicSize = 250;
    h_.frame();
    h_.rt().input().pointerDown({960, 310});  // the crate's middle is at (950, 300)
    h_.frame();
    ASSERT_TRUE(drag().isColide);
    EXPECT_TRUE(nearlyEqual(crate().position(), {200, 100, 0}))
        << "picked up where it was, at depth 0";
    h_.rt().input().pointerMove({1060, 250});
    h_.frame();
    EXPECT_TRUE(nearlyEqual(crate().position(), {250, 130, 0}))
        << crate().position().x << ", " << crate().position().y;
}

// The hooks go by the points their events carry, never by the pointer itself (which has not
// moved here): pressed at (210, 90) and dragged to (150, -40), the crate keeps its grip.
TEST_F(DragTest, CarriedByTheEventsPointsNotByReadingThePointerAgain) {
    build();
    // A box of its own, because the built crate carries a plain Drag, whose hooks cannot be called
    // from here.
    auto& box = h_.rt().createObject("Box");
    box.transform().setPosition({200, 100, 0});
    box.addComponent<rt::BoxCollider2D>().size = {100, 100};
    auto& open = box.addComponent<OpenDrag>();
    h_.frame();
    using Phase = rt::PointerEvent::Phase;
    // The grip is 10 right of the middle and 10 below it, so a drag to (150, -40) puts the middle
    // at (140, -30).
    open.onPointerDown(at(Phase::Down, {210, 90, 0}));
    ASSERT_TRUE(open.isColide);
    open.onPointerDrag(at(Phase::Drag, {150, -40, 0}));
    EXPECT_TRUE(nearlyEqual(box.transform().position(), {140, -30, 0}))
        << box.transform().position().x << ", " << box.transform().position().y;
    open.onPointerUp(at(Phase::Up, {150, -40, 0}));
    EXPECT_FALSE(open.isColide);
    EXPECT_TRUE(nearlyEqual(box.transform().position(), {200, 100, 0}));
}

TEST_F(DragTest, DropNowhereJumpsBackAtOnceWithoutTranslate) {
    // Without isTranslate the whole return, with its position, collider and layer, is done by the
    // time the release is over, so no time passes before the checks.
    build({.translate = false});
    h_.pressAt(kStart);
    h_.dragTo({0, 0, 0});
    h_.release();
    EXPECT_FALSE(drag().isColide);
    EXPECT_TRUE(nearlyEqual(crate().position(), kStart));  // z of the pick-up point restored
    EXPECT_TRUE(collider().enabled());
    EXPECT_EQ(layer("Crate"), "Default");
    EXPECT_EQ(layer("Label"), "Default");
}

TEST_F(DragTest, DropNowhereGlidesBackInHalfASecondWithTheColliderOff) {
    build({.translate = true});
    h_.pressAt(kStart);
    h_.dragTo({0, 0, 0});
    h_.release();
    // The collider stays off for the whole glide; that is what makes the press below miss the
    // crate.
    EXPECT_FALSE(collider().enabled());
    h_.seconds(0.25);
    const rt::Vec3 halfway = crate().position();
    EXPECT_FALSE(nearlyEqual(halfway, kStart));
    EXPECT_FALSE(nearlyEqual(halfway, {0, 0, 0}));
    // Cannot be grabbed on its way back.
    h_.pressAt(halfway);
    EXPECT_FALSE(drag().isColide);
    // The lift of a press that caught nothing must neither end the glide early nor turn the
    // collider back on.
    h_.release();
    EXPECT_FALSE(collider().enabled());
    EXPECT_EQ(layer("Crate"), "Drag");
    h_.seconds(0.15);  // 0.43 s after the release: not home yet
    EXPECT_FALSE(nearlyEqual(crate().position(), kStart));
    EXPECT_FALSE(collider().enabled());
    // Takes the time since the release to about 0.53 s, just past the half second of the glide.
    h_.seconds(0.1);
    EXPECT_TRUE(nearlyEqual(crate().position(), kStart));
    EXPECT_TRUE(collider().enabled());
    EXPECT_EQ(layer("Crate"), "Default");
    h_.pressAt(kStart);
    EXPECT_TRUE(drag().isColide);
}

TEST_F(DragTest, AssemblingObjectGrowsWhenPickedAndShrinksBackToItsSlotScale) {
    build({.translate = true});
    drag().isAssembling = true;
    crate().setLocalScale({0.4f, 0.4f, 0.4f});  // put into a slot by a stage after scene start
    h_.pressAt(kStart);
    // The slot scale is read at the press, not at scene start, so a scale that a stage sets later
    // is the one the crate shrinks back to.
    EXPECT_FLOAT_EQ(drag().assemblingScale, 0.4f);
    EXPECT_TRUE(nearlyEqual(crate().localScale(), {1, 1, 1}));  // originalScale
    h_.dragTo({0, 0, 0});
    h_.release();
    h_.seconds(0.5);
    EXPECT_TRUE(nearlyEqual(crate().localScale(), {0.4f, 0.4f, 0.4f}));
}

TEST_F(DragTest, StageThatClearsIsColideKeepsTheObjectWhereTheContactHappened) {
    build({.translate = true});
    h_.pressAt(kStart);
    // The crate is 100 wide and the van 200, so they touch once their middles are less than 150
    // apart on both axes. Contact therefore comes before the crate reaches the van's middle.
    h_.dragTo(kVan, 10);
    Taker& van = *h_.object("Van").getComponent<Taker>();
    ASSERT_EQ(van.taken, 1);
    EXPECT_FALSE(drag().isColide);
    const rt::Vec3 contact = crate().position();
    EXPECT_TRUE(nearlyEqual(contact, van.takenAt));
    h_.dragTo({600, 400, 0});  // further steps are ignored
    h_.release();              // and so is the release
    h_.seconds(1);
    EXPECT_TRUE(nearlyEqual(crate().position(), contact));
    EXPECT_TRUE(collider().enabled());
    EXPECT_EQ(layer("Crate"), "Drag");  // the stage deals with it
    // No glide home may be running either, or it would pull the object out of the stage's hands.
    EXPECT_EQ(h_.rt().tweens().runningCountFor(h_.object("Crate").ref()), 0);
}

TEST_F(DragTest, EveryPointerEventIsIgnoredWhileTheSettingsPanelIsOpen) {
    build();
    const int before = crate().siblingIndex();
    pause(true);
    h_.pressAt(kStart);
    EXPECT_FALSE(drag().isColide);
    // A paused press must not even reorder the crate among the roots.
    EXPECT_EQ(crate().siblingIndex(), before);
    h_.release();
    pause(false);

    // Paused in the middle of a carry: drag steps and the release are ignored...
    h_.pressAt(kStart);
    h_.dragTo({0, 0, 0});
    pause(true);
    h_.dragTo({300, -300, 0});
    EXPECT_TRUE(nearlyEqual(crate().position(), {0, 0, 0}));
    h_.release();
    // The ignored release leaves the crate carried though no finger is down. The press and release
    // after the pause must still bring it to kStart, so the second press may not store (0, 0) as
    // the place to return to.
    EXPECT_TRUE(drag().isColide);
    // ...and once play resumes, the next release returns the object.
    pause(false);
    h_.pressAt({0, 0, 0});
    h_.release();
    EXPECT_FALSE(drag().isColide);
    EXPECT_TRUE(nearlyEqual(crate().position(), kStart));
}

TEST_F(DragTest, IndicatorHidesWhileCarriedAndTurnsTransparentOnRelease) {
    build();
    drag().showIndicator = true;
    auto& hand = *h_.object("Hand").getComponent<rt::SpriteRenderer>();
    // The indicator is shown or hidden as frames run, so the flag set above takes effect only
    // after one.
    h_.frame();
    EXPECT_TRUE(h_.object("Hand").activeSelf());
    h_.pressAt(kStart);
    EXPECT_EQ(hand.color, rt::Color::white());
    h_.frame();
    EXPECT_FALSE(h_.object("Hand").activeSelf());
    h_.release();
    h_.frame();
    EXPECT_TRUE(h_.object("Hand").activeSelf());
    // The hand is active again after the release but fully transparent, so it is not seen.
    EXPECT_EQ(hand.color, rt::Color::clearWhite());
}

TEST_F(DragTest, EventsAreRaisedAtTheEndOfEachStepAndCanBeUnsubscribed) {
    build();
    std::vector<std::string> seen;
    Drag& d = drag();
    // The handlers note the state at the moment they are called. "down carried Drag" shows that
    // the carry had begun and the layer was set before the event was raised.
    d.ActionDownEvent.subscribe([&] {
        seen.push_back(std::string("down ") + (d.isColide ? "carried" : "idle") + " " +
                       layer("Crate"));
    });
    const auto move = d.ActionMoveEvent.subscribe([&] { seen.push_back("move"); });
    d.ActionUpEvent.subscribe([&] {
        seen.push_back(std::string("up ") + (collider().enabled() ? "on " : "off ") +
                       (d.isColide ? "carried" : "idle"));
    });
    h_.pressAt(kStart);  // the press frame also runs one drag step
    // From here on the drag steps add nothing to seen, which is why the expected list holds a
    // single "move".
    d.ActionMoveEvent.unsubscribe(move);
    h_.dragTo({0, 0, 0}, 2);
    h_.release();
    // Without isTranslate the release finishes before its event: the collider is back on.
    EXPECT_EQ(seen, (std::vector<std::string>{"down carried Drag", "move", "up on idle"}));
}

TEST_F(DragTest, TapEffectsRunOnlyWhileCarried) {
    build({.translate = true});
    auto& crateObj = h_.object("Crate");
    auto& animator = crateObj.addComponent<rt::Animator>();
    // Switched off first, so that the press can be seen to switch it on.
    animator.setEnabled(false);
    auto& particles = crateObj.addComponent<rt::ParticleSystem>();
    particles.emitter.kind = rt::EmitterKind::Flow;
    auto& sound = crateObj.addComponent<rt::AudioSource>();
    sound.clip = {"machine"};
    sound.loop = true;
    Drag& d = drag();
    d.isAnimate = true;
    d.particlesOnTap = &particles;
    d.audioOnInteraction = &sound;
    // A low volume to start from shows that the press sets it to full.
    sound.setVolume(0.2f);

    h_.pressAt(kStart);
    EXPECT_TRUE(animator.enabled());
    EXPECT_TRUE(particles.isPlaying());
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_FLOAT_EQ(sound.volume(), 1);
    h_.release();
    EXPECT_FALSE(particles.isPlaying());
    EXPECT_TRUE(animator.enabled());  // until the glide back has finished
    h_.seconds(0.25);
    // The sound fades out instead of stopping with the particles: a quarter of a second after the
    // release it must be somewhere between full and silent.
    EXPECT_LT(sound.volume(), 1);
    EXPECT_GT(sound.volume(), 0);
    // Now 0.55 s after the release, so both the fade and the glide back are over.
    h_.seconds(0.3);
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_FALSE(animator.enabled());
}

// Regression: the fade-out of a quick earlier release used to go on and stop the sound of the
// next carry.
TEST_F(DragTest, QuickRegrabKeepsTheInteractionSoundPlaying) {
    // With the jump back the crate is home and can be pressed again after 0.1 s, while the fade of
    // the first release would still be running.
    build({.translate = false});
    auto& sound = h_.object("Crate").addComponent<rt::AudioSource>();
    sound.clip = {"machine"};
    sound.loop = true;
    drag().audioOnInteraction = &sound;
    h_.pressAt(kStart);
    h_.release();
    h_.seconds(0.1);
    h_.pressAt(kStart);
    // Long enough for the earlier fade to have reached its end, had the second press not cancelled
    // it.
    h_.seconds(1);
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_FLOAT_EQ(sound.volume(), 1);
}

TEST_F(DragTest, PressKillsTweensOfTheObjectWithoutCompletingThem) {
    build();
    bool completed = false;
    rt::tween::moveX(h_.object("Crate"), 700, 5).onComplete([&] { completed = true; });
    h_.frame();
    // Pressing exactly at the crate's place makes the grip offset zero, so the crate should stay
    // at this x and y.
    const rt::Vec3 at = crate().position();
    h_.pressAt(at);
    // Longer than the tween's 5 seconds: had it survived the press, it would have finished by now
    // and called onComplete.
    h_.seconds(6);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(nearlyEqual(crate().position(), {at.x, at.y, 0}));  // held under the finger
}

TEST_F(DragTest, SecondPressWhileCarriedOnlyReordersTheObject) {
    build();
    h_.pressAt(kStart);
    h_.dragTo({0, 0, 0});
    // Puts the crate first so that the reordering by the second press shows.
    crate().setAsFirstSibling();
    h_.pressAt({0, 0, 0});  // a second finger-down without a lift in between
    EXPECT_TRUE(drag().isColide);
    // The second press, at (0, 0), must not replace the place to return to, or the crate would
    // never get back to its start.
    EXPECT_TRUE(nearlyEqual(drag().originalPosition, kStart));
    EXPECT_EQ(crate().siblingIndex(), static_cast<int>(h_.rt().roots().size()) - 1);
}

TEST_F(DragTest, SceneWithoutSettingsPanelLogsOnceAndStillDrags) {
    build({.withSettings = false});
    h_.pressAt(kStart);
    h_.dragTo({0, 0, 0});
    h_.release();
    EXPECT_TRUE(nearlyEqual(crate().position(), kStart));
    // The press, the drag steps and the release all have to do without the controller, yet the
    // message appears only once.
    EXPECT_EQ(h_.logCount("missing reference: SettingController in scene drag test"), 1);
}

TEST_F(DragTest, SettingsControllerGoneInTheMiddleOfTheSceneNoLongerPauses) {
    build();
    pause(true);
    h_.pressAt(kStart);
    h_.release();
    EXPECT_FALSE(drag().isColide) << "paused";
    h_.rt().destroy(h_.object("Settings"));
    // Lets the destruction take effect before the next press.
    h_.frame();
    h_.pressAt(kStart);
    // The panel itself is still active here, so this shows that the pause depends on the
    // controller and not on the panel alone.
    EXPECT_TRUE(drag().isColide) << "with its controller gone the panel pauses nothing";
    h_.release();
    EXPECT_EQ(h_.logCount("missing reference: SettingController in scene drag test"), 1);
}

TEST_F(DragTest, DisabledDragIgnoresThePointer) {
    build();
    // Disabled before the press, so no carry starts and the drag steps find nothing to move.
    drag().setEnabled(false);
    h_.pressAt(kStart);
    h_.dragTo({0, 0, 0});
    EXPECT_FALSE(drag().isColide);
    EXPECT_TRUE(nearlyEqual(crate().position(), kStart));
}

}  // namespace
