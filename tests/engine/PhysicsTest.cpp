// Trigger contacts of 2D box colliders: one call per side when an overlap begins, again after
// a collider comes back, and handlers that destroy either object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probe.h"
#include "engine/BoxCollider2D.h"
#include "runtime/Runtime.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::Hook;
using testing_support::Journal;
using testing_support::Probe;
using Lines = std::vector<std::string>;

// A 100 x 100 "mover" at the origin and a 100 x 100 "zone" at (300, 0); the mover is created
// first, so its handler runs first.
struct Field {
    // Members are initialised in declaration order, so the harness comes first: both objects, and
    // through them the boxes and probes, are made by its runtime. The references borrow from that
    // runtime and dangle once their object is destroyed.
    Harness h;
    Journal journal;
    rt::GameObject& mover;
    rt::GameObject& zone;
    rt::BoxCollider2D& moverBox;
    rt::BoxCollider2D& zoneBox;
    Probe& moverProbe;
    Probe& zoneProbe;
    explicit Field(bool moverIsTrigger = false, bool zoneIsTrigger = true)
        : mover(h.rt().createObject("mover")),
          zone(h.rt().createObject("zone")),
          moverBox(mover.addComponent<rt::BoxCollider2D>()),
          zoneBox(zone.addComponent<rt::BoxCollider2D>()),
          moverProbe(mover.addComponent<Probe>(&journal, "mover")),
          zoneProbe(zone.addComponent<Probe>(&journal, "zone")) {
        moverBox.isTrigger = moverIsTrigger;
        zoneBox.isTrigger = zoneIsTrigger;
        // Both objects start at the origin, where their boxes would overlap. Moving the zone
        // before the first frame keeps the journal free of a contact no test asked for.
        zone.transform().setLocalPosition({300, 0, 0});
        // This frame counts: tests that look at frame numbers have to add one for it.
        h.frame();
    }
    void moveTo(float x) {
        // One position, one frame: contacts are sampled per frame, so each call gives exactly one
        // sample at x.
        mover.transform().setLocalPosition({x, 0, 0});
        h.frame();
    }
    // Matches by prefix, so the lines keep their ":other" ending and a test can check who was
    // touched as well as how often.
    Lines contacts() const { return journal.with("mover.trigger"); }
    int zoneContacts() const { return static_cast<int>(journal.with("zone.trigger").size()); }
};

TEST(Triggers, OneContactPerSideEachTimeAnOverlapBegins) {
    Field f;
    std::vector<int> contactFrames;
    f.moverProbe.on(Hook::Trigger, [&](Probe& p) {
        contactFrames.push_back(static_cast<int>(p.runtime().time().frameCount));
    });
    // Steps of 10 are far below the 100 units at which the boxes start to overlap, so the sweep
    // cannot jump the zone. Staying inside for many frames must still give one line.
    for (int x = 0; x <= 600; x += 10) f.moveTo(static_cast<float>(x));
    EXPECT_EQ(Lines{"mover.trigger:zone"}, f.contacts());
    EXPECT_EQ(1, f.zoneContacts());
    // The way back begins apart at 600 and overlaps again from x = 390, which is 90 from the
    // zone's centre; at 400 the edges only touch.
    for (int x = 600; x >= 0; x -= 10) f.moveTo(static_cast<float>(x));
    EXPECT_EQ(2u, f.contacts().size()) << "crossing back is a new overlap";
    EXPECT_EQ(2, f.zoneContacts());
    // The first overlapping position is x = 210; the contact comes in the frame it is seen.
    ASSERT_EQ(2u, contactFrames.size());
    // The loop's first frame is x = 0, so x = 210 is its 22nd; the 1 is the frame run by the Field
    // constructor.
    EXPECT_EQ(1 + 22, contactFrames[0]);
}

struct FlagCase {
    const char* name;
    // The last flag is the expected outcome; it applies to both sides alike.
    bool moverIsTrigger, zoneIsTrigger, contact;
};

class TriggerFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(TriggerFlags, AtLeastOneTriggerIsNeeded) {
    const FlagCase& c = GetParam();
    Field f(c.moverIsTrigger, c.zoneIsTrigger);
    // At 250 the centres are 50 apart, well inside the 100 needed, so only the flags decide the
    // result.
    f.moveTo(250);
    EXPECT_EQ(c.contact ? 1u : 0u, f.contacts().size());
    EXPECT_EQ(c.contact ? 1 : 0, f.zoneContacts());
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerFlags,
                         ::testing::Values(FlagCase{"NeitherIsATrigger", false, false, false},
                                           FlagCase{"ZoneIsATrigger", false, true, true},
                                           FlagCase{"MoverIsATrigger", true, false, true},
                                           FlagCase{"BothAreTriggers", true, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// One placement of the two boxes; the mover's scale and the zone's offset change where the edges
// lie, and the zone object itself stays at (300, 0).
struct BoundsCase {
    const char* name;
    float moverX;
    rt::Vec3 moverScale;
    rt::Vec2 zoneOffset;
    bool contact;
};

class TriggerBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(TriggerBounds, FollowScaleAndOffset) {
    const BoundsCase& c = GetParam();
    Field f;
    // Scale and offset are set before moveTo, so the single frame it runs sees the finished layout
    // and no halfway one.
    f.mover.transform().setLocalScale(c.moverScale);
    f.zoneBox.offset = c.zoneOffset;
    f.moveTo(c.moverX);
    EXPECT_EQ(c.contact ? 1u : 0u, f.contacts().size());
}

// The zone spans x 250 to 350. At 200 the mover's right edge is exactly 250: no contact. Doubled,
// its half width is 100, so from 160 it reaches 260, where the plain box would stop at 210. The
// offset of -90 puts the zone's left edge at 160, short of the mover's 170. The offset of 150 in y
// leaves the boxes apart although they overlap in x.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerBounds,
    ::testing::Values(BoundsCase{"EdgesTouchingDoNotOverlap", 200, {1, 1, 1}, {}, false},
                      BoundsCase{"JustInside", 200.5f, {1, 1, 1}, {}, true},
                      BoundsCase{"DoubledReaches", 160, {2, 2, 1}, {}, true},
                      BoundsCase{"MirroredScaleStillCounts", 160, {-2, 2, 1}, {}, true},
                      BoundsCase{"OffsetPullsTheZoneCloser", 120, {1, 1, 1}, {-90, 0}, true},
                      BoundsCase{"OffsetPushesItAway", 250, {1, 1, 1}, {0, 150}, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Contacts are sampled once a frame: a collider that jumps past another between two frames
// never touches it. A mover that must not tunnel has to move less than the sum of the
// half sizes per frame.
TEST(Triggers, FastMoverCrossingInOneFrameMakesNoContact) {
    Field f;
    f.moveTo(600);
    EXPECT_TRUE(f.contacts().empty());
    EXPECT_EQ(0, f.zoneContacts());
    f.moveTo(0);
    // The only sampled position that overlaps; the jumps before and after it add nothing, so the
    // total is one.
    f.moveTo(300);  // lands inside
    f.moveTo(600);
    EXPECT_EQ(1u, f.contacts().size());
}

// The two ways the mover's collider is taken out: the box alone, or the whole object with
// everything on it.
enum class Switch { Collider, Object };

class ComingBack : public ::testing::TestWithParam<Switch> {};

TEST_P(ComingBack, ReTriggersWhileStillOverlapping) {
    Field f;
    f.moveTo(250);
    ASSERT_EQ(1u, f.contacts().size());
    auto set = [&](bool on) {
        GetParam() == Switch::Collider ? f.moverBox.setEnabled(on) : f.mover.setActive(on);
    };
    set(false);
    f.h.frames(3);
    EXPECT_EQ(1u, f.contacts().size()) << "nothing while switched off";
    set(true);
    // The mover has not moved since 250, so a second contact can only come from the collider's
    // return. It needs the pair to have been forgotten while switched off.
    f.h.frame();
    EXPECT_EQ(2u, f.contacts().size());
    EXPECT_EQ(2, f.zoneContacts());
    // Once told again, the lasting overlap is silent as before.
    f.h.frames(3);
    EXPECT_EQ(2u, f.contacts().size());
}

INSTANTIATE_TEST_SUITE_P(Cases, ComingBack, ::testing::Values(Switch::Collider, Switch::Object),
                         [](const auto& p) {
                             return std::string(p.param == Switch::Collider ? "Collider"
                                                                            : "Object");
                         });

TEST(Triggers, DisabledComponentIsNotTold) {
    Field f;
    // Only the probe is switched off. The zone's box still takes part, so the mover's side is told
    // as usual.
    f.zoneProbe.setEnabled(false);
    f.moveTo(250);
    EXPECT_EQ(1u, f.contacts().size());
    EXPECT_EQ(0, f.zoneContacts());
}

TEST(Triggers, MoverOverTwoZonesHearsOfBoth) {
    Field f;
    rt::GameObject& second = f.h.rt().createObject("second");
    // 80 above the zone is less than the 100 needed, so the mover at 250 overlaps both. The
    // expected lines also fix the order: the zone, created earlier, comes first.
    second.transform().setLocalPosition({300, 80, 0});
    second.addComponent<rt::BoxCollider2D>();
    f.moveTo(250);
    EXPECT_EQ((Lines{"mover.trigger:zone", "mover.trigger:second"}), f.contacts());
}

TEST(Triggers, CollidersOfOneObjectNeverTouchEachOther) {
    Harness h;
    Journal journal;
    rt::GameObject& obj = h.rt().createObject("obj");
    obj.addComponent<rt::BoxCollider2D>();
    // Shifted by only 20, the second box overlaps the first from the start; sharing an object is
    // what keeps them silent.
    obj.addComponent<rt::BoxCollider2D>().offset = {20, 0};
    obj.addComponent<Probe>(&journal, "p");
    h.frames(3);
    EXPECT_TRUE(journal.with("p.trigger").empty());
}

struct HandlerCase {
    const char* name;
    bool moverHandler;  // the handler that destroys is the mover's (runs first) or the zone's
    bool destroysOwnObject;
    bool atOnce;
    int moverCalls, zoneCalls;  // handler calls in the contact frame
};

class HandlerDestroys : public ::testing::TestWithParam<HandlerCase> {};

TEST_P(HandlerDestroys, EitherObjectSafely) {
    const HandlerCase& c = GetParam();
    Field f;
    Probe& handler = c.moverHandler ? f.moverProbe : f.zoneProbe;
    // Equal flags mean the mover: its own handler destroying itself, or the zone's handler
    // destroying the other object. Unequal flags mean the zone.
    rt::Handle<rt::GameObject> victim(c.moverHandler == c.destroysOwnObject ? &f.mover : &f.zone);
    handler.on(Hook::Trigger, [&](Probe& p) {
        // The handle turns false once the object is gone, so a later call does not dereference it.
        if (!victim) return;
        c.atOnce ? p.runtime().destroyImmediate(*victim.get()) : p.runtime().destroy(*victim.get());
    });
    f.moveTo(250);
    // The probe writes its line before running the action, so a handler that destroys its own
    // object is still counted.
    EXPECT_EQ(static_cast<std::size_t>(c.moverCalls), f.contacts().size());
    EXPECT_EQ(c.zoneCalls, f.zoneContacts());
    // Holds for the deferred destroy too: it has been carried out by the time moveTo's frame
    // returns.
    EXPECT_FALSE(victim);
    f.h.frames(3);
    // The mover reference is unusable once its object is destroyed, so the runtime is asked by
    // name first.
    if (f.h.rt().find("mover")) f.moveTo(0);
    EXPECT_TRUE(f.h.errors().empty());
}

// The zone's handler runs second, so even its immediate destroy comes after the mover was told:
// both counts are 1.
INSTANTIATE_TEST_SUITE_P(Cases, HandlerDestroys,
                         ::testing::Values(
                             // A deferred destroy lets both sides hear of the contact.
                             HandlerCase{"MoverDestroysItselfLater", true, true, false, 1, 1},
                             HandlerCase{"MoverDestroysTheZoneLater", true, false, false, 1, 1},
                             // At once: the side not yet told is either gone or would be told of a
                             // collider that no longer exists, so it is not told.
                             HandlerCase{"MoverDestroysItselfAtOnce", true, true, true, 1, 0},
                             HandlerCase{"MoverDestroysTheZoneAtOnce", true, false, true, 1, 0},
                             HandlerCase{"ZoneDestroysTheMoverAtOnce", false, false, true, 1, 1},
                             HandlerCase{"ZoneDestroysItselfAtOnce", false, true, true, 1, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
