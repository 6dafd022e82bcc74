// The scene-loaded notice: once per load with the new scene built, at the end of the frame
// (or as an immediate load returns), never for a load that fails; subscriptions that end with
// their owner, before or after the runtime; and callbacks that subscribe, unsubscribe or load.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Probe.h"
#include "runtime/Runtime.h"
#include "runtime/SceneLoads.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::Hook;
using testing_support::Probe;
using Lines = std::vector<std::string>;

// Two scenes: "0.First" with object a, "1.Second" with object c, whose creation hook destroys
// the object "doomed" built beside it.
struct TwoScenes {
    Harness h;
    TwoScenes() {
        h.rt().scenes().add(0, "0.First", [](rt::Runtime& rt) { rt.createObject("a"); });
        h.rt().scenes().add(1, "1.Second", [](rt::Runtime& rt) {
            rt.createObject("doomed");
            auto& probe = rt.createObject("c").addComponent<Probe>();
            probe.on(Hook::Awake,
                     [](Probe& p) { p.runtime().destroy(*p.runtime().find("doomed")); });
        });
    }
    // What a subscriber sees when told: the index and name told, the active scene, and which
    // objects are there.
    std::string seen(const rt::SceneLoaded& loaded) {
        rt::Runtime& rt = h.rt();
        std::string line = std::to_string(loaded.index) + " " + loaded.name;
        line += rt.activeSceneIndex() == loaded.index ? " active" : " NOT ACTIVE";
        for (const char* name : {"a", "c", "doomed"})
            if (rt.find(name)) line += std::string(" ") + name;
        return line;
    }
};

TEST(SceneLoads, ToldOncePerLoadWithTheNewSceneBuilt) {
    TwoScenes s;
    Lines told;
    const rt::SceneLoadSubscription subscription =
        s.h.rt().onSceneLoaded([&](const rt::SceneLoaded& l) { told.push_back(s.seen(l)); });
    // A probe of the first scene asks for the load in its frame: nothing is told until the
    // frame has ended and the new scene is built (its creation hooks' destroys done).
    std::size_t toldInTheFrame = 99;
    auto asksInItsFrame = [&] {
        auto& asker = s.h.rt().createObject("asker").addComponent<Probe>();
        asker.on(Hook::Update, [&](Probe& p) {
            p.runtime().loadScene(1);
            toldInTheFrame = told.size();
        });
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        Lines told;
    };
    const Step steps[] = {
        {"a load outside a frame, told as it returns",
         [&] { s.h.load(0); },
         {"0 0.First active a"}},
        {"a frame without a load", [&] { s.h.frame(); }, {}},
        {"a load asked in a frame, told at its end",
         [&] {
             asksInItsFrame();
             s.h.frame();
         },
         {"1 1.Second active c"}},
        {"a reload of the same scene",
         [&] {
             s.h.rt().loadScene(1);
             s.h.frame();
         },
         {"1 1.Second active c"}},
        {"the last of two loads asked in one frame",
         [&] {
             s.h.rt().loadScene(1);
             s.h.rt().loadScene(0);
             s.h.frame();
         },
         {"0 0.First active a"}},
        {"a load of a scene not in the build",
         [&] {
             s.h.rt().loadScene(7);
             s.h.frame();
             s.h.rt().loadSceneNow(-3);
         },
         {}},
    };
    for (const Step& step : steps) {
        told.clear();
        step.act();
        EXPECT_EQ(told, step.told) << step.what;
    }
    EXPECT_EQ(toldInTheFrame, 0u) << "told before the frame that loaded it had ended";
}

TEST(SceneLoads, AnImmediateLoadInsideAFrameIsToldAsItReturns) {
    TwoScenes s;
    s.h.load(0);
    Lines told;
    const rt::SceneLoadSubscription subscription =
        s.h.rt().onSceneLoaded([&](const rt::SceneLoaded& l) { told.push_back(s.seen(l)); });
    std::size_t toldAfterTheCall = 0;
    auto& asker = s.h.rt().createObject("asker").addComponent<Probe>();
    asker.on(Hook::Update, [&](Probe& p) {
        if (p.calls(Hook::Update) != 1) return;
        p.runtime().loadSceneNow(1);
        toldAfterTheCall = told.size();
    });
    s.h.frame();
    EXPECT_EQ(toldAfterTheCall, 1u);
    // The creation hook's destroy waits for the end of the frame then.
    EXPECT_EQ(told, Lines{"1 1.Second active c doomed"});
}

TEST(SceneLoads, ADroppedSubscriptionIsNeverCalledAgain) {
    TwoScenes s;
    int kept = 0, dropped = 0, scoped = 0, movedFrom = 0;
    const rt::SceneLoadSubscription keep =
        s.h.rt().onSceneLoaded([&](const rt::SceneLoaded&) { ++kept; });
    rt::SceneLoadSubscription drop =
        s.h.rt().onSceneLoaded([&](const rt::SceneLoaded&) { ++dropped; });
    rt::SceneLoadSubscription moved;
    {
        rt::SceneLoadSubscription inner =
            s.h.rt().onSceneLoaded([&](const rt::SceneLoaded&) { ++scoped; });
        rt::SceneLoadSubscription source =
            s.h.rt().onSceneLoaded([&](const rt::SceneLoaded&) { ++movedFrom; });
        moved = std::move(source);
        EXPECT_FALSE(source.active()) << "a moved-from subscription is empty";
        EXPECT_TRUE(moved.active());
        s.h.load(0);
    }
    EXPECT_EQ(scoped, 1);
    EXPECT_EQ(movedFrom, 1);
    drop.reset();
    EXPECT_FALSE(drop.active());
    s.h.load(1);
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(dropped, 1) << "called after its reset";
    EXPECT_EQ(scoped, 1) << "called after its owner was gone";
    EXPECT_EQ(movedFrom, 2) << "the moved subscription goes on";
    // Assigning over a subscription ends the one it held.
    moved = s.h.rt().onSceneLoaded([](const rt::SceneLoaded&) {});
    s.h.load(0);
    EXPECT_EQ(movedFrom, 2);
}

TEST(SceneLoads, ASubscriptionOutlivingItsRuntimeIsEmptyAndHarmless) {
    auto s = std::make_unique<TwoScenes>();
    int calls = 0;
    rt::SceneLoadSubscription outliving =
        s->h.rt().onSceneLoaded([&](const rt::SceneLoaded&) { ++calls; });
    s->h.load(0);
    EXPECT_TRUE(outliving.active());
    s.reset();
    EXPECT_FALSE(outliving.active());
    outliving.reset();  // and its destructor after it: neither reaches the runtime
    EXPECT_EQ(calls, 1);
}

TEST(SceneLoads, CallbacksMaySubscribeUnsubscribeAndLoadAScene) {
    TwoScenes s;
    rt::Runtime& rt = s.h.rt();
    Lines heard;
    rt::SceneLoadSubscription late, third, self;
    auto hear = [&](const char* who) {
        return [&heard, who](const rt::SceneLoaded& l) {
            heard.push_back(std::string(who) + " " + std::to_string(l.index));
        };
    };
    // First: subscribes a late one on the first load.
    const rt::SceneLoadSubscription first = rt.onSceneLoaded([&](const rt::SceneLoaded& l) {
        hear("first")(l);
        if (!late.active()) late = rt.onSceneLoaded(hear("late"));
    });
    // Second: ends the third, which comes after it, on the first load.
    const rt::SceneLoadSubscription second = rt.onSceneLoaded([&](const rt::SceneLoaded& l) {
        hear("second")(l);
        third.reset();
    });
    third = rt.onSceneLoaded(hear("third"));
    // Self: ends its own subscription while it runs, then still uses what it holds.
    self = rt.onSceneLoaded([&heard, &self, who = std::string("self")](const rt::SceneLoaded& l) {
        self.reset();
        heard.push_back(who + " " + std::to_string(l.index));
    });
    s.h.load(0);
    EXPECT_EQ(heard, (Lines{"first 0", "second 0", "self 0"}));

    heard.clear();
    s.h.load(1);
    EXPECT_EQ(heard, (Lines{"first 1", "second 1", "late 1"}));

    // A load made at once from a callback is told to everyone after the one being told.
    heard.clear();
    bool loadedFromTheCallback = false;
    const rt::SceneLoadSubscription loader = rt.onSceneLoaded([&](const rt::SceneLoaded&) {
        if (loadedFromTheCallback) return;
        loadedFromTheCallback = true;
        rt.loadSceneNow(0);
    });
    s.h.load(1);
    EXPECT_EQ(heard, (Lines{"first 1", "second 1", "late 1", "first 0", "second 0", "late 0"}));
    EXPECT_EQ(rt.activeSceneIndex(), 0);
}

TEST(SceneLoadLatch, RaisedByEveryLoadAndLoweredWhenTaken) {
    TwoScenes s;
    rt::SceneLoadLatch beforeAnyScene(s.h.rt());
    EXPECT_FALSE(beforeAnyScene.take()) << "no scene yet";
    s.h.load(0);
    s.h.frame();
    EXPECT_TRUE(beforeAnyScene.take());
    EXPECT_FALSE(beforeAnyScene.take()) << "taken once";
    // Made in a loaded scene: that scene is new to it.
    rt::SceneLoadLatch inAScene(s.h.rt());
    EXPECT_TRUE(inAScene.take());
    EXPECT_FALSE(inAScene.take());
    // Two loads before a take are one raise; a reload of the same scene raises it too.
    s.h.load(1);
    s.h.load(0);
    EXPECT_TRUE(inAScene.take());
    EXPECT_FALSE(inAScene.take());
    s.h.rt().loadScene(0);
    s.h.frame();
    EXPECT_TRUE(inAScene.take());
    EXPECT_TRUE(beforeAnyScene.take());
}

}  // namespace
