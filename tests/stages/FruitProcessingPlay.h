#pragma once
// A fruit-processing scene played with the pointer, step by step, for the stage tests.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "StagePlay.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/ParticleSystem.h"
#include "interaction/Drag.h"
#include "interaction/MoveLeftRight.h"
#include "stages/ingredients/Washingmanager.h"

namespace stage_play {

// One piece's jump as seen frame by frame: where it rested and where it landed, when it left
// and landed, its highest local y and how high it rose above the straight path to its end. The
// progress along that path is read from x (the hop lifts y only), so that lift is known only
// for a jump that travels sideways.
struct Jump {
    rt::Vec3 from{}, to{};
    double left = -1, landed = -1;
    float peak = -1e9f;
    float lift = 0;
    bool liftSeen = false;
};

// Steps frames until each of the first eight `pieces`, watched from the frame it is seen under
// `parent`, has left its resting place and landed on its end (local); gives up after `limit`.
inline std::vector<Jump> watchJumps(Harness& h,
                                    const std::vector<rt::Handle<rt::GameObject>>& pieces,
                                    const rt::GameObject& parent,
                                    const std::array<rt::Vec3, 8>& ends, double limit) {
    std::vector<Jump> jumps(8);
    std::array<bool, 8> watched{};
    std::array<rt::Vec3, 8> rest{};
    std::array<double, 8> restAt{};
    const auto allLanded = [&] {
        return std::all_of(jumps.begin(), jumps.end(), [](const Jump& j) { return j.landed >= 0; });
    };
    EXPECT_TRUE(h.runUntil(
        [&] {
            const double now = h.rt().time().unscaledTime;
            for (std::size_t k = 0; k < 8; ++k) {
                const rt::GameObject* piece = pieces[k].get();
                Jump& j = jumps[k];
                if (!piece || j.landed >= 0 || piece->transform().parent() != &parent.transform())
                    continue;
                const rt::Vec3 at = piece->transform().localPosition();
                if (!watched[k] || (j.left < 0 && rt::nearlyEqual(at, rest[k]))) {
                    watched[k] = true;
                    rest[k] = at;
                    restAt[k] = now;
                    continue;
                }
                if (j.left < 0) {
                    j.left = restAt[k];
                    j.from = rest[k];
                    j.to = ends[k];
                }
                j.peak = std::max(j.peak, at.y);
                const float across = ends[k].x - j.from.x;
                if (std::fabs(across) >= 20) {
                    const float e = (at.x - j.from.x) / across;
                    j.lift = std::max(j.lift, at.y - (j.from.y + (ends[k].y - j.from.y) * e));
                    j.liftSeen = true;
                }
                if (rt::nearlyEqual(at, ends[k])) j.landed = now;
            }
            return allLanded();
        },
        limit))
        << "pieces not on their spot: " << [&] {
               std::string missing;
               for (std::size_t k = 0; k < 8; ++k)
                   if (jumps[k].landed < 0) missing += std::to_string(k) + " ";
               return missing;
           }();
    return jumps;
}

// How high a jump of `height` rose, from what was seen of it: the lift over the straight path
// for a sideways jump; otherwise its peak, which for a hop of 4 h e (1 - e) over that path at
// progress e is the same whatever the easing, as long as the peak lies inside the path.
// Negative when nothing shows the height (a straight drop).
inline float seenHeight(const Jump& j, float height) {
    if (j.liftSeen) return j.lift;
    const float rise = j.to.y - j.from.y;
    const float e = 0.5f + rise / (8 * height);
    if (e < 0.05f || e > 0.95f) return -1;
    const float expectedPeak = j.from.y + rise * e + 4 * height * e * (1 - e);
    return height + (j.peak - expectedPeak);
}

// Each jump lands after its time, the next one leaves as it lands, and each rises to its
// height (for at least half of them, the ones where the height shows).
inline void expectJumps(const std::vector<Jump>& jumps, const std::array<float, 8>& seconds,
                        float height) {
    int seen = 0;
    for (std::size_t k = 0; k < jumps.size(); ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        const Jump& j = jumps[k];
        EXPECT_NEAR(j.landed - j.left, seconds[k], kFrameSlack);
        if (k > 0) {
            EXPECT_NEAR(j.left, jumps[k - 1].landed, 1e-6) << "one after the other";
        }
        const float h = seenHeight(j, height);
        if (h < 0) continue;
        ++seen;
        EXPECT_NEAR(h, height, 0.05f * height);
    }
    EXPECT_GE(seen, 4) << "too few jumps show their height";
}

struct FruitPlay {
    Harness h{true};

    explicit FruitPlay(int scene) { h.load(scene); }

    Washingmanager& record() { return *h.rt().findObjectOfType<Washingmanager>(); }
    Drag& drag(const std::string& name) { return *h.object(name).getComponent<Drag>(); }
    bool colliderOn(const std::string& name) {
        return h.object(name).getComponent<rt::BoxCollider2D>()->enabled();
    }
    rt::GameObject& piece(std::size_t k) { return *record().JumpStrawberries[k].get(); }
    rt::GameObject& cuttingPiece(std::size_t k) {
        return *record().CuttingJumpStrawberries[k].get();
    }
    bool moverOn(rt::GameObject& p) { return p.getComponent<MoveLeftRight>()->enabled(); }
    int canvasOrder(rt::GameObject& o) { return o.getComponent<rt::Canvas>()->sortingOrder; }
    bool playing(const std::string& sound) {
        for (auto* s : h.rt().findObjectsOfType<rt::AudioSource>())
            if (s->clip.name == sound) return s->isPlaying();
        return false;
    }
    float wipe() { return h.object("CutScene").getComponent<rt::Image>()->fillAmount(); }

    // Each step waits for what the child would wait for, then acts, and returns how long it
    // waited.
    double netArrives() {
        return waitFor(
            h, [&] { return drag("net").enabled(); }, 5);
    }
    void netOntoTrolley() { drop(h, "net", "Trolley"); }
    double washingJumpsEnd() {
        return waitFor(
            h, [&] { return colliderOn("container"); }, 6);
    }
    void netIntoContainer() { drop(h, "net", "container"); }
    double washed() { return waitUntilActive(h, "WashDoneButton", 12); }
    double basketReady() {
        return waitFor(
            h, [&] { return drag("basket").enabled(); }, 12);
    }
    void basketOntoCutter() { drop(h, "basket", "Wash Container"); }
    double cut() { return waitUntilActive(h, "CuttingDoneButton", 16); }
    double milkReady() {
        return waitFor(
            h, [&] { return colliderOn("Milk"); }, 8);
    }
    void milkIntoBowl() { drop(h, "Milk", "Container"); }
    double essenceReady() {
        return waitFor(
            h, [&] { return colliderOn("Essence"); }, 12);
    }
    void essenceIntoBowl() { drop(h, "Essence", "Container"); }
    double creamDone() { return waitUntilActive(h, "CreamDoneButton", 14); }

    void washing() {
        netArrives();
        netOntoTrolley();
        washingJumpsEnd();
        netIntoContainer();
        washed();
    }
    void cutting() {
        h.click("WashDoneButton");
        basketReady();
        basketOntoCutter();
        cut();
    }
    void cream() {
        h.click("CuttingDoneButton");
        milkReady();
        milkIntoBowl();
        essenceReady();
        essenceIntoBowl();
        creamDone();
    }
};

}  // namespace stage_play
