// Which code the player set off: presses and clicks, contacts made by what the player carries,
// and the tweens, waits and sequences those start, down their whole chain.
#include "engine/PlayerCause.h"

#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::Hook;
using testing_support::Probe;

// A piece the player can press at the origin and a trigger zone 400 to its right, with a camera
// that shows both. The zone is moved before the first frame, so no contact exists at the start.
struct Board {
    Harness h;
    rt::GameObject& cam = h.rt().createObject("Main Camera");
    rt::GameObject& piece = h.rt().createObject("piece");
    rt::GameObject& zone = h.rt().createObject("zone");
    Probe& pieceProbe = piece.addComponent<Probe>();
    Probe& zoneProbe = zone.addComponent<Probe>();
    Board() {
        cam.addComponent<rt::Camera>().orthographicSize = 500;
        piece.addComponent<rt::BoxCollider2D>().size = {100, 100};
        zone.addComponent<rt::BoxCollider2D>().isTrigger = true;
        zone.transform().setLocalPosition({400, 0, 0});
        h.frame();
    }
};

TEST(PlayerCause, PressesAndContactsOfWhatThePlayerCarries) {
    Board b;
    std::vector<std::string> seen;
    auto note = [&](const char* what) {
        // The returned handler outlives this call, so the label is captured by value; the list
        // belongs to the test and is captured by reference. "+" means the player's cause was
        // active when the hook ran.
        return [&, what](Probe&) {
            seen.push_back(std::string(what) + (rt::player_cause::active() ? "+" : "-"));
        };
    };
    b.pieceProbe.on(Hook::PointerDown, note("down"));
    // Updates also run in the frames around the press, so this checks that the mark does not
    // spread from the press to ordinary updates.
    b.pieceProbe.on(Hook::Update, [&](Probe&) { EXPECT_FALSE(rt::player_cause::active()); });
    b.zoneProbe.on(Hook::Trigger, note("contact"));
    // Carried in: the player's.
    b.h.pressOn("piece");
    // Moved while the press is still held, which is what makes the coming contact the player's.
    b.piece.transform().setLocalPosition({400, 0, 0});
    b.h.frame();
    b.h.release();
    // Pushed out and back by the game itself: not the player's.
    b.piece.transform().setLocalPosition({0, 0, 0});
    // This frame lets the overlap end; without it the return to 400 would not begin a new one.
    b.h.frame();
    b.piece.transform().setLocalPosition({400, 0, 0});
    b.h.frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"down+", "contact+", "contact-"}));
    EXPECT_FALSE(rt::player_cause::active()) << "nothing is left set between frames";
}

TEST(PlayerCause, CarriedDownChainsOfTweensWaitsAndSequences) {
    Board b;
    std::vector<std::string> seen;
    auto note = [&](const char* what) {
        seen.push_back(std::string(what) + (rt::player_cause::active() ? "+" : "-"));
    };
    auto startChains = [&] {
        // The second tween is started from the first one's completion, after the press is over, so
        // the mark has to be handed on by the first tween.
        rt::tween::moveX(b.zone, 410, 0.2f).onComplete([&] {
            note("tween");
            rt::tween::moveX(b.zone, 420, 0.2f).onComplete([&] { note("chained tween"); });
        });
        b.h.rt().timers().startRoutine(b.zoneProbe, 0.3f, rt::TimeKind::Scaled,
                                       [&] { note("wait"); });
        rt::Sequence(b.zone).wait(0.1f).call([&] { note("sequence"); }).start();
    };
    // Started inside the press hook, where the cause is active; the same function is called again
    // below without it.
    b.pieceProbe.on(Hook::PointerDown, [&](Probe&) { startChains(); });
    b.h.pressOn("piece");
    b.h.release();
    EXPECT_TRUE(b.h.rt().tweens().playerStartedRunning());
    EXPECT_TRUE(b.h.rt().sequences().playerStartedRunning());
    EXPECT_TRUE(b.h.rt().timers().playerStartedPending());
    // Long enough for everything: the chained tweens need 0.4 seconds together, the wait 0.3 and
    // the sequence 0.1.
    b.h.seconds(1);
    EXPECT_FALSE(b.h.rt().tweens().playerStartedRunning());
    EXPECT_FALSE(b.h.rt().timers().playerStartedPending());
    startChains();  // the same from the game's own code
    EXPECT_FALSE(b.h.rt().tweens().playerStartedRunning());
    b.h.seconds(1);
    // The order of finishing is not under test. Sorting puts "+" before "-", so each label shows
    // its player run and then its game run.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"chained tween+", "chained tween-", "sequence+",
                                              "sequence-", "tween+", "tween-", "wait+", "wait-"}));
}

}  // namespace
