#pragma once
// A scene carrying one ad manager set up by the test, on the harness with its local network.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/MobAdsNetwork.h"
#include "support/Harness.h"

namespace ads_test {

using testing_support::Harness;
using Kind = rt::LocalAdNetwork::AdKind;
using Outcome = rt::LocalAdNetwork::LoadOutcome;

constexpr int kAdScene = 100;
constexpr int kLaterScene = 101;

class AdFixture : public ::testing::Test {
protected:
    Harness h{true};

    AdFixture() { h.ads().setInitializationLatency(0); }

    // Registers the ad scene with a manager configured by `configure`, loads it and runs the
    // first frame (scene start). The network completes start-up in that frame's ad pass unless a
    // test sets another latency.
    MobAdsNetwork& boot(const std::function<void(MobAdsNetwork&)>& configure = {}) {
        boot(h, configure);
        return manager();
    }
    // The same on another harness (one per case of a table).
    static void boot(Harness& on, const std::function<void(MobAdsNetwork&)>& configure = {}) {
        on.rt().scenes().add(kAdScene, "ads", [configure](rt::Runtime& rt) {
            auto& m = rt.createObject("MobAdsNetwork").addComponent<MobAdsNetwork>();
            m.PackageName = "studio.scoop.test";
            m.InterstitialIdsP1 = {"s1-a", "s1-b", "s1-c"};
            m.InterstitialIdsP2 = {"s2-a", "s2-b", "s2-c"};
            m.InterstitialIdsP3 = {"s3-a", "s3-b", "s3-c"};
            if (configure) configure(m);
        });
        on.load(kAdScene);
        on.frame();
    }
    MobAdsNetwork& manager() {
        MobAdsNetwork* m = MobAdsNetwork::instance.get();
        if (!m) {
            ADD_FAILURE() << "no ad manager instance";
            std::abort();
        }
        return *m;
    }
    void offline() { h.device().setReachability(rt::Reachability::NotReachable); }
    void online() { h.device().setReachability(rt::Reachability::ViaCarrierData); }
    // Ad unit ids requested so far for one kind, optionally only those starting with `prefix`.
    std::vector<std::string> requested(Kind kind, const std::string& prefix = "") {
        std::vector<std::string> out;
        for (const std::string& id : h.ads().requestedIds(kind))
            if (id.rfind(prefix, 0) == 0) out.push_back(id);
        return out;
    }
    int count(const std::string& line) const { return h.logCount(line); }
    int traceCount(const std::string& line) const {
        int n = 0;
        for (const std::string& t : h.traces()) n += t == line ? 1 : 0;
        return n;
    }
};

}  // namespace ads_test
